/*
 * Draws a wave with its loop, cursor and playhead, and turns mouse and keys into new positions.
 * Positions are kept in frames; xOf and frameAt convert them to and from pixels, so a resize moves
 * nothing but the drawing. Changes to the state ask for a repaint, and paintEvent only reads it.
 * The view plays nothing itself: it emits playFromRequested and loopMoved after its own state is
 * up to date, so a listener can read the view at once.
 */
#include "ui/waveform_view.h"

#include "ui/control_caption.h"
#include "ui/qt_text.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace gw::ui {

namespace {
constexpr int kGrab = 4; // pixels either side of a marker that pick it up
const QColor kBackground(0, 0, 0);
const QColor kWave(0, 255, 0);
// Partly see-through, with an alpha of 110 of 255: over the black background it comes out as a
// darker blue.
const QColor kLoopShade(0, 90, 160, 110);
const QColor kMarker(255, 255, 0);
const QColor kOutside(255, 64, 64);
const QColor kPlayhead(255, 255, 255);
const QColor kCursor(0, 200, 255);
} // namespace

WaveformView::WaveformView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Promises Qt that every pixel is painted, so Qt does not clear the widget first. paintEvent
    // keeps this by filling the whole rectangle before anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(
        followText(this, "WaveformView", QT_TRANSLATE_NOOP("WaveformView", "Waveform")));
    clearWave(tr("No sound selected"));
}

void WaveformView::showWave(gw::PeakSummary summary, std::int32_t sampleRate,
                            std::int64_t loopStart, std::int64_t loopEnd) {
    summary_ = std::move(summary);
    rate_ = sampleRate;
    // Uses the length of the new wave, so summary_ must be replaced before this.
    loop_ = gw::loopMarkers(loopStart, loopEnd, summary_.frames());
    cursor_ = 0;
    playhead_.reset();
    peaks_ = summary_.columnPeaks(width());
    emptyText_.clear();
    tellScreenReader();
    update();
}

// The empty summary makes hasWave() false, and with that painting shows `why` and mouse presses
// and keys go to the base class.
void WaveformView::clearWave(const QString& why) {
    summary_ = gw::PeakSummary();
    rate_ = 0;
    loop_ = {};
    cursor_ = 0;
    playhead_.reset();
    peaks_.clear();
    emptyText_ = why;
    tellScreenReader();
    update();
}

// A missing value keeps that marker's frame: with markers at 100 and 900, a start of 500 and no
// end give 500 and 900. loopMoved is not emitted, so typed values do not come back to the panel
// they were typed into.
void WaveformView::setLoop(std::optional<std::int64_t> loopStart,
                           std::optional<std::int64_t> loopEnd) {
    loop_ = gw::loopMarkers(loopStart.value_or(loop_.start.frame),
                            loopEnd.value_or(loop_.end.frame), summary_.frames());
    tellScreenReader();
    update();
}

void WaveformView::setPlayhead(std::optional<std::int64_t> frame) {
    // The playhead is set again at each tick, even while it waits at the start; an unchanged place
    // costs no repaint.
    if (frame == playhead_)
        return;
    playhead_ = frame;
    update();
}

std::int64_t WaveformView::frameAt(int x) const {
    if (width() <= 1 || summary_.frames() == 0)
        return 0;
    // Column 0 is frame 0 and the last column is the wave's end: at a width of 601 and 60000
    // frames, x = 300 gives 300 * 60000 / 600 = 30000. A drag can leave the widget, so x = -5
    // would give -500 and is kept to 0.
    const std::int64_t f = static_cast<std::int64_t>(x) * summary_.frames() / (width() - 1);
    return std::clamp<std::int64_t>(f, 0, summary_.frames());
}

// The reverse of frameAt, rounded down, so the two can differ by a pixel: at a width of 601 and
// 1000 frames, x = 1 is frame 1, which is drawn at x = 0.
int WaveformView::xOf(std::int64_t frame) const {
    if (summary_.frames() == 0)
        return 0;
    frame = std::clamp<std::int64_t>(frame, 0, summary_.frames());
    return static_cast<int>(frame * (width() - 1) / summary_.frames());
}

void WaveformView::tellScreenReader() {
    QString text;
    if (!hasWave()) {
        text = emptyText_;
    } else {
        text = qs(gw::waveDescription(summary_.frames(), rate_, loop_)) + tr("; cursor at frame ") +
               QString::number(cursor_);
        // Without a rate the cursor cannot be told in seconds: the check avoids a division by
        // zero.
        if (rate_ > 0)
            text += " (" + qs(gw::secondsText(static_cast<double>(cursor_) / rate_)) + ")";
    }
    setAccessibleDescription(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent ev(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&ev);
    }
}

void WaveformView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // There is one peak for each pixel column, so a new width needs new peaks. Qt repaints a
    // resized widget by itself.
    peaks_ = summary_.columnPeaks(width());
}

