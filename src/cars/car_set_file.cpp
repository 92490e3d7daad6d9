#include "cars/car_set_file.h"

#include "install/team_table.h"
#include "platform/failure.h"
#include "platform/game_file_writer.h"
#include "state/chosen_path.h"

#include <filesystem>
#include <span>
#include <vector>

namespace gw {

std::string carSetTargetName(const std::string& chosenPath) {
    return ensureEnding(chosenPath, ".cst");
}

void saveCarSet(const HostPaths& paths, const std::string& carDir, const FileRef& target,
                CarSetProgress* progress) {
    if (progress)
        progress->started();
    // Every picture is read before anything is written, so a missing one stops the save with
    // temp.cat and the chosen file as they were.
    std::vector<std::byte> set(CarSetFile::kTotalSize, std::byte{0});
    for (int k = 0; k < CarSetFile::kRecords; ++k) {
        const FileRef picture = paths.file(carPicturePath(carDir, carFileName(k)));
        const auto bytes = readFilePrefix(picture, CarSetFile::kRecordSize);
        std::copy(bytes.begin(), bytes.end(),
                  set.begin() + static_cast<std::ptrdiff_t>(CarSetFile::kRecordSize * k));
        if (progress)
            progress->recordDone(k);
    }
    const FileRef work = paths.file(carDir + CarSetFile::kWorkFileName);
    writeWholeFile(work, set);
    copyFileOver(work, target);
    if (progress)
        progress->finished();
}

namespace {

// The whole set, or the Failure that says why the file is none.
std::vector<std::byte> readWholeSet(const FileRef& set) {
    auto bytes = readFilePrefix(set, CarSetFile::kTotalSize);
    if (bytes.size() < CarSetFile::kTotalSize)
        throw Failure(err::PastEnd,
                      "Input past end of file (" + set.shown + " is not a car set: it holds " +
                          std::to_string(bytes.size()) + " bytes, a car set " +
                          std::to_string(CarSetFile::kTotalSize) + ")",
                      set.shown);
    return bytes;
}

} // namespace

std::vector<CarSetPreviewItem> previewCarSet(const HostPaths& paths, const std::string& carDir,
                                             const FileRef& set) {
    const auto bytes = readWholeSet(set);
    std::vector<CarSetPreviewItem> items;
    for (int k = 0; k < CarSetFile::kRecords; ++k) {
        const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(CarSetFile::kRecordSize * k);
        CarSetPreviewItem item{k, {first, first + CarSetFile::kPictureBytes}, true};
        const FileRef now = paths.file(carPicturePath(carDir, carFileName(k)));
        std::error_code ec;
        if (std::filesystem::is_regular_file(now.host, ec)) {
            // One byte more than a load writes: a longer picture is changed by the load.
            item.changes = readFilePrefix(now, CarSetFile::kPictureBytes + 1) != item.bytes;
        }
        items.push_back(std::move(item));
    }
    return items;
}

void loadCarSet(const HostPaths& paths, const std::string& carDir, const FileRef& set,
                CarSetProgress* progress) {
    if (progress)
        progress->started();
    const auto bytes = readWholeSet(set);
    const std::span<const std::byte> all(bytes);
    std::vector<WholeFile> pictures;
    for (int k = 0; k < CarSetFile::kRecords; ++k)
        pictures.push_back({paths.file(carPicturePath(carDir, carFileName(k))),
                            all.subspan(CarSetFile::kRecordSize * static_cast<std::size_t>(k),
                                        CarSetFile::kPictureBytes)});
    // One flush of the car folder for the twelve renames; a failure at picture k still has
    // pictures 0 to k - 1 on the disk before it is reported.
    writeWholeFiles(pictures, [&](std::size_t k) {
        if (progress)
            progress->recordDone(static_cast<int>(k));
    });
    if (progress)
        progress->finished();
}

} // namespace gw
