// The main window's and the splash window's look: sizes, flags, fonts, captions, tool tips,
// help texts, accessible names and tab order.

#include "tests/ui/ui_fixture.h"
#include "ui/design_font.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

namespace gw::uitest {
namespace {

using LookTest = UiTest;

TEST_F(LookTest, MainWindowHasItsDesignedLook) {
    start();
    ASSERT_TRUE(started());
    frmMain& w = main();
    EXPECT_EQ(w.windowTitle(), "Gridwerk V1.5");
    // 9075 x 5865 twips in Qt's coordinates, whatever the screen's device pixel ratio.
    EXPECT_EQ(w.size(), QSize(605, 391));
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2") {
        EXPECT_DOUBLE_EQ(w.devicePixelRatioF(), 2.0); // the run that checks a ratio of 2
        EXPECT_DOUBLE_EQ(gw::ui::devicePixelRatio(), 2.0);
    }
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    // Verdana, or on a system without it the very face Qt's own search would give it.
    EXPECT_EQ(QFontInfo(w.font()).family(), QFontInfo(QFont("Verdana")).family());
    EXPECT_DOUBLE_EQ(w.font().pointSizeF(), 6.75);
    const QStringList captions{"  CARS  ", "  TRACKS  ", "  SOUND ", " HELP ", "INFO"};
    ASSERT_EQ(w.SSTab1->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w.SSTab1->tabText(i), captions[i]) << i;
    }
    EXPECT_EQ(splash().size(), QSize(299, 200)); // 4485 x 3000 twips
    EXPECT_TRUE(splash().windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.cmdDummy->size(), QSize(16, 12));
    EXPECT_EQ(w.cmdDummy->text(), "Command5");
}

TEST_F(LookTest, TabOrderFollowsTheLayout) {
    start();
    ASSERT_TRUE(started());
    const QStringList cars{
        "LstTeams",      "Command1",   "Command4",     "optConvert", "cboRed",   "cboGrn",
        "cboBlu",        "cboDepth",   "cboFade",      "cboVolCar",  "cboMusic", "cmdNewCarset",
        "cmdSaveCarset", "cmdExtract", "cmdInsertAll", "Command3",   "Command2", "cmdDummy"};
    const QStringList tracks{"VScroll1",      "VScroll2",   "cmdNewTrack", "cmdSaveTrack",
                             "cmdNewSky",     "cmdSaveSky", "cmdInsertT",  "cmdExtractt",
                             "cmdExtractAll", "lstTrack"};
    for (const QStringList& order : {cars, tracks}) {
        QWidget* w = find(order.front());
        ASSERT_NE(w, nullptr);
        for (int i = 1; i < order.size(); ++i) {
            QWidget* next = w->nextInFocusChain();
            while (next != nullptr && next != w && (next->focusPolicy() & Qt::TabFocus) == 0) {
                next = next->nextInFocusChain();
            }
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->objectName().toStdString(), order[i].toStdString())
                << "after " << w->objectName().toStdString();
            w = next;
        }
    }
}