// What is painted later covers what came before: shade, wave, markers, cursor, playhead and, last,
// the focus frame.
void WaveformView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    const int h = height();
    if (!hasWave()) {
        p.setPen(kWave);
        p.drawText(rect(), Qt::AlignCenter, emptyText_);
        return;
    }
    const int top = 2, span = h - 4;
    // Maps a 16-bit sample to a row, loudest positive at the top. At a height of 104 the span is
    // 100: 32767 is drawn at 2, 0 at 51 and -32768 at 102, which leaves a margin of 2 pixels.
    auto yOf = [&](int sample) { return top + (32767 - sample) * span / 65535; };
    // The loop region first, so the wave shows through it.
    const int xs = xOf(loop_.start.shown), xe = xOf(loop_.end.shown);
    if (xe > xs)
        p.fillRect(QRect(xs, 0, xe - xs, h), kLoopShade);
    p.setPen(kWave);
    for (int x = 0; x < static_cast<int>(peaks_.size()); ++x) {
        const gw::Peak& pk = peaks_[static_cast<std::size_t>(x)];
        p.drawLine(x, yOf(pk.high), x, yOf(pk.low));
    }
    for (const gw::LoopMarker* m : {&loop_.start, &loop_.end}) {
        const int x = xOf(m->shown);
        QPen pen(m->outside ? kOutside : kMarker);
        pen.setWidth(2);
        if (m->outside)
            pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        p.drawLine(x, 0, x, h);
        // A small flag at the top: the start's points right, the end's left.
        const int dir = m == &loop_.start ? 1 : -1;
        // A triangle from the marker's top: at x = 100 the start's reaches to 106 and the end's to
        // 94, so both point into the loop.
        const QPoint flag[3] = {QPoint(x, 0), QPoint(x + dir * 6, 0), QPoint(x, 6)};
        p.setBrush(pen.color());
        p.drawPolygon(flag, 3);
        if (m->outside) {
            p.drawText(QRect(dir > 0 ? x + 4 : x - 64, h - 16, 60, 14),
                       (dir > 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                       tr("outside"));
        }
    }
    QPen cursorPen(kCursor);
    cursorPen.setStyle(Qt::DotLine);
    p.setPen(cursorPen);
    p.drawLine(xOf(cursor_), 0, xOf(cursor_), h);
    if (playhead_) {
        p.setPen(kPlayhead);
        p.drawLine(xOf(*playhead_), 0, xOf(*playhead_), h);
    }
    if (hasFocus()) {
        p.setPen(QPen(kCursor, 1));
        // The brush is still the one that filled the flags; left set, it would fill the whole
        // view.
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline is drawn one pixel beyond the rectangle's size, so it is made
        // smaller to stay inside the view.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void WaveformView::mousePressEvent(QMouseEvent* e) {
    if (!hasWave() || e->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(e);
    setFocus(Qt::MouseFocusReason);
    const int x = static_cast<int>(e->position().x());
    const int ds = std::abs(x - xOf(loop_.start.shown));
    const int de = std::abs(x - xOf(loop_.end.shown));
    if (std::min(ds, de) <= kGrab) {
        // At equal distance the start is picked, also when both markers lie on the same pixel.
        drag_ = ds <= de ? Drag::Start : Drag::End;
        return;
    }
    // The cursor is moved first, so the signal carries the frame kept to the wave.
    moveCursor(frameAt(x));
    emit playFromRequested(cursor_);
}

// Redraws the marker as it is dragged but tells nobody; the release sends loopMoved once for the
// whole drag.
void WaveformView::mouseMoveEvent(QMouseEvent* e) {
    if (drag_ == Drag::None)
        return QWidget::mouseMoveEvent(e);
    const std::int64_t f = frameAt(static_cast<int>(e->position().x()));
    if (drag_ == Drag::Start)
        loop_ = gw::loopMarkers(f, loop_.end.frame, summary_.frames());
    else
        loop_ = gw::loopMarkers(loop_.start.frame, f, summary_.frames());
    update();
}

void WaveformView::mouseReleaseEvent(QMouseEvent* e) {
    if (drag_ == Drag::None)
        return QWidget::mouseReleaseEvent(e);
    const Drag which = drag_;
    // Cleared before moveMarker emits, so whoever handles the signal finds the drag ended.
    drag_ = Drag::None;
    moveMarker(which, frameAt(static_cast<int>(e->position().x())));
}

// Keeps the cursor to the wave, so the keys can pass a step beyond either end.
void WaveformView::moveCursor(std::int64_t frame) {
    cursor_ = std::clamp<std::int64_t>(frame, 0, summary_.frames());
    tellScreenReader();
    update();
}

// Ends both ways of setting a marker, the drag and the keys S and E. The other marker keeps its
// frame.
void WaveformView::moveMarker(Drag which, std::int64_t frame) {
    if (which == Drag::Start)
        loop_ = gw::loopMarkers(frame, loop_.end.frame, summary_.frames());
    else
        loop_ = gw::loopMarkers(loop_.start.frame, frame, summary_.frames());
    tellScreenReader();
    update();
    emit loopMoved(loop_.start.frame, loop_.end.frame);
}

void WaveformView::keyPressEvent(QKeyEvent* e) {
    if (!hasWave())
        return QWidget::keyPressEvent(e);
    // A step is a hundredth of the wave (a tenth with Shift), at least one frame.
    const std::int64_t step = std::max<std::int64_t>(
        1, summary_.frames() / ((e->modifiers() & Qt::ShiftModifier) ? 10 : 100));
    switch (e->key()) {
    case Qt::Key_Left:
        moveCursor(cursor_ - step);
        return;
    case Qt::Key_Right:
        moveCursor(cursor_ + step);
        return;
    case Qt::Key_Home:
        moveCursor(0);
        return;
    case Qt::Key_End:
        // The end is the frame count itself, one past the last frame, so E can put the loop end
        // after the whole wave.
        moveCursor(summary_.frames());
        return;
    case Qt::Key_Space:
        emit playFromRequested(cursor_);
        return;
    case Qt::Key_S:
        moveMarker(Drag::Start, cursor_);
        return;
    case Qt::Key_E:
        moveMarker(Drag::End, cursor_);
        return;
    default:
        // The base class ignores the key, so it goes on to the parent.
        QWidget::keyPressEvent(e);
    }
}

} // namespace gw::ui
