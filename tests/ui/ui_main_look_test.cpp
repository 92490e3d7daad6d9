// The main window's and the splash window's look: sizes, flags, fonts, captions, tool tips,
// help texts, accessible names and tab order.

#include "tests/ui/ui_fixture.h"
#include "ui/artwork.h"
#include "ui/design_font.h"
#include "ui/picture_box.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QApplication>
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
    gw::ui::MainWindow& win = main();
    const WindowDriver w = mainWindow();
    EXPECT_EQ(win.windowTitle(), "Gridwerk V1.5");
    // 9075 x 7350 twips in Qt's coordinates (the design's 5865 and the SOUND tab's waveform
    // strip), whatever the screen's device pixel ratio.
    EXPECT_EQ(win.size(), QSize(605, 490));
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2") {
        EXPECT_DOUBLE_EQ(win.devicePixelRatioF(), 2.0); // the run that checks a ratio of 2
        EXPECT_DOUBLE_EQ(gw::ui::devicePixelRatio(), 2.0);
    }
    EXPECT_EQ(win.minimumSize(), win.maximumSize());
    EXPECT_TRUE(win.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(win.windowFlags() & Qt::WindowMaximizeButtonHint);
    // Verdana, or on a system without it its look-alike by the rule (tested on font sets of
    // its own below), whatever fonts this machine has.
    EXPECT_EQ(win.font().family(), gw::ui::designFont("Verdana").family());
    EXPECT_DOUBLE_EQ(win.font().pointSizeF(), 6.75);
    const QStringList captions{"  CARS  ", "  TRACKS  ", "  SOUND ", " HELP ", "INFO"};
    ASSERT_EQ(w.tabs(mw::kTabs).count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w.tabs(mw::kTabs).tabText(i), captions[i]) << i;
    }
    EXPECT_EQ(splash().size(), QSize(299, 200)); // 4485 x 3000 twips
    EXPECT_TRUE(splash().windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.button(mw::kFocusHolder).size(), QSize(16, 12));
    EXPECT_EQ(w.button(mw::kFocusHolder).text(), "Command5");
}

// The splash closed at the end of start-up holds no picture any more, and painted again (a
// screenshot) it shows its picture as before.
TEST_F(LookTest, TheClosedSplashLetsGoOfItsPictureAndDrawsItAgainWhenPainted) {
    start();
    ASSERT_TRUE(started());
    EXPECT_FALSE(splash().isVisible());
    const gw::ui::PictureBox& background = splashWindow().picture(ui::names::splash::kBackground);
    EXPECT_FALSE(background.hasPicture());
    const QImage shown = splash().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture =
        gw::ui::splashPicture(splash().size()).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), picture.size());
    // The chequered band along the top, where no caption lies over the picture.
    const QRect band(0, 0, picture.width(), picture.height() / 10);
    EXPECT_EQ(shown.copy(band), picture.copy(band));
}

// Walks Qt's focus chain from the first name of each list and compares the object names met on the
// way. The chain does not depend on what is visible, so the order of the tracks is checked without
// changing to their tab.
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
        const QByteArray first = order.front().toUtf8();
        QWidget* w = &mainWindow().widget(first.constData());
        for (int i = 1; i < order.size(); ++i) {
            QWidget* next = w->nextInFocusChain();
            // The chain also holds labels, frames and pages, which Tab passes over; only widgets
            // whose policy has the TabFocus bit count. The chain is a ring, so meeting w again
            // means that nothing else takes Tab. Without that condition the search would never
            // end, and with it the name check below fails instead.
            while (next != nullptr && next != w && (next->focusPolicy() & Qt::TabFocus) == 0) {
                next = next->nextInFocusChain();
            }
            // An ASSERT, as the name check and the next round both use this pointer.
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->objectName().toStdString(), order[i].toStdString())
                << "after " << w->objectName().toStdString();
            // Goes on from the widget found, not from the one expected. One extra control in the
            // chain therefore shifts the rest of the list and fails at each later name; the first
            // failure reported is the one to look at.
            w = next;
        }
    }
}

