#pragma once
// When a picture file that another program is writing is complete: the rule by which the
// editor follows a file a player paints and saves elsewhere. Paint programs write in pieces,
// and some write a temporary name first and rename it; a file is taken only when two looks in
// a row find it the same (size, times and inode, see file_stamp.h) and its bytes read as a
// picture. Each settled version is judged once, so a version is shown once however often
// it is looked at.

#include "pictures/picture.h"
#include "platform/file_io.h"
#include "platform/file_stamp.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace gw {

enum class SettledState {
    Missing,    ///< no regular file there (yet, or while it is replaced)
    Changing,   ///< different from the last look: look again shortly
    Unreadable, ///< settled, but no picture that can be read (written in part, damaged)
    Complete,   ///< settled and readable, a version not taken before: bytes holds it
    Unchanged,  ///< the version judged at an earlier look
};

struct SettledLook {
    SettledState state = SettledState::Missing;
    std::vector<std::byte> bytes; ///< Complete: the file's bytes as read
    Picture picture;              ///< Complete: those bytes decoded
    std::string why;              ///< Unreadable: the reader's description
};

class SettledFile {
  public:
    explicit SettledFile(FileRef file) : file_(std::move(file)) {}

    /// One look at the file, after a notification or at a poll. Never throws: a file that
    /// cannot be read is Missing or Unreadable.
    SettledLook look();

    const FileRef& file() const noexcept { return file_; }

  private:
    FileRef file_;
    std::optional<FileStamp> last_;   ///< the stamp of the last look
    std::optional<FileStamp> judged_; ///< the stamp of the last version read and judged
};

} // namespace gw