TEST_F(LookTest, ControlsCarryTheirCaptionsAndTips) {
    start();
    ASSERT_TRUE(started());
    struct Caption {
        const char* name;
        const char* text;
        const char* tip;
    };
    const Caption table[] = {
        {"Command1", "NEW CAR", ""},
        {"Command4", "SAVE CAR", ""},
        {"cmdExtract", "EXTRACT ALL", ""},
        {"cmdInsertAll", "INSERT ALL", "This may take up to 2 min"},
        {"optConvert", "Car Image to be inserted is a 24bit image",
         "Only select this option if the image you wish to insert is in 16bit colour"},
        {"cmdNewCarset", "NEW CARSET", ""},
        {"cmdSaveCarset", "SAVE CARSET", ""},
        {"Command3", "INSERT SOUND OPTIONS", ""},
        {"cmdDummy", "Command5", ""},
        {"cmdNewTrack", "NEW TRACK", ""},
        {"cmdSaveTrack", "SAVE TRACK", ""},
        {"cmdNewSky", "NEW SKY", ""},
        {"cmdSaveSky", "SAVE SKY", ""},
        {"cmdExtractAll", "EXTRACT ALL", "Extracting all tracks may take up to 3 mins"},
    };
    for (const Caption& c : table) {
        auto* b = find<QAbstractButton>(c.name);
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(b->text().toStdString(), c.text) << c.name;
        EXPECT_EQ(b->toolTip().toStdString(), c.tip) << c.name;
    }
    const std::pair<const char*, const char*> frames[] = {{"Frame1", "Insert Options"},
                                                          {"Frame2", "Current Sound Options"}};
    for (const auto& [name, title] : frames) {
        auto* f = find<QGroupBox>(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->title().toStdString(), title);
    }
    const std::pair<const char*, const char*> labels[] = {
        {"lblFade", "Distance other Cars Engines can be heard"},
        {"lblVolCar", "Volume of Other Car Engines"},
        {"lblMusic", "Music during Loading of tracks"},
        {"lblRed", "Red"},
        {"lblGreen", "Green"},
        {"lblBlue", "Blue"},
        {"lblDepth", "Depth Limit"},
        {"lblTransparent", "Transparent Colour"},
        {"lblLoading", " Loading....."},
        {"lblVersion", "Version 1.5  March, 1998"}};
    for (const auto& [name, text] : labels) {
        // lblVersion names the splash's label here: the splash is searched first.
        auto* l = name == std::string("lblVersion") ? splash().lblVersion : find<QLabel>(name);
        ASSERT_NE(l, nullptr) << name;
        EXPECT_EQ(l->text().toStdString(), text);
    }
    EXPECT_TRUE(splash().lblLoading->font().bold());
    EXPECT_TRUE(splash().lblLoading->font().italic());
    EXPECT_DOUBLE_EQ(splash().lblLoading->font().pointSizeF(), 9.75);
    EXPECT_DOUBLE_EQ(splash().lblVersion->font().pointSizeF(), 9);
    EXPECT_FALSE(splash().lblVersion->font().bold());
    EXPECT_TRUE(main().LstTeams->font().bold());
    for (const QListWidget* list : {main().LstTeams, main().lstTrack}) {
        const QPalette& p = list->palette();
        EXPECT_EQ(p.color(QPalette::Base), QColor(Qt::black)) << list->objectName().toStdString();
        EXPECT_EQ(p.color(QPalette::Text), QColor(0, 255, 0));
        // The selection keeps its colours when the list loses the focus.
        EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight), QColor(0, 0, 128));
        EXPECT_EQ(p.color(QPalette::Inactive, QPalette::HighlightedText), QColor(0, 255, 0));
    }
    EXPECT_EQ(main().lstTrack->font().pointSize(), 6);
    // The designed families, or the faces Qt's own search gives them here.
    const std::pair<QWidget*, const char*> families[] = {{splash().lblLoading, "Arial"},
                                                         {splash().lblVersion, "Arial"},
                                                         {main().LstTeams, "Verdana"},
                                                         {main().lstTrack, "Small Fonts"}};
    for (const auto& [widget, family] : families) {
        EXPECT_EQ(QFontInfo(widget->font()).family(), QFontInfo(QFont(family)).family())
            << widget->objectName().toStdString();
    }
    // Graphical buttons show their own colour; car tools stay off until they work.
    for (const char* name :
         {"Command2", "cmdExtract", "cmdInsertAll", "cmdInsertT", "cmdExtractt", "cmdExtractAll"}) {
        EXPECT_TRUE(find<QPushButton>(name)->styleSheet().contains("background-color")) << name;
    }
}

TEST_F(LookTest, HelpTabCarriesItsFourLines) {
    start();
    ASSERT_TRUE(started());
    const QString blanks14(14, ' '), blanks27(27, ' ');
    const std::pair<QLabel*, QString> lines[] = {
        {main().lblHelp1, "If you are having problems with the editor please try the following:"},
        {main().lblHelp2, "1. Read the entire readme file included with the editor "},
        {main().lblHelp3, "2. Read the FAQ at - https://github.com/gridwerk/gridwerk/wiki/FAQ"},
        {main().lblHelp4, "3. If none of above solve your problems and your confident that" +
                              blanks14 + "youve performed everything correctly then email me:" +
                              blanks27 + "gridwerk-support@users.noreply.github.com "}};
    for (const auto& [label, text] : lines) {
        EXPECT_EQ(label->text().toStdString(), text.toStdString());
    }
    EXPECT_TRUE(main().lblHelp1->font().bold());
    EXPECT_FALSE(main().lblHelp2->font().bold());
}

TEST_F(LookTest, EveryControlHasAnAccessibleName) {
    start();
    ASSERT_TRUE(started());
    for (QWidget* child : main().findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(child) ||
                             qobject_cast<QComboBox*>(child) || qobject_cast<QListWidget*>(child) ||
                             qobject_cast<QScrollBar*>(child);
        if (control && !child->objectName().isEmpty() && !child->objectName().startsWith("qt_")) {
            EXPECT_FALSE(child->accessibleName().isEmpty()) << child->objectName().toStdString();
        }
    }
    EXPECT_EQ(main().cboDepth->accessibleName(), "Depth Limit");
    EXPECT_EQ(main().cboRed->accessibleName(), "Red");
    EXPECT_EQ(main().LstTeams->accessibleName(), "Teams");
    EXPECT_EQ(main().lstTrack->accessibleName(), "Circuits");
    EXPECT_EQ(main().picCar->accessibleName(), "Car picture");
}

TEST(DesignFont, KeepsInstalledAndUnknownFamiliesAndReplacesMissingOnesAsQtWould) {
    const QString installed = QFontDatabase::families().value(0);
    ASSERT_FALSE(installed.isEmpty());
    EXPECT_EQ(gw::ui::designFont(installed).family(), installed);
    // A family neither installed nor in the table is left to Qt.
    EXPECT_EQ(gw::ui::designFont("No Such Family 7").family(), "No Such Family 7");
    for (const char* family : {"Arial", "Verdana", "Small Fonts", "arial"}) {
        const QFont f = gw::ui::designFont(family);
        // The family itself or an installed look-alike (the family's name only when the
        // system has neither); each gives the face Qt's own search picks.
        if (!QFontDatabase::hasFamily(f.family())) {
            EXPECT_EQ(f.family(), family);
        }
        EXPECT_EQ(QFontInfo(f).family(), QFontInfo(QFont(family)).family()) << family;
    }
}

} // namespace
} // namespace gw::uitest