// Compares texts exactly, blanks and dots included, so a change to a caption in the window needs
// the same change here. The names are the widgets' object names, which the look-ups of the other
// tests rely on too.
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
    // Looked up as QAbstractButton because the table mixes push buttons with the tick box
    // optConvert. A control without a tip gives an empty string, so "" in the table demands that
    // there is no tool tip.
    for (const Caption& c : table) {
        const QAbstractButton& b = mainWindow().get<QAbstractButton>(c.name);
        EXPECT_EQ(b.text().toStdString(), c.text) << c.name;
        EXPECT_EQ(b.toolTip().toStdString(), c.tip) << c.name;
    }
    const std::pair<const char*, const char*> frames[] = {{"Frame1", "Insert Options"},
                                                          {"Frame2", "Current Sound Options"}};
    for (const auto& [name, title] : frames) {
        EXPECT_EQ(mainWindow().frame(name).title().toStdString(), title);
    }
    const std::pair<const char*, const char*> labels[] = {
        {"lblFade", "Distance other Cars Engines can be heard"},
        {"lblVolCar", "Volume of Other Car Engines"},
        {"lblMusic", "Music during Loading of tracks"},
        {"lblRed", "Red"},
        {"lblGreen", "Green"},
        {"lblBlue", "Blue"},
        {"lblDepth", "Depth Limit"},
        {"lblTransparent", "Transparent Colour"}};
    for (const auto& [name, text] : labels) {
        EXPECT_EQ(mainWindow().label(name).text().toStdString(), text);
    }
    // The splash window is a top-level window of its own, so its labels are looked up through its
    // own driver and not through the main window's.
    const WindowDriver splashControls = splashWindow();
    const QLabel& loading = splashControls.label("lblLoading");
    const QLabel& version = splashControls.label("lblVersion");
    EXPECT_EQ(loading.text(), " Loading.....");
    EXPECT_EQ(version.text(), "Version 1.5  March, 1998");
    EXPECT_TRUE(loading.font().bold());
    EXPECT_TRUE(loading.font().italic());
    EXPECT_DOUBLE_EQ(loading.font().pointSizeF(), 9.75);
    EXPECT_DOUBLE_EQ(version.font().pointSizeF(), 9);
    EXPECT_FALSE(version.font().bold());
    EXPECT_TRUE(mainWindow().list(mw::kTeamList).font().bold());
    for (const QListWidget* list :
         {&mainWindow().list(mw::kTeamList), &mainWindow().list(mw::kCircuitList)}) {
        // The form with one argument reads the colour group that fits the list's present state,
        // active or not. The two checks that name Inactive read that group whatever state the
        // window is in.
        const QPalette& p = list->palette();
        EXPECT_EQ(p.color(QPalette::Base), QColor(Qt::black)) << list->objectName().toStdString();
        EXPECT_EQ(p.color(QPalette::Text), QColor(0, 255, 0));
        // The selection keeps its colours when the list loses the focus.
        EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight), QColor(0, 0, 128));
        EXPECT_EQ(p.color(QPalette::Inactive, QPalette::HighlightedText), QColor(0, 255, 0));
    }
    EXPECT_EQ(mainWindow().list(mw::kCircuitList).font().pointSize(), 6);
    // The designed families, or their look-alikes by the rule.
    const std::pair<const QWidget*, const char*> families[] = {
        {&loading, "Arial"},
        {&version, "Arial"},
        {&mainWindow().list(mw::kTeamList), "Verdana"},
        {&mainWindow().list(mw::kCircuitList), "Small Fonts"}};
    // family() is the name asked for, not the face Qt finds for it. The check therefore holds on a
    // machine with none of these fonts, as both sides come from the same rule.
    for (const auto& [widget, family] : families) {
        EXPECT_EQ(widget->font().family(), gw::ui::designFont(family).family())
            << widget->objectName().toStdString();
    }
    // Graphical buttons show their own colour; car tools stay off until they work.
    for (const char* name :
         {"Command2", "cmdExtract", "cmdInsertAll", "cmdInsertT", "cmdExtractt", "cmdExtractAll"}) {
        // Only the presence of a background colour is checked here, not which one it is. The flash
        // tests are the ones that compare the colour itself.
        EXPECT_TRUE(mainWindow().button(name).styleSheet().contains("background-color")) << name;
    }
}

