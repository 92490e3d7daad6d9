#include "platform/file_stamp.h"

#include <chrono>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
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
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return s;
    const auto size = fs::file_size(file, ec);
    if (ec)
        return s;
    const auto time = fs::last_write_time(file, ec);
    if (ec)
        return s;
    s.exists = true;
    s.size = size;
    s.modifiedNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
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
