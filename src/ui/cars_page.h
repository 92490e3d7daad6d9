#pragma once
// The CARS tab: the selected team's car picture and the team list, NEW and SAVE of the picture
// through the chooser, the car tool's INSERT, INSERT ALL and EXTRACT ALL with the insert
// options, the car sets, the game's sound options, and the focus holder every tab's actions
// leave the keyboard focus with.

#include "platform/failure.h"
#include "ui/chooser_request.h"
#include "ui/conversion_choices.h"

#include <QWidget>
#include <filesystem>
#include <optional>

class QListWidget;
class QPushButton;

namespace gw::ui {

class EditorContext;
class InsertOptionsBox;
class PaintingKit;
class PictureBox;
class RowActivation;
class SoundOptionsBox;

class CarsPage : public QWidget {
    Q_OBJECT
  public:
    /// `parent` gives the page its font before the controls are built.
    CarsPage(EditorContext& context, ChooserAccess chooser, QWidget* parent);
    ~CarsPage() override;

    /// cmdDummy: takes the keyboard focus after an action, on every tab.
    QPushButton& focusHolder() { return *focusHolder_; }

    /// At start-up (the "fill the lists" step of MainWindow::load): the twelve teams, none
    /// selected.
    void fillTeamList();
    /// At start-up ("fill the lists"): the insert options' lists.
    void fillInsertOptions();
    /// The Insert Options' transparent colour and depth limit, which the editor's own
    /// conversion of a new car, track or sky picture uses too.
    PaletteChoice paletteChoice() const;
    /// The game's sound options (the start-up's "fill the lists" and "read the sound options").
    SoundOptionsBox& soundOptions() { return *soundOptions_; }

    /// SelectTeam: TeamIndex, CarFile, the picture, the INSERT caption, in that order.
    /// Throws the picture's gw::Failure; the caption then stays. Nothing selected: nothing.
    void selectTeam();

    /// Selects a team row from code, running SelectTeam exactly once (also when the row is
    /// selected already). Throws the failure of SelectTeam, for callers with a message of
    /// their own.
    void selectTeamRow(int row);

  private:
    void buildControls();
    void setTabOrder();
    /// `startWith`: a file to open the chooser on (a picture dropped on the car).
    void openCarChooser(ChooserMode mode, const QString& captionStart,
                        const std::filesystem::path& startWith = {});
    void buildPaintingKit();
    void showTeamFailure(const gw::Failure& f);
    void convertAndInsertShownCar();

    void onTeamRowActivated();
    void onNewCarClicked();
    void onSaveCarClicked();
    void onInsertCarClicked();
    void onInsertAllCarsClicked();
    void onExtractAllCarsClicked();
    void onNewCarSetClicked();
    void onSaveCarSetClicked();
    void onInsertSoundOptionsClicked();

    EditorContext& ctx_;
    ChooserAccess chooser_;
    PictureBox* carPicture_ = nullptr;
    QListWidget* teamList_ = nullptr;
    QPushButton* newCarButton_ = nullptr;
    QPushButton* saveCarButton_ = nullptr;
    InsertOptionsBox* insertOptions_ = nullptr;
    SoundOptionsBox* soundOptions_ = nullptr;
    QPushButton* extractAllCarsButton_ = nullptr;
    QPushButton* insertAllCarsButton_ = nullptr;
    QPushButton* insertCarButton_ = nullptr;
    QPushButton* newCarSetButton_ = nullptr;
    QPushButton* saveCarSetButton_ = nullptr;
    QPushButton* insertSoundOptionsButton_ = nullptr;
    QPushButton* focusHolder_ = nullptr;
    RowActivation* teamRows_ = nullptr;
    PaintingKit* painting_ = nullptr;
    int teamCallers_ = 0; ///< >0: a caller with its own message is selecting a row
    std::optional<gw::Failure> teamFailure_;
};

} // namespace gw::ui