// The texts are compared to the last character, including the blank at the end of the second and
// fourth lines. The two long runs of blanks inside the fourth line are built by count, 14 and 27,
// because they could not be told apart by eye in a literal.
TEST_F(LookTest, HelpTabCarriesItsFourLines) {
    start();
    ASSERT_TRUE(started());
    const QString blanks14(14, ' '), blanks27(27, ' ');
    const std::pair<QLabel*, QString> lines[] = {
        {&mainWindow().label(mw::kHelpLine1),
         "If you are having problems with the editor please try the following:"},
        {&mainWindow().label(mw::kHelpLine2),
         "1. Read the entire readme file included with the editor "},
        {&mainWindow().label(mw::kHelpLine3),
         "2. Read the FAQ at - https://github.com/gridwerk/gridwerk/wiki/FAQ"},
        {&mainWindow().label(mw::kHelpLine4),
         "3. If none of above solve your problems and your confident that" + blanks14 +
             "youve performed everything correctly then email me:" + blanks27 +
             "gridwerk-support@users.noreply.github.com "}};
    for (const auto& [label, text] : lines) {
        EXPECT_EQ(label->text().toStdString(), text.toStdString());
    }
    EXPECT_TRUE(mainWindow().label(mw::kHelpLine1).font().bold());
    EXPECT_FALSE(mainWindow().label(mw::kHelpLine2).font().bold());
}

// findChildren goes through the whole tree, so controls on tabs that are not showing are checked
// as well. A control added later is covered without a change here, as long as it has an object
// name.
TEST_F(LookTest, EveryControlHasAnAccessibleName) {
    start();
    ASSERT_TRUE(started());
    for (QWidget* child : main().findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(child) ||
                             qobject_cast<QComboBox*>(child) || qobject_cast<QListWidget*>(child) ||
                             qobject_cast<QScrollBar*>(child);
        // Qt builds helper widgets inside lists and drop-downs, such as their scroll bars. These
        // have no object name or one that starts with "qt_", and they are left out because the
        // window does not name them.
        if (control && !child->objectName().isEmpty() && !child->objectName().startsWith("qt_")) {
            // What a screen reader is told, not only what the widget was given.
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child);
            ASSERT_NE(iface, nullptr) << child->objectName().toStdString();
            // The interface falls back on a button's caption or on the label that is a control's
            // buddy, so a control passes without an explicit accessible name when one of these
            // supplies it.
            EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty())
                << child->objectName().toStdString();
        }
    }
    // Lists and drop-downs have no caption of their own to fall back on, so their names are
    // checked word for word.
    const WindowDriver w = mainWindow();
    EXPECT_EQ(w.accessibleName(mw::kDepthList), "Depth Limit");
    EXPECT_EQ(w.accessibleName(mw::kRedList), "Red");
    EXPECT_EQ(w.accessibleName(mw::kTeamList), "Teams");
    EXPECT_EQ(w.accessibleName(mw::kCircuitList), "Circuits");
    EXPECT_EQ(w.accessibleName(mw::kCarPicture), "Car picture");
}

// Needs no window, only the QApplication that main() creates before the tests run, since the font
// database depends on it.
TEST(DesignFont, KeepsInstalledAndUnknownFamiliesAndUsesTheRuleOnTheInstalledOnes) {
    // value(0) gives an empty string when no family is installed, where an index would run off the
    // list; the ASSERT then stops the test.
    const QString installed = QFontDatabase::families().value(0);
    ASSERT_FALSE(installed.isEmpty());
    EXPECT_EQ(gw::ui::designFont(installed).family(), installed);
    // A family neither installed nor in the table is left to Qt.
    EXPECT_EQ(gw::ui::designFont("No Such Family 7").family(), "No Such Family 7");
    // What this machine has goes through the same rule as the font sets below.
    for (const char* family : {"Arial", "Verdana", "Small Fonts", "arial"}) {
        EXPECT_EQ(gw::ui::designFont(family).family(),
                  gw::ui::designFamily(family, QFontDatabase::families()))
            << family;
    }
}

