#include "ui/splash_window.h"

#include "platform/process_memory.h"
#include "ui/artwork.h"
#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/design_font.h"
#include "ui/early_startup.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/widget_colours.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMetaObject>
#include <QScreen>

namespace gw::ui {

namespace {

namespace sp = names::splash;

// The places of the design, in twips; the window takes its picture's size.
constexpr struct {
    TwipsRect loading{240, 2160, 2400, 300};
    TwipsRect version{240, 2520, 4000, 300};
} kLayout;

QFont arial(double points, bool bold) {
    QFont f = designFont("Arial");
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(true);
    return f;
}

} // namespace

SplashWindow::SplashWindow(EditorContext& context, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ctx_(context) {
    named(this, sp::kWindow);
#ifdef _WIN32
    // It takes no input, so it is shown without taking the focus; under Wine that also makes
    // it a window of its own rather than the window manager's, which Wine takes down at once
    // where for a managed one it waits for the manager's word (two seconds without one).
    setAttribute(Qt::WA_ShowWithoutActivating);
#endif
    setAccessibleName(
        followText(this, "SplashWindow", QT_TRANSLATE_NOOP("SplashWindow", "Gridwerk is loading")));
    setFixedSize(splashPictureSize());

    background_ = named(new PictureBox(this, PictureBox::Mode::Fixed), sp::kBackground);
    background_->setAccessibleName("Gridwerk");
    background_->setGeometry(rect());
    background_->setPicture(splashPicture(size()));

    // Both labels lie on the picture, without a background of their own.
    QLabel* loading = makeLabel(this, sp::kLoadingLabel, kLayout.loading);
    loading->setFont(arial(9.75, true));
    setTextColour(loading, QColor(128, 0, 0));
    QLabel* version = makeLabel(this, sp::kVersionLabel, kLayout.version);
    version->setFont(arial(9, false));
    setTextColour(version, Qt::black);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::paintEvent(QPaintEvent* event) {
    // Painted again after it closed (a screenshot): the picture released then is drawn anew.
    if (!background_->hasPicture()) {
        background_->setPicture(splashPicture(size()));
    }
    QWidget::paintEvent(event);
}

void SplashWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Once closed, the splash gives back its picture and, when the hiding is over, its
    // window's backing store, about half a MiB that the editor would otherwise keep. Start-up
    // is over then: what it freed (its passing lists, texts and pictures) goes back to the
    // system too, instead of staying in the allocator's hands.
    background_->clear();
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!isVisible()) {
                destroy();
                gw::returnFreedMemory();
            }
        },
        Qt::QueuedConnection);
}

void SplashWindow::load() {
    EarlyStartup early(ctx_);
    load(early);
}

void SplashWindow::load(EarlyStartup& early) {
    show();
    // Let the window system map the window, then paint it now: start-up does not return to
    // the event loop until the main window is ready.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
    // What a crash cut short put back (its messages over the splash), and the extraction
    // started if it waited for that, before the main window and its tabs are built.
    early.repairAndStart();
    main_ = std::make_unique<MainWindow>(ctx_);
    main_->setSplash(this);
    main_->load(early);
    exitCode_ = main_->startedOk() ? 0 : 1;
}

} // namespace gw::ui
