// The gridwerk program itself: its command line, an unattended run that saves the five
// tabs, and the non-zero exit of a start-up that fails.

#include "sample_installation.h"
#include "tests/support/test_support.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Runs the built gridwerk program as a separate process and judges it from outside, by exit code,
// error output and the files it leaves behind. The fixture first has gridwerk-sample fill a
// temporary folder, and the path helpers work out where the game and its Windows directory lie in
// it. Tests may alter that installation before they start the program, since GoogleTest builds a
// new fixture for each test. An exitCode of -1 stands for a run that did not exit normally.
struct ProgramRun {
    int exitCode = -1;
    QString err;
};

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // QProcess::execute gives a negative value when the tool cannot start or crashes, so both
        // fail here as well as a non-zero exit. A fatal failure in SetUp keeps the test body from
        // running.
        ASSERT_EQ(QProcess::execute(
                      QString::fromStdString((gw::test::binDir() / "gridwerk-sample").string()),
                      {QString::fromStdString(temp.path().string())}),
                  0);
    }
    // Runs the program to its end with a controlled environment and collects its error output.
    // Runs within one test share the config folder, so settings saved by one would be seen by the
    // next.
    ProgramRun gridwerk(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("GRIDWERK_WINDOWS_DIR");
        // The language of a machine in C.UTF-8 (English), the player's settings of a folder of
        // the case's own.
        env.insert("LC_ALL", "C.UTF-8");
        // Qt on Unix looks at LANGUAGE before LC_ALL when it picks the user interface languages,
        // so an inherited value would override the line above.
        env.remove("LANGUAGE");
        env.insert("XDG_CONFIG_HOME", QString::fromStdString((temp.path() / "config").string()));
        p.setProcessEnvironment(env);
        p.start(QString::fromStdString((gw::test::binDir() / "gridwerk").string()), args);
        EXPECT_TRUE(p.waitForFinished(120000));
        // A crash becomes -1, which fails a check for 0 or 2 but passes one for non-zero; such
        // tests need the error text too.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromLocal8Bit(p.readAllStandardError())};
    }
    // The options that point the editor at the sample: its Wine prefix, or on Windows, where
    // the sample has the flat layout, its Windows directory.
    QStringList installation() const {
#ifdef _WIN32
        return {"--windows-dir", QString::fromStdString(at().windowsDir.string())};
#else
        return {"--prefix", QString::fromStdString(temp.path().string())};
#endif
    }
    // Only works out paths, from the default options; the sample made in SetUp must have the same
    // layout.
    gw::sample::SampleLocations at() const {
        return gw::sample::sampleLocations(temp.path(), gw::sample::SampleOptions{});
    }
    fs::path game() const {
        return at().gameDir;
    }
    QString shots() const {
        return QString::fromStdString((temp.path() / "shots").string());
    }
    gw::test::TempDir temp{"gw-prog"};
};

TEST_F(ProgramTest, AnUnattendedRunSavesTheFiveTabs) {
    const ProgramRun r = gridwerk(installation() + QStringList{"--screenshot-dir", shots()});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (const char* tab : {"cars", "tracks", "sound", "help", "info", "splash"}) {
        EXPECT_TRUE(fs::exists(temp.path() / "shots" / (std::string("screenshot-") + tab + ".png")))
            << tab;
    }
}

TEST_F(ProgramTest, ADriveMappingReachesTheGame) {
    // Ubi.ini naming the game on drive G:, which --drive maps to the sample's folder.
    gw::test::writeText(at().windowsDir / "ubisoft" / "Ubi.ini",
                        "[F1 Racing Simulation]\r\nDirectory=G:\\F1RS\\\r\n");
    const ProgramRun r = gridwerk(
        installation() + QStringList{"--drive",
                                     "g=" + QString::fromStdString(game().parent_path().string()),
                                     "--screenshot-dir", shots()});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(fs::exists(game() / "f1datab" / "voitures" / "car00.bmp"));
}

TEST_F(ProgramTest, AFailedStartEndsWithANonZeroExit) {
    fs::remove(game() / "f1datab" / "voitures" / "f1rstex.exe");
    const ProgramRun r = gridwerk(installation() + QStringList{"--screenshot-dir", shots()});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains("'f1rstex.zip'  into the mentioned directory53"))
        << r.err.toStdString();
    // The start has to fail before the screenshot folder is made.
    EXPECT_FALSE(fs::exists(temp.path() / "shots"));
}

TEST_F(ProgramTest, TheWindowsSpeakTheLanguageGivenOrTheSystemsAndKeepTheNumbers) {
    // Without this file the start fails with a translated message on the error output, which shows
    // the language in use.
    fs::remove(game() / "f1datab" / "voitures" / "f1rstex.exe");
    // --language, whatever the system's.
    const ProgramRun de = gridwerk(QStringList{"--language", "de"} + installation() +
                                   QStringList{"--screenshot-dir", shots()});
    EXPECT_NE(de.exitCode, 0);
    EXPECT_TRUE(de.err.contains("'f1rstex.zip'  in diesen Ordner53")) << de.err.toStdString();
    // The system's language when none is given or chosen before.
    QProcess p;
    // Set up by hand because gridwerk() forces C.UTF-8 and drops LANGUAGE. The config folder is
    // the German run's, so a language kept from there would show up here.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LC_ALL", "fr_FR.UTF-8");
    env.insert("LANGUAGE", "fr_FR");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((temp.path() / "config").string()));
    p.setProcessEnvironment(env);
    p.start(QString::fromStdString((gw::test::binDir() / "gridwerk").string()),
            installation() + QStringList{"--screenshot-dir", shots()});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString fr = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_TRUE(fr.contains("'f1rstex.zip'  dans ce dossier53")) << fr.toStdString();
}

TEST_F(ProgramTest, AnUnknownLanguageIsRefusedAndTheHelpSaysTheCommandLineStaysEnglish) {
    const ProgramRun r = gridwerk({"--language", "pt"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("unknown language 'pt'")) << r.err.toStdString();
    QProcess help;
    help.start(QString::fromStdString((gw::test::binDir() / "gridwerk").string()), {"--help"});
    ASSERT_TRUE(help.waitForFinished(120000));
    // simplified() turns line breaks and runs of spaces into single spaces, so a sentence wrapped
    // in the help text still matches.
    const QString text = QString::fromLocal8Bit(help.readAllStandardOutput()).simplified();
    EXPECT_TRUE(text.contains("--language <CODE>")) << text.toStdString();
    EXPECT_TRUE(text.contains("The command line itself stays in English.")) << text.toStdString();
}

TEST_F(ProgramTest, ABadDriveOptionIsRefused) {
    // The value has no "letter=folder" form, unlike the "g=..." of the mapping test.
    const ProgramRun r = gridwerk(installation() + QStringList{"--drive", "nonsense"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("Error  5 - ")) << r.err.toStdString();
}

} // namespace
