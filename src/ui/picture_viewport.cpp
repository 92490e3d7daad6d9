#include "ui/picture_viewport.h"

#include "ui/control_factory.h"
#include "ui/picture_box.h"
#include "ui/widget_colours.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace gw::ui {

PictureViewport::PictureViewport(QWidget* parent, const Design& design)
    : QFrame(parent), design_(design) {
    named(this, design.viewport);
    const QString subject = QCoreApplication::translate("PictureViewport", design.subject);
    setAccessibleName(tr("%1 viewport").arg(subject));
    setFrameShape(QFrame::Box);
    place(this, design.place);

    picture_ = named(new PictureBox(this, PictureBox::Mode::AutoSize), design.picture);
    picture_->setAccessibleName(subject);
    if (design.blackBehind) {
        setBackgroundColour(picture_, Qt::black);
    }
    place(picture_, {0, 0, design.pictureWidth, design.pictureHeight});

    bar_ = named(new QScrollBar(Qt::Vertical, this), design.scrollBar);
    bar_->setAccessibleName(tr("%1 scroll").arg(subject));
    place(bar_, {design.place.width - design.barWidth, 0, design.barWidth, design.barHeight});
    bar_->setSingleStep(design.singleStep);
    bar_->setPageStep(design.pageStep);
    bar_->setFocusPolicy(Qt::StrongFocus); // the picture can be scrolled without a mouse
    bar_->raise();                         // above the picture it moves
    connect(bar_, &QScrollBar::valueChanged, this, [this] { onScrolled(); });
    picture_->installEventFilter(this); // the wheel over the picture scrolls it too
}

void PictureViewport::setScrollBound() {
    const double bound = twipsToDevicePixels(design_.pictureHeight) - design_.place.height;
    bar_->setRange(0, std::max(0, -int(std::lround(bound))));
}

int PictureViewport::designValue() const {
    return -bar_->value();
}

void PictureViewport::onScrolled() {
    // The top in device pixels, in Qt's coordinates.
    const double top = designValue() / design_.unitsPerStep;
    picture_->move(picture_->x(), int(std::lround(top / devicePixelRatio())));
}

void PictureViewport::wheelToBar(QWheelEvent* event) {
    if (!forwarding_) { // a wheel the bar passes back up at its end goes no further
        forwarding_ = true;
        QCoreApplication::sendEvent(bar_, event);
        forwarding_ = false;
    }
    event->accept(); // scrolled here or at its end: either way nothing beneath scrolls
}

void PictureViewport::wheelEvent(QWheelEvent* event) {
    wheelToBar(event);
}

bool PictureViewport::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture_ && event->type() == QEvent::Wheel) {
        wheelToBar(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace gw::ui
