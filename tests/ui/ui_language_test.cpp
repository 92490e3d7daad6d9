// The windows' language: chosen on the INFO tab it takes effect at once in every open window
// (captions, what a screen reader hears, the texts the pages set), it is kept in the settings;
// the game's own names stay as they are; a numbered failure keeps its number in every language.

#include "platform/failure.h"
#include "tests/ui/ui_fixture.h"
#include "ui/failure_text.h"
#include "ui/language.h"
#include "ui/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace gw::uitest {
namespace {

class LanguageTest : public UiTest {
  protected:
    void TearDown() override {
        UiTest::TearDown();
        gw::ui::setLanguage(QStringLiteral("en"));
    }

    // Chooses `code` on the INFO tab as a player does: the drop-down's entry, activated.
    void choose(const QString& code) {
        QComboBox& list = mainWindow().dropDown(mw::kLanguageList);
        const int row = list.findData(code);
        ASSERT_GE(row, 0) << code.toStdString();
        list.setCurrentIndex(row);
        emit list.activated(row);
        QCoreApplication::processEvents(); // the change reaches every window as an event
    }
};

TEST_F(LanguageTest, TheInfoTabOffersEachLanguageInItsOwnWords) {
    start();
    QComboBox& list = mainWindow().dropDown(mw::kLanguageList);
    QStringList names;
    for (int i = 0; i < list.count(); ++i) {
        names << list.itemText(i);
    }
    EXPECT_EQ(names, QStringList({"English", "Français", "Deutsch", "Español", "Italiano"}));
    EXPECT_EQ(list.currentData().toString(), "en");
    EXPECT_EQ(mainWindow().accessibleName(mw::kLanguageList), "Language");
}

TEST_F(LanguageTest, AChoiceTakesEffectAtOnceInEveryOpenWindowAndIsKept) {
    QTemporaryDir settingsDir;
    ASSERT_TRUE(settingsDir.isValid());
    context().setSettings(
        std::make_unique<QSettings>(settingsDir.filePath("gridwerk.ini"), QSettings::IniFormat));
    start();
    WindowDriver chooser = chooserWindow(); // an open window besides the main one
    choose("de");

    EXPECT_EQ(mainWindow().button(mw::kNewCarButton).text(), "NEUER WAGEN");
    EXPECT_EQ(mainWindow().label(mw::kLanguageLabel).text(), "Sprache");
    EXPECT_EQ(mainWindow().tabs(mw::kTabs).tabText(0), "  WAGEN  ");
    EXPECT_EQ(chooser.button(ch::kCancelButton).text(), "&ABBRECHEN");
    // What a screen reader hears follows: a drop-down named by its label, a tooltip.
    EXPECT_EQ(mainWindow().accessibleName(mw::kLanguageList), "Sprache");
    EXPECT_EQ(mainWindow().accessibleName(mw::kRedList), "Rot");
    EXPECT_EQ(mainWindow().button(mw::kBackupsButton).toolTip(),
              "Die Dateien des Spiels, wie sie vor der ersten Änderung durch den Editor waren");
    // A caption the page made from a game's name: the words change, the name does not.
    EXPECT_TRUE(mainWindow().button(mw::kInsertCarButton).text().startsWith("EINFÜGEN - "))
        << mainWindow().button(mw::kInsertCarButton).text().toStdString();
    // The game's own names stay as the game has them.
    QListWidget& teams = mainWindow().list(mw::kTeamList);
    EXPECT_EQ(teams.item(2)->text(), "FERRARI");
    EXPECT_EQ(context().settings()->value("language").toString(), "de");

    // And back: every caption as it was.
    choose("en");
    EXPECT_EQ(mainWindow().button(mw::kNewCarButton).text(), "NEW CAR");
    EXPECT_EQ(mainWindow().tabs(mw::kTabs).tabText(0), "  CARS  ");
    EXPECT_EQ(chooser.button(ch::kCancelButton).text(), "&CANCEL");
    EXPECT_EQ(mainWindow().accessibleName(mw::kRedList), "Red");
    EXPECT_TRUE(mainWindow().button(mw::kInsertCarButton).text().startsWith("INSERT - "));
    EXPECT_EQ(context().settings()->value("language").toString(), "en");
}

TEST_F(LanguageTest, TheTextsThePagesMadeFollowTooWithTheGamesNamesKept) {
    start();
    QListWidget& sounds = mainWindow().list(mw::kSoundList);
    sounds.setCurrentRow(25);
    sounds.item(25)->setSelected(true);
    const QString sound = sounds.item(25)->text();
    ASSERT_TRUE(mainWindow().label(mw::kWaveInfoLabel).text().startsWith("Wave: "));
    choose("fr");
    EXPECT_TRUE(mainWindow().label(mw::kWaveInfoLabel).text().startsWith("Son : "))
        << mainWindow().label(mw::kWaveInfoLabel).text().toStdString();
    EXPECT_EQ(mainWindow().button(mw::kPlayButton).text(), "JOUER - " + sound);
    EXPECT_EQ(mainWindow().button(mw::kReplaceButton).text(), "REMPLACER - " + sound);
    EXPECT_EQ(sounds.item(25)->text(), sound);
    choose("it");
    EXPECT_EQ(mainWindow().button(mw::kPlayButton).text(), "RIPRODUCI - " + sound);
}

TEST(Language, TheSavedChoiceComesBeforeTheSystemsAndUnknownCodesAreRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings settings(dir.filePath("gridwerk.ini"), QSettings::IniFormat);
    EXPECT_EQ(gw::ui::savedLanguage(settings), gw::ui::systemLanguage());
    gw::ui::saveLanguage(settings, "it");
    EXPECT_EQ(gw::ui::savedLanguage(settings), "it");
    settings.setValue("language", "xx"); // a settings file written by hand
    EXPECT_EQ(gw::ui::savedLanguage(settings), gw::ui::systemLanguage());

    const struct {
        const char* given;
        const char* known;
    } cases[] = {{"de", "de"},    {"de_DE", "de"}, {"fr-CA", "fr"}, {"ES", "es"},
                 {"en_GB", "en"}, {"xx", ""},      {"", ""},        {"pt_BR", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(gw::ui::knownLanguage(c.given), c.known) << c.given;
    }
    EXPECT_FALSE(gw::ui::setLanguage("pt"));
    EXPECT_EQ(gw::ui::currentLanguage(), "en");
}

TEST(Language, AFailureKeepsItsNumberAndParticularsInEveryLanguage) {
    const gw::Failure notFound(gw::err::FileNotFound,
                               "File not found (could not open C:\\F1RS\\car1.bmp)",
                               "C:\\F1RS\\car1.bmp");
    const gw::Failure picture(gw::err::InvalidPicture, "car1.png is not a PNG picture");
    // English: the core's report exactly.
    ASSERT_TRUE(gw::ui::setLanguage("en"));
    EXPECT_EQ(gw::ui::failureReport(notFound).toStdString(), gw::errorReport(notFound));
    EXPECT_EQ(gw::ui::failureReport(picture).toStdString(), gw::errorReport(picture));

    const struct {
        const char* language;
        const char* notFound;
        const char* picture;
    } cases[] = {
        {"fr", "Erreur  53 - Fichier introuvable (could not open C:\\F1RS\\car1.bmp)",
         "Erreur  481 - Image incorrecte: car1.png is not a PNG picture"},
        {"de", "Fehler  53 - Datei nicht gefunden (could not open C:\\F1RS\\car1.bmp)",
         "Fehler  481 - Ungültiges Bild: car1.png is not a PNG picture"},
        {"es", "Error  53 - No se encontró el archivo (could not open C:\\F1RS\\car1.bmp)",
         "Error  481 - Imagen no válida: car1.png is not a PNG picture"},
        {"it", "Errore  53 - File non trovato (could not open C:\\F1RS\\car1.bmp)",
         "Errore  481 - Immagine non valida: car1.png is not a PNG picture"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(gw::ui::setLanguage(c.language));
        EXPECT_EQ(gw::ui::failureReport(notFound), QString::fromUtf8(c.notFound)) << c.language;
        EXPECT_EQ(gw::ui::failureReport(picture), QString::fromUtf8(c.picture)) << c.language;
    }
    ASSERT_TRUE(gw::ui::setLanguage("en"));
}

TEST(Language, AMessageBoxSpeaksTheLanguageOnItsButtons) {
    ASSERT_TRUE(gw::ui::setLanguage("de"));
    // The real box, not a recorded one: it is looked at once it is shown, then answered No.
    const gw::ui::MessageHook recorded = gw::ui::setMessageHook({});
    QStringList buttons;
    QTimer::singleShot(0, [&buttons] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) {
            buttons << b->text();
        }
        box->button(QMessageBox::No)->click();
    });
    const bool yes = gw::ui::askYesNo(nullptr, "Weiter?");
    gw::ui::setMessageHook(recorded);
    ASSERT_TRUE(gw::ui::setLanguage("en"));
    EXPECT_FALSE(yes);
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"&Ja", "&Nein"}));
}

} // namespace
} // namespace gw::uitest