struct DefaultFontCase {
    const char* name;
    const char* asked;
    const char* drawn;
    QStringList installed;
    const char* given;
};

class DefaultFamily : public ::testing::TestWithParam<DefaultFontCase> {};

TEST_P(DefaultFamily, ReplacesTheSystemsFontOnlyWhereTheSystemDrawsAnother) {
    const DefaultFontCase& c = GetParam();
    EXPECT_EQ(gw::ui::defaultFamily(c.asked, c.drawn, c.installed).toStdString(), c.given);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, DefaultFamily,
    ::testing::Values(
        // Windows: the font it names is the one it draws.
        DefaultFontCase{"Windows", "Segoe UI", "Segoe UI", {"Segoe UI", "Tahoma"}, "Segoe UI"},
        DefaultFontCase{"OldWindows", "MS Shell Dlg 2", "Tahoma", {"Tahoma"}, "Tahoma"},
        // Wine without its own fonts: "MS Shell Dlg" is listed but drawn in a serif face.
        DefaultFontCase{"WineWithoutTahoma",
                        "MS Shell Dlg",
                        "DejaVu Math TeX Gyre",
                        {"DejaVu Math TeX Gyre", "DejaVu Sans", "DejaVu Serif", "MS Shell Dlg"},
                        "DejaVu Sans"},
        DefaultFontCase{"WineWithTahoma",
                        "MS Shell Dlg",
                        "DejaVu Serif",
                        {"Tahoma", "DejaVu Sans", "MS Shell Dlg"},
                        "Tahoma"},
        // A family the table does not know stays, whatever is drawn.
        DefaultFontCase{"Unknown", "Cantarell", "DejaVu Serif", {"DejaVu Sans"}, "Cantarell"},
        // No look-alike installed: nothing better to give.
        DefaultFontCase{"NoLookAlike", "MS Shell Dlg", "Serif", {"Serif"}, "MS Shell Dlg"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignFont, TheDefaultFontIsDrawnInTheFamilyItNames) {
    // What the windows get for the controls that set no font (main() of the editor and of
    // these tests sets it).
    const QFont font = QApplication::font();
    const QString drawn = QFontInfo(font).family();
    EXPECT_EQ(gw::ui::defaultFamily(font.family(), drawn, QFontDatabase::families()), font.family())
        << "asked " << font.family().toStdString() << ", drawn " << drawn.toStdString();
}

// The windows' fonts lay text out without the OpenType shaping that Latin text does not need,
// as the design's windows draw it (Qt still shapes the scripts that need it).
TEST(DesignFont, TheWindowsFontsAskForNoOptionalShaping) {
    for (const QFont& font : {gw::ui::designFont("Verdana"), gw::ui::designFont("Arial"),
                              gw::ui::designDefaultFont(QFont())}) {
        SCOPED_TRACE(font.family().toStdString());
        EXPECT_TRUE(font.styleStrategy() & QFont::PreferNoShaping);
    }
}

// One font set with the question put to it. Where neither the family nor a look-alike is
// installed, `given` repeats `asked`.
struct FontSetCase {
    const char* name;
    QStringList installed; ///< as Qt lists them, foundries and all
    const char* asked;
    const char* given;
};

// Has no UI fixture: designFamily() gets the installed families as an argument, so the results are
// the same on every machine.
class DesignFamily : public ::testing::TestWithParam<FontSetCase> {};

// The rule seen in the cases has three steps. An installed family is kept, in the spelling asked
// for: "verdana" installed and "Verdana" asked gives "Verdana". Otherwise the first look-alike in
// the table's order wins, not the first one installed: for Arial, "Liberation Sans" is taken
// although "DejaVu Sans" stands before it in the list. With no look-alike the name asked for comes
// back.
TEST_P(DesignFamily, FollowsTheTableOnAFontSetOfItsOwn) {
    const FontSetCase& c = GetParam();
    EXPECT_EQ(gw::ui::designFamily(c.asked, c.installed).toStdString(), c.given)
        << c.installed.join(", ").toStdString();
}

// ArimoBeforeNimbus joins two rules: "Arimo [GOOG]" is matched without its brackets and beats
// "Nimbus Sans", which is listed first. The order also depends on the family asked for, as
// VeraForVerdana passes over "Liberation Sans". GoogleTest makes test names from the first field,
// so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    FontSets, DesignFamily,
    ::testing::Values(
        FontSetCase{"ArialInstalled", {"Arial", "DejaVu Sans"}, "Arial", "Arial"},
        FontSetCase{
            "ArialOfTwoFoundries", {"Arial [Monotype]", "Arial [Ascender]"}, "Arial", "Arial"},
        FontSetCase{"LiberationFirst",
                    {"DejaVu Sans", "Liberation Sans", "Arimo"},
                    "Arial",
                    "Liberation Sans"},
        FontSetCase{"ArimoBeforeNimbus", {"Nimbus Sans", "Arimo [GOOG]"}, "Arial", "Arimo"},
        // Debian's fonts-urw-base35: Qt names the family with its foundry.
        FontSetCase{"UrwNimbusSans",
                    {"DejaVu Sans", "Nimbus Sans [urw]", "Nimbus Sans [UKWN]"},
                    "Arial",
                    "Nimbus Sans"},
        FontSetCase{"OnlyDejaVu", {"DejaVu Sans", "DejaVu Serif"}, "Arial", "DejaVu Sans"},
        FontSetCase{"DejaVuOfAFoundry",
                    {"DejaVu Sans [PfEd]", "DejaVu Sans [Misc]"},
                    "Verdana",
                    "DejaVu Sans"},
        FontSetCase{"VeraForVerdana",
                    {"Liberation Sans", "Bitstream Vera Sans"},
                    "Verdana",
                    "Bitstream Vera Sans"},
        FontSetCase{"VerdanaInstalled", {"verdana", "DejaVu Sans"}, "Verdana", "Verdana"},
        FontSetCase{"SmallFontsAsVerdana", {"Liberation Sans"}, "Small Fonts", "Liberation Sans"},
        FontSetCase{"CaseOfTheAsking", {"Liberation Sans"}, "ARIAL", "Liberation Sans"},
        FontSetCase{"NoLookAlike", {"Noto Serif", "Nimbus Roman [urw]"}, "Arial", "Arial"},
        FontSetCase{"NothingInstalled", {}, "Verdana", "Verdana"},
        FontSetCase{"NotInTheTable", {"DejaVu Sans"}, "Tahoma", "Tahoma"},
        // A bracket that is part of a name is no foundry.
        FontSetCase{"BracketsInAName", {"Nimbus Sans[urw]"}, "Arial", "Arial"}),
    [](const auto& info) { return std::string(info.param.name); });

// The brackets go only when they end the name and a blank and some text stand before them. "[urw]"
// alone stays whole, since nothing would be left of it, and so does a bracket in the middle of a
// name.
TEST(DesignFont, AFoundryIsTheBracketsAtTheEndOfTheName) {
    EXPECT_EQ(gw::ui::withoutFoundry("Nimbus Sans [urw]"), "Nimbus Sans");
    EXPECT_EQ(gw::ui::withoutFoundry("DejaVu Sans [PfEd]"), "DejaVu Sans");
    EXPECT_EQ(gw::ui::withoutFoundry("DejaVu Sans"), "DejaVu Sans");
    EXPECT_EQ(gw::ui::withoutFoundry("[urw]"), "[urw]");
    EXPECT_EQ(gw::ui::withoutFoundry("Odd [name] Sans"), "Odd [name] Sans");
}

} // namespace
} // namespace gw::uitest
