#pragma once
// The main window: five tabs (cars, tracks, sound, help, info). Every control is a public
// member whose name is also its objectName; handlers are named after control and event.
// The work inside the handlers is the core's; the handlers read controls and show results.

#include "platform/failure.h"
#include "ui/picture_box.h"
#include "ui/wave_player.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTabWidget;
namespace gw::ui {
class EditorContext;
class CarsPage;
class FileChooser;
class TracksPage;
} // namespace gw::ui

class frmMain : public QWidget {
    Q_OBJECT
  public:
    explicit frmMain(gw::ui::EditorContext& context, QWidget* parent = nullptr);
    ~frmMain() override;

    /// The context the window works in (state, paths, tool runner).
    gw::ui::EditorContext& context() { return ctx_; }

    /// The file chooser, created at its first use and again after its close box discarded it.
    gw::ui::FileChooser& chooser();
    /// The chooser if it exists now (no creation).
    gw::ui::FileChooser* existingChooser() const;

    // ---- start-up and end ----
    /// Start-up steps 2 to 16. Failures before step 12 are reported with their number and
    /// description, from step 12 with the long start-up message; either way the window stays
    /// hidden and startedOk() is false.
    void Form_Load();
    /// Closes the chooser and the splash window; nothing is saved.
    void Form_Unload();
    bool startedOk() const { return startedOk_; }
    /// The splash window that step 16 closes (set by the splash before Form_Load).
    void setSplash(QWidget* splash) { splash_ = splash; }

    void GetLocation();

    /// The tabs that others reach.
    gw::ui::CarsPage& cars() const { return *cars_; }
    gw::ui::TracksPage& tracks() const { return *tracks_; }

    /// Start-up step 6's sound lists (frm_main_sound.cpp): lstSounds, cboSndUsed, cboSndRate,
    /// cboSndChan, cboSndReso, in that order, each without a selection.
    void fillSoundLists();

    // SOUND tab
    // (the page is built by buildSoundTab in frm_main_sound_layout.cpp, the handlers live in
    // frm_main_sound.cpp and the chooser's ReplaceSound in frm_files_sound.cpp)
    QLabel* lblBankSounds = nullptr; ///< "Bank 0 Sounds"
    QListWidget* lstSounds = nullptr;
    QLabel* lblSettings = nullptr; ///< "Settings"
    QGroupBox* Frame6 = nullptr;
    QLineEdit* txtSndSize = nullptr;
    QLineEdit* txtSndStart = nullptr;
    QLineEdit* txtSndEnd = nullptr;
    QLineEdit* txtSndLooped = nullptr;
    QLineEdit* txtSndVol = nullptr;
    QComboBox* cboSndUsed = nullptr;
    QComboBox* cboSndRate = nullptr;
    QComboBox* cboSndChan = nullptr;
    QComboBox* cboSndReso = nullptr;
    QLineEdit* txtSndSizeA = nullptr;
    QPushButton* cmdSndInsert = nullptr;
    QPushButton* cmdReplace = nullptr;
    QPushButton* cmdSndPlay = nullptr;
    QGroupBox* Frame7 = nullptr;
    QCheckBox* chkAutoInsert = nullptr;
    QGroupBox* Frame8 = nullptr;
    QLabel* lblSoundNote = nullptr;
    void buildSoundTab(QWidget* page);
    void ReadSoundRecord();
    void WriteSoundSettings();
    void lstSounds_Click();
    void cmdSndInsert_Click();
    void cmdReplace_Click();
    void cmdSndPlay_Click();
    /// OPEN of the sound chooser: the chosen wave in place of the selected sound.
    void replaceSound(gw::ui::FileChooser& chooser);
    // end of SOUND tab

    // ---- HELP and INFO tabs ----
    QGroupBox* Frame4 = nullptr;
    QLabel* lblHelp1 = nullptr;
    QLabel* lblHelp2 = nullptr;
    QLabel* lblHelp3 = nullptr;
    QLabel* lblHelp4 = nullptr;
    gw::ui::PictureBox* picInfo = nullptr;
    gw::ui::PictureBox* picBanner = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblThanks = nullptr;

    QTabWidget* SSTab1 = nullptr;
    gw::ui::CarsPage* cars_ = nullptr;
    gw::ui::TracksPage* tracks_ = nullptr;

    /// The multimedia control: plays waves by path.
    std::unique_ptr<gw::ui::WavePlayer> MMControl1;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildWindow();
    void buildHelpTab(QWidget* page);
    void buildInfoTab(QWidget* page);
    void fillStartupLists();
    void reportStartupFailure(const gw::Failure& f, bool caught);

    gw::ui::EditorContext& ctx_;
    QPointer<gw::ui::FileChooser> chooser_;
    QPointer<QWidget> splash_;
    bool startedOk_ = false;
};
