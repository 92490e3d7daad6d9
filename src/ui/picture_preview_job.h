#pragma once
// The chooser's conversion preview, made away from the windows' thread: one file read,
// decided for its slot (copied, converted or refused), and drawn for the screen. A worker
// thread makes one preview at a time; a newer request replaces one still waiting, so moving
// through a list of large photographs converts only the file the user stops at.

#include "pictures/slot_picture_plan.h"
#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/file_stamp.h"

#include <QImage>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace gw::ui {

struct PreviewRequest {
    std::uint64_t serial = 0; ///< later requests have larger numbers
    gw::FileRef file;
    std::optional<gw::SlotFormat> slot; ///< none: the slot's form is not known
    gw::ConversionOptions options;
    gw::TrueColour trueColour = gw::TrueColour::Convert;
};

struct PreviewResult {
    PreviewRequest request;
    gw::FileStamp stamp; ///< the file as it was when it was read
    /// The decision, without the original picture (which may be large); none when refused.
    std::optional<gw::SlotPicturePlan> plan;
    std::optional<gw::Failure> refusal; ///< why the file cannot go into the slot
    int sourceWidth = 0;
    int sourceHeight = 0;
    /// The original as shown beside the converted picture: at the size it takes in the slot
    /// when the aspect ratio is kept (at most 1024 pixels a side when the slot's form is not
    /// known), with its alpha (ARGB32, not premultiplied). Null when refused.
    QImage original;
    /// What the slot gets, at the slot's size, entry 0 transparent (alpha 0). Null
    /// when refused or when the slot's form is not known.
    QImage converted;

    /// True when this is a preview of `file` as it is now, with these options for this slot:
    /// OPEN may then write its plan.
    bool matches(const gw::FileRef& file, const std::optional<gw::SlotFormat>& slot,
                 const gw::ConversionOptions& options, gw::TrueColour trueColour) const;
};

/// Makes the preview. Never throws: a refusal, a file that cannot be read and a picture too
/// large for the memory there is are all in `refusal`.
PreviewResult makePreview(const PreviewRequest& request);

/// The one thread that makes previews.
class PreviewWorker {
  public:
    /// `resultReady` runs on the worker thread after each preview is done; it should only
    /// ask the windows' thread to take() it.
    explicit PreviewWorker(std::function<void()> resultReady);
    /// Waits for the preview being made (one waiting is dropped).
    ~PreviewWorker();
    PreviewWorker(const PreviewWorker&) = delete;
    PreviewWorker& operator=(const PreviewWorker&) = delete;

    /// Makes a preview for `request` once the one being made is done, in place of any request
    /// still waiting. The thread starts at the first request.
    void post(PreviewRequest request);
    /// The latest preview done since the last take, if any.
    std::optional<PreviewResult> take();
    /// Blocks until no preview is being made or waits to be.
    void waitIdle();
    /// True while a preview is being made or waits to be.
    bool busy() const;

  private:
    void run();

    std::function<void()> resultReady_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<PreviewRequest> waiting_;
    std::optional<PreviewResult> done_;
    bool working_ = false;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace gw::ui
