// The main window's design: every control with its name, caption, tool tip, colours and
// place (in twips, as the window was designed), and the connection of the handlers.

#include "ui/button_busy.h"
#include "ui/cars_page.h"
#include "ui/control_caption.h"
#include "ui/design_font.h"
#include "ui/frm_main.h"
#include "ui/frm_main_layout_helpers.h"
#include "ui/tracks_page.h"
#include "ui/twips.h"
#include "ui/widget_colours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>

using gw::ui::tw;
using namespace gw::ui::layout;

void frmMain::buildWindow() {
    const QString caption = gw::ui::captionOf(gw::ui::names::main_window::kWindow);
    setWindowTitle(caption);
    setAccessibleName(caption);
    // Fixed single border with a minimise button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont font = gw::ui::designFont("Verdana");
    font.setPointSizeF(6.75);
    setFont(font);
    setFixedSize(tw(9075), tw(5865));

    SSTab1 = named(new QTabWidget(this), "SSTab1", "Tabs");
    SSTab1->setGeometry(0, 0, width(), height());
    SSTab1->setUsesScrollButtons(false);
    const char* captions[] = {"  CARS  ", "  TRACKS  ", "  SOUND ", " HELP ", "INFO"};
    QWidget* pages[5];
    const gw::ui::ChooserAccess chooserAccess = [this]() -> gw::ui::FileChooser& {
        return chooser();
    };
    for (int i = 0; i < 5; ++i) {
        if (i == 0) {
            cars_ = new gw::ui::CarsPage(ctx_, chooserAccess, SSTab1);
            pages[i] = cars_;
        } else if (i == 1) {
            // The tracks tab needs the focus holder of the cars tab, built by then.
            tracks_ = new gw::ui::TracksPage(ctx_, chooserAccess, cars_->focusHolder(), SSTab1);
            pages[i] = tracks_;
        } else {
            pages[i] = new QWidget;
            pages[i]->setObjectName(QString("SSTab1Page%1").arg(i));
        }
        SSTab1->addTab(pages[i], captions[i]);
    }
    buildSoundTab(pages[2]);
    buildHelpTab(pages[3]);
    buildInfoTab(pages[4]);
    SSTab1->setCurrentIndex(4); // opens on INFO

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}
