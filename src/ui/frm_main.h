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

    // ---- public procedures ----
    void GetLocation();
    /// TeamIndex, CarFile, the picture, the INSERT caption, in that order. Throws the
    /// picture's gw::Failure; the caption then stays.
    void SelectTeam();
    /// Reads the game's sound options into cboFade, cboVolCar, cboMusic; a failure shows a
    /// message and leaves the lists without selection.
    void ReadSoundOptions();

    /// Start-up step 6's sound lists (frm_main_sound.cpp): lstSounds, cboSndUsed, cboSndRate,
    /// cboSndChan, cboSndReso, in that order, each without a selection.
    void fillSoundLists();

    /// Selects a row of LstTeams from code (running SelectTeam exactly once, also when the
    /// row is already selected). Throws the failure of SelectTeam, for callers that show a
    /// message of their own.
    void selectTeamRow(int row);

    // ---- CARS tab ----
    gw::ui::PictureBox* picCar = nullptr;
    QListWidget* LstTeams = nullptr;
    QPushButton* Command1 = nullptr; ///< NEW CAR
    QPushButton* Command4 = nullptr; ///< SAVE CAR
    QGroupBox* Frame1 = nullptr;     ///< Insert Options
    QCheckBox* optConvert = nullptr;
    QLabel* lblTransparent = nullptr;
    QLabel* lblRed = nullptr;
    QLabel* lblGreen = nullptr;
    QLabel* lblBlue = nullptr;
    QLabel* lblDepth = nullptr;
    QComboBox* cboRed = nullptr;
    QComboBox* cboGrn = nullptr;
    QComboBox* cboBlu = nullptr;
    QComboBox* cboDepth = nullptr;
    QPushButton* cmdExtract = nullptr;   ///< EXTRACT ALL (cars)
    QPushButton* cmdInsertAll = nullptr; ///< INSERT ALL
    QPushButton* Command2 = nullptr;     ///< INSERT (car)
    QPushButton* cmdNewCarset = nullptr;
    QPushButton* cmdSaveCarset = nullptr;
    QGroupBox* Frame2 = nullptr; ///< Current Sound Options
    QComboBox* cboFade = nullptr;
    QComboBox* cboVolCar = nullptr;
    QComboBox* cboMusic = nullptr;
    QLabel* lblFade = nullptr;
    QLabel* lblVolCar = nullptr;
    QLabel* lblMusic = nullptr;
    QPushButton* Command3 = nullptr; ///< INSERT SOUND OPTIONS
    QPushButton* cmdDummy = nullptr; ///< takes the focus after an action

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
    gw::ui::TracksPage* tracks_ = nullptr;

    /// The multimedia control: plays waves by path.
    std::unique_ptr<gw::ui::WavePlayer> MMControl1;

    // ---- handlers ----
    void LstTeams_Click();
    void Command1_Click();      // NEW CAR (frm_main_pictures.cpp)
    void Command4_Click();      // SAVE CAR (frm_main_pictures.cpp)
    void Command2_Click();      // INSERT car (frm_main_cars_tools.cpp)
    void cmdExtract_Click();    // EXTRACT ALL cars (frm_main_cars_tools.cpp)
    void cmdInsertAll_Click();  // INSERT ALL cars (frm_main_cars_tools.cpp)
    void cmdNewCarset_Click();  // (frm_main_cars_tools.cpp)
    void cmdSaveCarset_Click(); // (frm_main_cars_tools.cpp)
    void optConvert_Click() {}  // ticking the box does nothing by itself
    void Command3_Click();      // INSERT SOUND OPTIONS

    /// Enables NEW/SAVE CAR, TRACK and SKY once they work (frm_main_pictures.cpp).
    void setupPictureButtons();
    /// Enables the car tool buttons and carset buttons once they work (frm_main_cars_tools.cpp).
    void setupCarsTools();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildWindow();
    void buildCarsTab(QWidget* page);
    void buildHelpTab(QWidget* page);
    void buildInfoTab(QWidget* page);
    void setTabOrders();
    void connectHandlers();
    void fillStartupLists();
    void reportStartupFailure(const gw::Failure& f, bool caught);
    void showTeamFailure(const gw::Failure& f);

    gw::ui::EditorContext& ctx_;
    QPointer<gw::ui::FileChooser> chooser_;
    QPointer<QWidget> splash_;
    bool startedOk_ = false;
    int teamCallerDepth_ = 0; ///< >0: a caller with its own message selects LstTeams rows
    std::optional<gw::Failure> teamFailure_;
    bool teamSelectRan_ = false;
};
