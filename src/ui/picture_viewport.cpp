#include "ui/picture_viewport.h"

#include "ui/control_factory.h"
#include "ui/picture_box.h"
#include "ui/widget_colours.h"

#include <QScrollBar>
#include <cmath>

namespace gw::ui {

PictureViewport::PictureViewport(QWidget* parent, const Design& design)
    : QFrame(parent), design_(design) {
    named(this, design.viewport);
    setAccessibleName(QString(design.subject) + " viewport");
    setFrameShape(QFrame::Box);
    place(this, design.place);

    picture_ = named(new PictureBox(this, PictureBox::Mode::AutoSize), design.picture);
    picture_->setAccessibleName(design.subject);
    if (design.blackBehind) {
        setBackgroundColour(picture_, Qt::black);
    }
    place(picture_, {0, 0, design.pictureWidth, design.pictureHeight});

    bar_ = named(new QScrollBar(Qt::Vertical, this), design.scrollBar);
    bar_->setAccessibleName(QString(design.subject) + " scroll");
    place(bar_, {design.place.width - design.barWidth, 0, design.barWidth, design.barHeight});
    bar_->setSingleStep(design.singleStep);
    bar_->setPageStep(design.pageStep);
    bar_->setInvertedAppearance(true);
    bar_->setInvertedControls(true);
    bar_->setFocusPolicy(Qt::StrongFocus); // the picture can be scrolled without a mouse
    bar_->raise();                         // above the picture it moves
    connect(bar_, &QScrollBar::valueChanged, this, [this] { onScrolled(); });
}

void PictureViewport::setScrollBound() {
    const double bound = twipsToDevicePixels(design_.pictureHeight) - design_.place.height;
    bar_->setRange(int(std::lround(bound)), 0);
}

void PictureViewport::onScrolled() {
    // The top in device pixels, in Qt's coordinates.
    const double top = bar_->value() / design_.unitsPerStep;
    picture_->move(picture_->x(), int(std::lround(top / devicePixelRatio())));
}

} // namespace gw::ui
