#pragma once
// The main window (frmMain): the five tabs, each a page of its own, composed here; the
// start-up that finds the game, fills every list and extracts the car pictures; the chooser,
// made at its first use; and the end of the run.
//
// To add a page: give it its line in the table of names, build it as a class like the others
// (its controls private, its handlers connected in its constructor), and add it to the tabs in
// the constructor.

#include <QPointer>
#include <QWidget>
#include <filesystem>

class QTabWidget;

namespace gw {
class Failure;
struct RestoreResult;
} // namespace gw

namespace gw::ui {

class BackupsWindow;
class CarsPage;
class EarlyStartup;
class EditorContext;
class FileChooser;
class HelpPage;
class InfoPage;
class ModsWindow;
class SoundPage;
class TracksPage;

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    explicit MainWindow(EditorContext& context, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// Form_Load: the start-up, once the splash is on the screen, in these steps (the other
    /// windows' comments name them so):
    ///  - "find the game": CarDir from Ubi.ini (GetLocation), named on INFO, with the data and
    ///    circuits folders derived from it; the record writes that a crash cut short put back,
    ///    and a mod's change cut short finished backwards;
    ///  - "prepare the player": the wave player that PLAY hands its wave to;
    ///  - "scroll bounds": the bounds of the track and sky pictures' scroll bars;
    ///  - "fill the lists": the teams, the circuits, the sounds and the settings panel's
    ///    entries, the insert options' lists, the sound options' lists, none selected;
    ///  - "read the sound options" (ReadSoundOptions): the game's values selected; its
    ///    failures are reported and the start-up goes on;
    ///  - "extract the cars": every car picture from the game's archive;
    ///  - "first selection": the first team and the first circuit selected;
    ///  - "show": the window shown and the splash closed.
    /// The game is found, the repairs made and the extraction started by `early`, before
    /// this window is built so that the tool runs while the tabs are built; its failure to start or
    /// its result is taken at its own step. A failure of "find the game" or of the steps up to the
    /// lists is reported with its number and description, one from "extract the cars" on with the
    /// long start-up message; either way the window stays hidden and startedOk() is false.
    void load(EarlyStartup& early);
    /// The same, with the early steps taken now.
    void load();
    bool startedOk() const { return startedOk_; }
    /// The splash window that the "show" step closes (set by the splash before load()).
    void setSplash(QWidget* splash) { splash_ = splash; }

    /// The INFO tab names the Wine prefix and the launcher of the tools.
    void showInstallation();

    /// The file chooser, made at its first use (or taken from prepareChooser) and again
    /// after its close box discarded it.
    FileChooser& chooser();
    /// The chooser if it is in use now: one prepared ahead counts only once chooser() has
    /// handed it out (none is made).
    FileChooser* existingChooser();
    /// Builds the chooser ahead, hidden and with no folder read, so that its first opening
    /// only reads the folder, fills the lists and shows it; nothing when one exists.
    void prepareChooser();

    /// The window of the game's kept originals, made at its first opening, read again and
    /// shown (INFO's BACKUPS...).
    BackupsWindow& openBackups();
    /// That window if it exists now (none is made).
    BackupsWindow* existingBackups();

    /// The window of the installed mods, made at its first opening, read again and shown
    /// (INFO's MODS...).
    ModsWindow& openMods();
    /// That window if it exists now (none is made).
    ModsWindow* existingMods() const;

    /// A mod (.gwmod) or a car set (.cst) dropped on the window: its install preview, and the
    /// installation once the player confirms it.
    void installDropped(const std::filesystem::path& file);

    /// The tabs whose operations others use.
    CarsPage& cars() { return *cars_; }
    TracksPage& tracks() { return *tracks_; }
    SoundPage& sound() { return *sound_; }

  protected:
    /// Form_Unload: closes the chooser and the splash window; nothing is saved.
    void closeEvent(QCloseEvent* event) override;
    /// A change of language: the tabs' captions and the names a screen reader hears of them.
    void changeEvent(QEvent* event) override;

  private:
    void nameTabs();
    /// The tabs after a restore: the car, circuit, sound and sound options shown again from
    /// the game's files that were put back.
    void showWhatTheGameHolds(const gw::RestoreResult& restored);
    void fillStartupLists();
    void reportStartupFailure(const gw::Failure& f, bool caught);

    EditorContext& ctx_;
    CarsPage* cars_ = nullptr;
    TracksPage* tracks_ = nullptr;
    SoundPage* sound_ = nullptr;
    QPointer<FileChooser> chooser_;
    QPointer<FileChooser> preparedChooser_; ///< built ahead, not yet handed out
    QPointer<BackupsWindow> backups_;
    QPointer<ModsWindow> mods_;
    InfoPage* info_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QPointer<QWidget> splash_;
    bool startedOk_ = false;
};

} // namespace gw::ui
