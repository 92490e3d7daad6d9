#pragma once
// A picture seen through a fixed viewport, with a scroll bar at the viewport's right that
// moves the picture up and down (the track's picParent with picTrack and VScroll1, the sky's
// picParent2 with picSky and VScroll2). The bar is an ordinary one, 0 with the thumb at the
// top, so that its arrows, the wheel (over the bar or the picture) and its keys move the way
// every scroll bar does; the design's value, 0 at the top and negative below, is its negation.

#include "ui/control_names.h"
#include "ui/twips.h"

#include <QFrame>
#include <QString>

class QScrollBar;

namespace gw::ui {

class PictureBox;

class PictureViewport : public QFrame {
    Q_OBJECT
  public:
    /// The design of one viewport; lengths in twips.
    struct Design {
        const names::Control& viewport;
        const names::Control& picture;
        const names::Control& scrollBar;
        const char* subject; ///< "Track picture": names the three to a screen reader
        TwipsRect place;     ///< the viewport in its parent
        int pictureWidth;    ///< the picture box before a picture is loaded
        int pictureHeight;   ///< the same, and the height the scroll bound starts from
        bool blackBehind;    ///< the picture box fills its area black
        int barWidth;        ///< the bar lies at the viewport's right edge
        int barHeight;       ///< from the viewport's top
        int singleStep;      ///< what an arrow moves, in the bar's units
        int pageStep;        ///< what a page moves
        double unitsPerStep; ///< bar units to a device pixel of the picture's top
    };

    PictureViewport(QWidget* parent, const Design& design);

    PictureBox& picture() { return *picture_; }
    QScrollBar& scrollBar() { return *bar_; }

    /// At start-up (the "scroll bounds" step of MainWindow::load): the design's bound is the
    /// picture's design height in the viewport's unit, device pixels, less the viewport's height in
    /// its frame's unit, twips (a negative number, rounded); the bar runs from 0 at the top to its
    /// magnitude at the bottom.
    void setScrollBound();

    /// The design's value of the bar: 0 at the top, negative below (minus the bar's value).
    int designValue() const;

  protected:
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void onScrolled();
    void wheelToBar(QWheelEvent* event);

    const Design& design_;
    PictureBox* picture_ = nullptr;
    QScrollBar* bar_ = nullptr;
    bool forwarding_ = false;
};

} // namespace gw::ui
