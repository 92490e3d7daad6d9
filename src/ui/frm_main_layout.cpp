// The main window's design: every control with its name, caption, tool tip, colours and
// place (in twips, as the window was designed), and the connection of the handlers.

#include "ui/button_busy.h"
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
    for (int i = 0; i < 5; ++i) {
        if (i == 1) {
            // The tracks tab needs the focus holder of the cars tab, built by then.
            tracks_ = new gw::ui::TracksPage(
                ctx_, [this]() -> gw::ui::FileChooser& { return chooser(); }, *cmdDummy);
            pages[i] = tracks_;
        } else {
            pages[i] = new QWidget;
            pages[i]->setObjectName(QString("SSTab1Page%1").arg(i));
        }
        SSTab1->addTab(pages[i], captions[i]);
        if (i == 0) {
            buildCarsTab(pages[0]);
        }
    }
    buildSoundTab(pages[2]);
    buildHelpTab(pages[3]);
    buildInfoTab(pages[4]);
    setTabOrders();
    SSTab1->setCurrentIndex(4); // opens on INFO

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

void frmMain::buildCarsTab(QWidget* page) {
    QFont bold = font();
    bold.setBold(true);

    picCar = named(new gw::ui::PictureBox(page, gw::ui::PictureBox::Mode::Fixed), "picCar",
                   "Car picture");
    gw::ui::setBackgroundColour(picCar, Qt::black);
    place(picCar, 120, 120, 3900, 3900);

    LstTeams = blackGreenList(page, "LstTeams", "Teams", bold);
    place(LstTeams, 4140, 120, 1320, 2340);

    Command1 = button(page, "Command1", "NEW CAR", 5580, 120, 1590, 360);
    Command4 = button(page, "Command4", "SAVE CAR", 7290, 120, 1590, 360);

    Frame1 = named(new QGroupBox("Insert Options", page), "Frame1", "Insert Options");
    place(Frame1, 5580, 540, 3300, 1980);
    optConvert = named(new QCheckBox("Car Image to be inserted is a 24bit image", Frame1),
                       "optConvert", "Car Image to be inserted is a 24bit image");
    optConvert->setToolTip(
        "Only select this option if the image you wish to insert is in 16bit colour");
    place(optConvert, 60, 210, 3210, 330);
    lblTransparent = label(Frame1, "lblTransparent", "Transparent Colour", 90, 840, 1300, 240);
    lblTransparent->setWordWrap(true);
    lblTransparent->setFixedHeight(tw(480));
    lblRed = label(Frame1, "lblRed", "Red", 1680, 630, 480, 240);
    lblGreen = label(Frame1, "lblGreen", "Green", 1680, 960, 480, 240);
    lblBlue = label(Frame1, "lblBlue", "Blue", 1680, 1290, 480, 240);
    cboRed = dropDown(Frame1, "cboRed", "Red", 2280, 600, 900, 300);
    cboGrn = dropDown(Frame1, "cboGrn", "Green", 2280, 930, 900, 300);
    cboBlu = dropDown(Frame1, "cboBlu", "Blue", 2280, 1260, 900, 300);
    // The lines that join the three colour lists to their common label.
    line(Frame1, 1440, 750, 30, 660);
    line(Frame1, 1440, 750, 210, 30);
    line(Frame1, 1440, 1080, 210, 30);
    line(Frame1, 1440, 1410, 210, 30);
    lblDepth = label(Frame1, "lblDepth", "Depth Limit", 90, 1620, 1400, 240);
    cboDepth = dropDown(Frame1, "cboDepth", "Depth Limit", 2280, 1590, 900, 300);

    Frame2 = named(new QGroupBox("Current Sound Options", page), "Frame2", "Current Sound Options");
    place(Frame2, 4140, 2580, 4740, 1440);
    cboFade =
        dropDown(Frame2, "cboFade", "Distance other Cars Engines can be heard", 90, 240, 900, 300);
    lblFade =
        label(Frame2, "lblFade", "Distance other Cars Engines can be heard", 1080, 270, 3600, 240);
    cboVolCar = dropDown(Frame2, "cboVolCar", "Volume of Other Car Engines", 90, 630, 900, 300);
    lblVolCar = label(Frame2, "lblVolCar", "Volume of Other Car Engines", 1080, 660, 3600, 240);
    cboMusic = dropDown(Frame2, "cboMusic", "Music during Loading of tracks", 90, 1020, 900, 300);
    lblMusic = label(Frame2, "lblMusic", "Music during Loading of tracks", 1080, 1050, 3600, 240);

    cmdExtract = button(page, "cmdExtract", "EXTRACT ALL", 4140, 4140, 2280, 390);
    cmdInsertAll = button(page, "cmdInsertAll", "INSERT ALL", 6600, 4140, 2280, 390);
    cmdInsertAll->setToolTip("This may take up to 2 min");
    Command2 = button(page, "Command2", "INSERT", 4140, 4620, 4740, 390);
    for (QPushButton* b : {cmdExtract, cmdInsertAll, Command2}) {
        gw::ui::setButtonFace(b, kButtonFace);
    }

    cmdNewCarset = button(page, "cmdNewCarset", "NEW CARSET", 120, 4140, 1890, 390);
    cmdSaveCarset = button(page, "cmdSaveCarset", "SAVE CARSET", 2130, 4140, 1890, 390);
    Command3 = button(page, "Command3", "INSERT SOUND OPTIONS", 120, 4620, 3900, 390);

    cmdDummy = button(page, "cmdDummy", "Command5", 8640, 5130, 240, 180);
    cmdDummy->setAccessibleName("Focus holder");

    // Behaviour that the car tools and the chooser bring; off until they enable it.
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command4),
                       static_cast<QWidget*>(Command2), static_cast<QWidget*>(cmdExtract),
                       static_cast<QWidget*>(cmdInsertAll), static_cast<QWidget*>(cmdNewCarset),
                       static_cast<QWidget*>(cmdSaveCarset)}) {
        w->setEnabled(false);
    }
}

void frmMain::setTabOrders() {
    // Reading order of each tab: top to bottom, left to right.
    const auto chain = [](std::initializer_list<QWidget*> order) {
        QWidget* previous = nullptr;
        for (QWidget* w : order) {
            if (previous != nullptr) {
                QWidget::setTabOrder(previous, w);
            }
            previous = w;
        }
    };
    chain({LstTeams, Command1, Command4, optConvert, cboRed, cboGrn, cboBlu, cboDepth, cboFade,
           cboVolCar, cboMusic, cmdNewCarset, cmdSaveCarset, cmdExtract, cmdInsertAll, Command3,
           Command2, cmdDummy});
}

void frmMain::connectHandlers() {
    // Selection changes, so that selecting a row from code runs the same handler as a click.
    connect(LstTeams, &QListWidget::currentRowChanged, this, [this] { LstTeams_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(cmdExtract, &QPushButton::clicked, this, [this] { cmdExtract_Click(); });
    connect(cmdInsertAll, &QPushButton::clicked, this, [this] { cmdInsertAll_Click(); });
    connect(cmdNewCarset, &QPushButton::clicked, this, [this] { cmdNewCarset_Click(); });
    connect(cmdSaveCarset, &QPushButton::clicked, this, [this] { cmdSaveCarset_Click(); });
    connect(optConvert, &QCheckBox::clicked, this, [this] { optConvert_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}
