/*
 * Shows a frameless window with a picture, a loading text and the version while the program
 * starts, and starts the main window from it. The constructor only builds and centres the window;
 * Form_Load shows it, has it painted, and then creates and loads the main window in the same call.
 * The result of that start is kept as an exit code.
 */
#include "ui/frm_splash.h"

#include "ui/artwork.h"
#include "ui/control_caption.h"
#include "ui/design_font.h"
#include "ui/frm_main.h"
#include "ui/twips.h"
#include "ui/widget_colours.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScreen>

using gw::ui::tw;

frmSplash::frmSplash(gw::ui::EditorContext& context, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ctx_(context) {
    setObjectName("frmSplash");
    setAccessibleName("Gridwerk is loading");
    // Set before the children are made, because rect() and size() below take the picture's area
    // from it.
    setFixedSize(gw::ui::splashPictureSize());

    auto* background = new QLabel(this);
    background->setObjectName("picSplash");
    background->setAccessibleName("Gridwerk");
    background->setGeometry(rect());
    background->setPixmap(gw::ui::splashPicture(size()));

    lblLoading = new QLabel(" Loading.....", this);
    lblLoading->setObjectName("lblLoading");
    lblLoading->setAccessibleName(" Loading.....");
    QFont loading = gw::ui::designFont("Arial");
    loading.setPointSizeF(9.75);
    loading.setBold(true);
    loading.setItalic(true);
    lblLoading->setFont(loading);
    gw::ui::setTextColour(lblLoading, QColor(128, 0, 0)); // on the picture: no background
    lblLoading->setGeometry(tw(240), tw(2160), tw(2400), tw(300));

    const QString versionLine = gw::ui::captionOf(gw::ui::names::splash::kVersionLabel);
    lblVersion = new QLabel(versionLine, this);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setAccessibleName(versionLine);
    QFont version = gw::ui::designFont("Arial");
    version.setPointSizeF(9);
    version.setItalic(true);
    lblVersion->setFont(version);
    gw::ui::setTextColour(lblVersion, Qt::black);
    lblVersion->setGeometry(tw(240), tw(2520), tw(4000), tw(300));

    // Without a primary screen the window stays where the system puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

// Defined here, where frmMain is a complete type, as the unique_ptr needs to delete it.
frmSplash::~frmSplash() = default;

void frmSplash::Form_Load() {
    show();
    // Let the window system map the window, then paint it now: start-up does not return to
    // the event loop until the main window is ready.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Paints at once; update() would only queue the painting.
    repaint();
    main_ = std::make_unique<frmMain>(ctx_);
    // The main window must know the splash window before its own Form_Load runs.
    main_->setSplash(this);
    main_->Form_Load();
    exitCode_ = main_->startedOk() ? 0 : 1;
}
