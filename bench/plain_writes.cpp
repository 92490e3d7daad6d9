/*
 * Reads and replaces files with direct POSIX calls, turning errno into an exception through fail
 * when a checked step goes wrong. A replacement flushes the new contents before the rename and, on
 * request, the folder entry after it, so its durability rests on the order of the calls.
 */
#include "plain_writes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace gw::bench {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& what, const fs::path& p) {
    throw std::runtime_error(what + " " + p.string() + ": " + std::strerror(errno));
}

} // namespace

std::vector<std::byte> plainRead(const fs::path& file, std::size_t max) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fail("cannot open", file);
    std::vector<std::byte> out(max);
    std::size_t got = 0;
    // read may hand over less than asked: with max 10 it can give 6, then 4. A return of 0 means
    // the end of the file and stops the loop early.
    while (got < max) {
        const ssize_t n = ::read(fd, out.data() + got, max - got);
        if (n < 0) {
            ::close(fd);
            fail("cannot read", file);
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    out.resize(got);
    return out;
}

void plainFlushFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0)
        fail("cannot flush", folder);
    ::close(fd);
}

void plainReplace(const fs::path& target, std::span<const std::byte> data, bool flushFolder) {
    fs::path temp = target;
    // Appended to the whole name, so a.ini becomes a.ini.plain-tmp in the same folder; rename
    // cannot cross file systems.
    temp += ".plain-tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        fail("cannot create", temp);
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n <= 0) {
            ::close(fd);
            fail("cannot write", temp);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        ::close(fd);
        fail("cannot flush", temp);
    }
    if (::close(fd) != 0)
        fail("cannot close", temp);
    if (::rename(temp.c_str(), target.c_str()) != 0)
        fail("cannot rename", temp);
    if (flushFolder)
        plainFlushFolder(target.parent_path());
}

} // namespace gw::bench
