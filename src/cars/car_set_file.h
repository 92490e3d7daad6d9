#pragma once
// Car set files (".cst"): the twelve car pictures in one file, twelve records of 66616 bytes
// back to back in team order, with no header. A record holds the first 66616 bytes of its
// picture (zeros where the picture is shorter); a load gives each picture the record's first
// 66614 bytes, the size of a 256 x 256 picture of 256 colours.

#include "platform/file_io.h"
#include "platform/host_paths.h"

#include <cstddef>
#include <string>
#include <vector>

namespace gw {

struct CarSetFile {
    static constexpr std::size_t kRecordSize = 66616;
    static constexpr std::size_t kPictureBytes = 66614;
    static constexpr int kRecords = 12;
    static constexpr std::size_t kTotalSize = kRecordSize * kRecords; // 799392
    /// The working file in CarDir in which a save builds the set.
    static constexpr const char* kWorkFileName = "temp.cat";
};

/// What a front end shows while a set is saved or loaded. recordDone(k) follows record k
/// (0 to 11); finished() comes only when the whole operation succeeded.
class CarSetProgress {
  public:
    virtual ~CarSetProgress() = default;
    virtual void started() = 0;
    virtual void recordDone(int k) = 0;
    virtual void finished() = 0;
};

/// The file a save writes for the chosen path: the path itself when its last four characters
/// are exactly ".cst", else the path + ".cst" ("paint" -> "paint.cst", "x.CST" -> "x.CST.cst").
std::string carSetTargetName(const std::string& chosenPath);

/// Saves the twelve pictures CarDir + car00.bmp .. car11.bmp into `target`: the set is built in
/// CarDir + "temp.cat" and then copied over `target`. `progress` may be null. Throws Failure when a
/// picture cannot be read (err::FileNotFound naming a missing one): then neither temp.cat nor the
/// target has been touched. A failure writing temp.cat leaves both as they were; a failure copying
/// leaves the target as it was (temp.cat then holds the new set).
void saveCarSet(const HostPaths& paths, const std::string& carDir, const FileRef& target,
                CarSetProgress* progress);

/// Writes the twelve pictures of the set `set` over CarDir + car00.bmp .. car11.bmp, in that order,
/// each replaced whole by its record's first 66614 bytes. `progress` may be null. Throws Failure
/// err::FileNotFound/err::PathNotFound when the set does not exist, err::PathFileAccess when it is
/// not a regular file (a named pipe or a device is refused unread) and err::PastEnd when it is
/// shorter than a car set; all before any picture is touched (and the set is never created). Each
/// picture is replaced as writeWholeFile replaces a file, and the car folder is flushed once after
/// the last. When writing picture k fails, pictures 0 to k - 1 already hold the set's pictures
/// (flushed to the disk before the failure is thrown) and k onwards are unchanged.
void loadCarSet(const HostPaths& paths, const std::string& carDir, const FileRef& set,
                CarSetProgress* progress);

/// One picture of a set as a load would write it, beside the car picture there now.
struct CarSetPreviewItem {
    int row = 0;                  ///< the team row, 0 to 11
    std::vector<std::byte> bytes; ///< the record's first 66614 bytes
    bool changes = false;         ///< differs from the picture in CarDir now (or none is there)
};

/// What loading `set` would write, read without writing anything: its twelve pictures in team
/// order, each marked whether it differs from the car picture in CarDir now. Throws the
/// Failures loadCarSet throws before it touches a picture (53/76 missing, 75 not a regular
/// file, 62 shorter than a car set).
std::vector<CarSetPreviewItem> previewCarSet(const HostPaths& paths, const std::string& carDir,
                                             const FileRef& set);

} // namespace gw
