#include "platform/file_stamp.h"

#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#else
#include <windows.h>
#endif

namespace gw {
namespace fs = std::filesystem;

FileStamp fileStamp(const fs::path& file) {
    FileStamp s;
#ifndef _WIN32
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return s;
    s.exists = true;
    s.size = static_cast<std::uint64_t>(st.st_size);
    s.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changedNs = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    s.device = static_cast<std::uint64_t>(st.st_dev);
#else
    // The system's own record of the file: times in 100 ns steps, and the file's index on its
    // volume, which a file put in place by a rename does not share with the one it replaced.
    const HANDLE h = CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return s;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = GetFileInformationByHandle(h, &info) != 0;
    CloseHandle(h);
    if (!ok || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return s;
    // 100 ns steps since 1601, made nanoseconds since 1970 (which fits 64 bits).
    auto ticks = [](const FILETIME& t) {
        constexpr std::int64_t k1601To1970 = 116444736000000000;
        const auto steps = static_cast<std::int64_t>(
            static_cast<std::uint64_t>(t.dwHighDateTime) << 32 | t.dwLowDateTime);
        return (steps - k1601To1970) * 100;
    };
    s.exists = true;
    s.size = static_cast<std::uint64_t>(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
    s.modifiedNs = ticks(info.ftLastWriteTime);
    s.changedNs = ticks(info.ftCreationTime);
    s.inode = static_cast<std::uint64_t>(info.nFileIndexHigh) << 32 | info.nFileIndexLow;
    s.device = info.dwVolumeSerialNumber;
#endif
    return s;
}

std::map<std::string, FileStamp> folderStamps(const fs::path& folder) {
    std::map<std::string, FileStamp> out;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        FileStamp s = fileStamp(it->path());
        if (s.exists)
            out.emplace(it->path().filename().string(), s);
    }
    return out;
}

} // namespace gw
