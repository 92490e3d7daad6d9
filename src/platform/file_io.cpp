#include "platform/file_io.h"

#include "platform/failure.h"

#include <cerrno>
#include <system_error>

namespace gw {

FileRef hostFile(const std::filesystem::path& p) {
    return {p, p.string()};
}

FilePtr openFile(const FileRef& f, const char* mode, const std::string& action) {
    errno = 0;
#ifdef _WIN32
    std::wstring wmode(mode, mode + std::char_traits<char>::length(mode));
    std::FILE* raw = _wfopen(f.host.c_str(), wmode.c_str());
#else
    std::FILE* raw = std::fopen(f.host.c_str(), mode);
#endif
    if (!raw) {
        int e = errno ? errno : EIO;
        std::error_code ec;
        if (std::filesystem::is_directory(f.host, ec))
            e = EISDIR;
        throw fileFailureErrno(e, action, f.shown, f.host);
    }
    return FilePtr(raw);
}

std::uint64_t fileLength(const FileRef& f) {
    std::error_code ec;
    auto n = std::filesystem::file_size(f.host, ec);
    if (ec)
        throw fileFailure(ec, "measure", f.shown, f.host);
    return n;
}

namespace {

std::vector<std::byte> readUpTo(const FileRef& f, std::uint64_t offset, std::size_t max) {
    FilePtr file = openFile(f, "rb", "read");
    if (offset > 0 && std::fseek(file.get(), static_cast<long>(offset), SEEK_SET) != 0)
        throw fileFailureErrno(errno ? errno : EIO, "read", f.shown, f.host);
    // Read straight into the result, sized from the file's length, so a whole car set is
    // read without copying it about.
    std::error_code ec;
    const auto length = std::filesystem::file_size(f.host, ec);
    std::size_t expect = ec ? 65536
                            : static_cast<std::size_t>(std::min<std::uint64_t>(
                                  length > offset ? length - offset : 0, max));
    std::vector<std::byte> out;
    out.reserve(expect < max ? expect + 1 : expect); // room to see the end without growing
    while (out.size() < max) {
        const std::size_t have = out.size();
        const std::size_t left = expect > have ? expect - have : 0;
        // Past the expected length, probe with one byte (the file may have grown), then chunks.
        const std::size_t chunk = left > 0 ? left : (have == expect ? 1 : 65536);
        const std::size_t want = std::min(chunk, max - have);
        out.resize(have + want);
        std::size_t got = std::fread(out.data() + have, 1, want, file.get());
        out.resize(have + got);
        if (got < want) {
            if (std::ferror(file.get()))
                throw fileFailureErrno(errno ? errno : EIO, "read", f.shown, f.host);
            break;
        }
    }
    return out;
}

} // namespace

std::vector<std::byte> readWholeFile(const FileRef& f) {
    return readUpTo(f, 0, SIZE_MAX);
}

std::vector<std::byte> readFilePrefix(const FileRef& f, std::size_t max) {
    return readUpTo(f, 0, max);
}

std::vector<std::byte> readFileRange(const FileRef& f, std::uint64_t offset, std::size_t n) {
    auto out = readUpTo(f, offset, n);
    if (out.size() < n)
        throw Failure(err::PastEnd, "Input past end of file (" + f.shown + " ends before byte " +
                                        std::to_string(offset + n) + ")");
    return out;
}

bool isRegularFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

} // namespace gw
