#pragma once
// The TRACKS tab: the selected circuit's track and sky pictures in their viewports, the
// circuit list, NEW and SAVE of both pictures through the chooser, and the track tool's
// INSERT, EXTRACT and EXTRACT ALL.

#include "ui/chooser_request.h"
#include "ui/conversion_choices.h"

#include <QWidget>
#include <filesystem>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace gw {
class Failure;
}

namespace gw::ui {

class EditorContext;
class PaintingKit;
class PictureViewport;
class RowActivation;

class TracksPage : public QWidget {
    Q_OBJECT
  public:
    /// `focusHolder` takes the keyboard focus after an action (cmdDummy of the cars tab);
    /// `palette` reads the cars tab's Insert Options, with which NEW TRACK and NEW SKY convert.
    TracksPage(EditorContext& context, ChooserAccess chooser, PaletteAccess palette,
               QWidget& focusHolder, QWidget* parent = nullptr);

    /// At start-up (the "scroll bounds" step of MainWindow::load): the scroll bars' bounds.
    void setScrollBounds();
    /// At start-up ("fill the lists"): the sixteen circuits, none selected.
    void fillCircuitList();

    /// Selects a circuit row from code; SelectCircuit runs exactly once.
    void selectCircuitRow(int row);

    /// SelectCircuit: CircuitNumber, TrackFile and SkyFile of the selected row, both pictures,
    /// the INSERT and EXTRACT captions; a circuit without both pictures shows empty boxes and
    /// "INSERT - N/A". Never fails; nothing selected: nothing happens.
    void selectCircuit();

    /// ExtractTracks: the selected circuit's pictures from the game, then SelectCircuit. A
    /// failure is reported; nothing selected is said so.
    void extractTracks();

  private:
    void buildControls();
    void setTabOrder();
    /// `startWith`: a file to open the chooser on (a picture dropped on the track or sky).
    void openCircuitChooser(ChooserMode mode, const QString& caption, gw::ImageSlot slot,
                            const std::filesystem::path& startWith = {});
    void buildPaintingKit();
    void reportToolFailure(const gw::Failure& f);

    void onCircuitRowActivated();
    void onNewTrackClicked();
    void onSaveTrackClicked();
    void onNewSkyClicked();
    void onSaveSkyClicked();
    void onInsertTrackClicked();
    void onExtractTrackClicked();
    void onExtractAllTracksClicked();

    EditorContext& ctx_;
    ChooserAccess chooser_;
    PaletteAccess palette_;
    QWidget& focusHolder_;
    QGroupBox* picturesFrame_ = nullptr;
    PictureViewport* trackView_ = nullptr;
    PictureViewport* skyView_ = nullptr;
    QPushButton* newTrackButton_ = nullptr;
    QPushButton* saveTrackButton_ = nullptr;
    QPushButton* newSkyButton_ = nullptr;
    QPushButton* saveSkyButton_ = nullptr;
    QPushButton* insertTrackButton_ = nullptr;
    QPushButton* extractTrackButton_ = nullptr;
    QPushButton* extractAllTracksButton_ = nullptr;
    QListWidget* circuitList_ = nullptr;
    RowActivation* circuitRows_ = nullptr;
    PaintingKit* painting_ = nullptr;
};

} // namespace gw::ui
