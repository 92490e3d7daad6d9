#include "ui/picture_preview_job.h"

#include "pictures/picture_scaler.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace gw::ui {

namespace {

constexpr int kLargestShownSide = 1024; ///< of an original shown at its own size

// Straight alpha, as the picture holds it: the panel decides what shows through.
QImage withAlpha(const gw::Picture& p) {
    QImage image(p.width, p.height, QImage::Format_ARGB32);
    for (int y = 0; y < p.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < p.width; ++x) {
            const std::uint8_t* px = &p.rgba[p.at(x, y)];
            line[x] = qRgba(px[0], px[1], px[2], px[3]);
        }
    }
    return image;
}

// The size the original takes in the slot with its aspect ratio kept (as the conversion
// places it), or its own size, no larger than a screen shows well, when the slot's form is
// not known.
std::pair<int, int> shownSize(int w, int h, const std::optional<gw::SlotFormat>& slot) {
    double scale = 1.0;
    if (slot) {
        // The smaller ratio makes both sides fit: 4000x3000 in a 256x64 slot scales by 64/3000 and
        // gives 85x64. A picture smaller than the slot is enlarged.
        scale = std::min(double(slot->width) / w, double(slot->height) / h);
    } else if (std::max(w, h) > kLargestShownSide) {
        scale = double(kLargestShownSide) / std::max(w, h);
    }
    // A very thin picture could round to nothing: 3000x1 scaled to 1024 wide has a height of 0.34,
    // which is raised to 1.
    return {std::max(1, int(std::lround(w * scale))), std::max(1, int(std::lround(h * scale)))};
}

bool sameSlot(const std::optional<gw::SlotFormat>& a, const std::optional<gw::SlotFormat>& b) {
    if (a.has_value() != b.has_value())
        return false;
    // Both agree on having a value here, so an empty a means two unknown slots, which count as
    // equal, and b is dereferenced only when it holds one.
    return !a || (a->width == b->width && a->height == b->height && a->bits == b->bits);
}

bool sameOptions(const gw::ConversionOptions& a, const gw::ConversionOptions& b) {
    return a.transparent == b.transparent && a.depth == b.depth && a.fit == b.fit &&
           a.dither == b.dither;
}

} // namespace

// The file is stamped again on each call, last, after the comparisons in memory have passed. A
// refused preview can match too, so a match alone does not mean that plan is set.
bool PreviewResult::matches(const gw::FileRef& file, const std::optional<gw::SlotFormat>& slot,
                            const gw::ConversionOptions& options, gw::TrueColour trueColour) const {
    // A file written since it was read (a painter saving it again) is read afresh.
    return request.file.host == file.host && sameSlot(request.slot, slot) &&
           sameOptions(request.options, options) && request.trueColour == trueColour &&
           stamp.exists && gw::fileStamp(file.host) == stamp;
}

PreviewResult makePreview(const PreviewRequest& request) {
    PreviewResult r;
    r.request = request;
    const gw::FileRef& file = request.file;
    try {
        // Stamped before it is read, so that a write during the read shows as a change.
        r.stamp = gw::fileStamp(file.host);
        gw::SlotPicturePlan plan =
            gw::planSlotPicture(file, request.slot, request.options, request.trueColour);
        // The file's own size: the picture may have been read reduced to what the slot needs.
        r.sourceWidth = plan.original.sourceWidth;
        r.sourceHeight = plan.original.sourceHeight;
        const auto [w, h] = shownSize(plan.original.width, plan.original.height, request.slot);
        r.original = withAlpha(gw::scalePicture(plan.original, w, h, gw::Fit::Stretch));
        plan.original = {}; // the full picture is not kept
        if (plan.slot && !plan.forGameConverter) {
            r.converted = withAlpha(gw::toRgba(plan.converted));
        }
        r.plan = std::move(plan);
    } catch (const gw::Failure& f) {
        r.refusal = f;
    } catch (const std::bad_alloc&) {
        r.refusal = gw::Failure(gw::err::OutOfMemory,
                                file.shown + " is too large to be converted in the memory there is",
                                file.shown);
    } catch (const std::exception& e) {
        r.refusal = gw::Failure(gw::err::InternalError,
                                file.shown + " could not be converted: " + e.what(), file.shown);
    }
    if (r.refusal) {
        r.plan.reset();
        r.original = QImage();
        r.converted = QImage();
    }
    return r;
}

PreviewWorker::PreviewWorker(std::function<void()> resultReady)
    : resultReady_(std::move(resultReady)) {}

PreviewWorker::~PreviewWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        waiting_.reset();
    }
    wake_.notify_all();
    // Joined with the mutex released, since run() needs it to finish. The callback may still run
    // once during this wait, so whatever it uses must outlive the worker.
    if (thread_.joinable()) {
        thread_.join();
    }
}

void PreviewWorker::post(PreviewRequest request) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(request);
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { run(); });
        }
    }
    wake_.notify_one();
}

std::optional<PreviewResult> PreviewWorker::take() {
    std::lock_guard lock(mutex_);
    std::optional<PreviewResult> r = std::move(done_);
    // Moving from an optional leaves it engaged, so without this reset the next take() would
    // return an emptied result.
    done_.reset();
    return r;
}

void PreviewWorker::waitIdle() {
    std::unique_lock lock(mutex_);
    // done_ is filled by the time this returns, but the callback for it may not have run yet.
    idle_.wait(lock, [this] { return !working_ && !waiting_; });
}

bool PreviewWorker::busy() const {
    std::lock_guard lock(mutex_);
    return working_ || waiting_.has_value();
}

void PreviewWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || waiting_.has_value(); });
        if (stop_) {
            break;
        }
        PreviewRequest request = std::move(*waiting_);
        waiting_.reset();
        // Set under the same lock that empties waiting_, so busy() and waitIdle() see no idle gap
        // between the two.
        working_ = true;
        lock.unlock();
        PreviewResult result = makePreview(request);
        lock.lock();
        working_ = false;
        done_ = std::move(result);
        if (!waiting_) {
            idle_.notify_all();
        }
        // The callback runs unlocked, because one that called take() or post() directly would
        // otherwise deadlock on the mutex.
        lock.unlock();
        resultReady_();
        lock.lock();
    }
    working_ = false;
    idle_.notify_all();
}

} // namespace gw::ui
