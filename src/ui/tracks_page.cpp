/*
 * Runs the circuit tab: the selected list row decides which track and sky pictures are shown and
 * which circuit the track tool works on. selectCircuit is the hub: it stores the choice in the
 * editor state, loads both pictures and sets the INSERT and EXTRACT captions, and the choosers and
 * the single extraction call it again to refresh the page. The painting kit reaches the same
 * handlers through callbacks. The tool actions share one pattern: focus to the focus holder, a
 * ButtonBusy around the core call, and reportToolFailure for a gw::Failure.
 */
#include "ui/tracks_page.h"

#include "backup/backup_store.h"
#include "install/circuit_table.h"
#include "platform/failure.h"
#include "state/game_paths.h"
#include "tools/tool_output_check.h"
#include "tracks/track_tool_steps.h"
#include "ui/button_busy.h"
#include "ui/chooser_procedures.h"
#include "ui/control_factory.h"
#include "ui/design_font.h"
#include "ui/editor_context.h"
#include "ui/failure_text.h"
#include "ui/file_chooser.h"
#include "ui/message_box.h"
#include "ui/painting_kit.h"
#include "ui/picture_box.h"
#include "ui/picture_viewport.h"
#include "ui/qt_text.h"
#include "ui/row_activation.h"
#include "ui/tab_order.h"
#include "ui/widget_colours.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace gw::ui {

namespace {

namespace mw = names::main_window;

// The places of the design, in twips, each in its parent's coordinates: the frame in the
// tab, the buttons and the list in the frame.
constexpr struct {
    TwipsRect picturesFrame{60, 30, 8880, 5400};
    // In the pictures' frame, as are the viewports' and the watch bar's places below.
    struct {
        // The seven buttons step by 390 twips, 330 high with 60 between them: 150, 540, 930 and on
        // to 2490. The last ends at 2820, 120 above the list.
        TwipsRect newTrack{5850, 150, 2940, 330};
        TwipsRect saveTrack{5850, 540, 2940, 330};
        TwipsRect newSky{5850, 930, 2940, 330};
        TwipsRect saveSky{5850, 1320, 2940, 330};
        TwipsRect insertTrack{5850, 1710, 2940, 330};
        TwipsRect extractTrack{5850, 2100, 2940, 330};
        TwipsRect extractAllTracks{5850, 2490, 2940, 330};
        // Ends at 2940 + 2355 = 5295, level with the two viewports (150 + 5145). The shorter form
        // ends at 4320, just above the watch bar's first line at 4350.
        TwipsRect circuitList{5850, 2940, 2940, 2355};
        // While a picture file is watched the list is shorter, with the watch bar below it.
        TwipsRect circuitListWatching{5850, 2940, 2940, 1380};
    } inPicturesFrame;
} kLayout;

// The three places run from 4350 to 4590, 4620 to 4890 and 4950 to 5280, all within the strip the
// shortened list gives up. Moving them means adjusting circuitListWatching as well.
const WatchBarDesign kWatchBar{mw::kTrackWatchLabel,         mw::kTrackInsertOnSaveBox,
                               mw::kTrackStopWatchingButton, {5850, 4350, 2940, 240},
                               {5850, 4620, 2940, 270},      {5850, 4950, 2940, 330}};

// The viewport spans 90 to 4275 across; the sky's spans 4380 to 5745 and the buttons start at
// 5850, which leaves 105 twips between the columns.
const PictureViewport::Design kTrackView{mw::kTrackViewport,
                                         mw::kTrackPicture,
                                         mw::kTrackScrollBar,
                                         QT_TRANSLATE_NOOP("PictureViewport", "Track picture"),
                                         {90, 150, 4185, 5145},
                                         3847,
                                         5190,
                                         true,
                                         240,
                                         5100,
                                         60,
                                         200,
                                         2.46};

const PictureViewport::Design kSkyView{mw::kSkyViewport,
                                       mw::kSkyPicture,
                                       mw::kSkyScrollBar,
                                       QT_TRANSLATE_NOOP("PictureViewport", "Sky picture"),
                                       {4380, 150, 1365, 5145},
                                       1020,
                                       4920,
                                       false,
                                       285,
                                       5100,
                                       60,
                                       90,
                                       6.5};

constexpr gw::Rgb kButtonFace{192, 192, 192};

// Shared by INSERT and the single EXTRACT, which need a row; EXTRACT ALL works without one.
const char* const kNoCircuit =
    QT_TRANSLATE_NOOP("TracksPage", "No circuit selected. Select a circuit in the list first");

} // namespace

TracksPage::TracksPage(EditorContext& context, ChooserAccess chooser, PaletteAccess palette,
                       QWidget& focusHolder, QWidget* parent)
    : QWidget(parent), ctx_(context), chooser_(std::move(chooser)), palette_(std::move(palette)),
      focusHolder_(focusHolder) {
    named(this, mw::kTracksTab);
    // The order matters: the painting kit needs the frame and both pictures, the tab order asks
    // the kit for its controls, and the row activation needs the list.
    buildControls();
    buildPaintingKit();
    setTabOrder();
    circuitRows_ = new RowActivation(circuitList_, [this] { onCircuitRowActivated(); });
    connect(newTrackButton_, &QPushButton::clicked, this, &TracksPage::onNewTrackClicked);
    connect(saveTrackButton_, &QPushButton::clicked, this, &TracksPage::onSaveTrackClicked);
    connect(newSkyButton_, &QPushButton::clicked, this, &TracksPage::onNewSkyClicked);
    connect(saveSkyButton_, &QPushButton::clicked, this, &TracksPage::onSaveSkyClicked);
    connect(insertTrackButton_, &QPushButton::clicked, this, &TracksPage::onInsertTrackClicked);
    connect(extractTrackButton_, &QPushButton::clicked, this, &TracksPage::onExtractTrackClicked);
    connect(extractAllTracksButton_, &QPushButton::clicked, this,
            &TracksPage::onExtractAllTracksClicked);
}

void TracksPage::buildControls() {
    picturesFrame_ = makeFrame(this, mw::kPicturesFrame, kLayout.picturesFrame);
    picturesFrame_->setAccessibleName(followText(
        picturesFrame_, "TracksPage", QT_TRANSLATE_NOOP("TracksPage", "Track and sky pictures")));
    trackView_ = new PictureViewport(picturesFrame_, kTrackView);
    skyView_ = new PictureViewport(picturesFrame_, kSkyView);

    newTrackButton_ =
        makeButton(picturesFrame_, mw::kNewTrackButton, kLayout.inPicturesFrame.newTrack);
    saveTrackButton_ =
        makeButton(picturesFrame_, mw::kSaveTrackButton, kLayout.inPicturesFrame.saveTrack);
    newSkyButton_ = makeButton(picturesFrame_, mw::kNewSkyButton, kLayout.inPicturesFrame.newSky);
    saveSkyButton_ =
        makeButton(picturesFrame_, mw::kSaveSkyButton, kLayout.inPicturesFrame.saveSky);
    insertTrackButton_ =
        makeButton(picturesFrame_, mw::kInsertTrackButton, kLayout.inPicturesFrame.insertTrack);
    extractTrackButton_ =
        makeButton(picturesFrame_, mw::kExtractTrackButton, kLayout.inPicturesFrame.extractTrack);
    extractAllTracksButton_ = makeButton(picturesFrame_, mw::kExtractAllTracksButton,
                                         kLayout.inPicturesFrame.extractAllTracks);
    extractAllTracksButton_->setToolTip(
        followText(extractAllTracksButton_, "TracksPage",
                   QT_TRANSLATE_NOOP("TracksPage", "Extracting all tracks may take up to 3 mins")));
    for (QPushButton* b : {insertTrackButton_, extractTrackButton_, extractAllTracksButton_}) {
        setButtonFace(b, kButtonFace); // the tool buttons flash while the tool works
    }

    circuitList_ = makeList(picturesFrame_, mw::kCircuitList, tr("Circuits"));
    // Qt may then measure one item and use its size for the rest, which holds as long as the rows
    // share one font and one line height.
    circuitList_->setUniformItemSizes(true);
    QFont small = designFont("Small Fonts");
    small.setPointSize(6);
    circuitList_->setFont(small);
    setListColours(circuitList_, QColor(0, 255, 0), Qt::black, QColor(0, 0, 128));
    place(circuitList_, kLayout.inPicturesFrame.circuitList);
}

void TracksPage::setTabOrder() {
    // Reading order: the two pictures (for their context menus) and their scroll bars, the
    // buttons top to bottom, the list, and the watch bar, shown only while a file is watched.
    std::vector<QWidget*> order = {
        &trackView_->picture(), &skyView_->picture(),    &trackView_->scrollBar(),
        &skyView_->scrollBar(), newTrackButton_,         saveTrackButton_,
        newSkyButton_,          saveSkyButton_,          insertTrackButton_,
        extractTrackButton_,    extractAllTracksButton_, circuitList_};
    // The kit may name the two pictures among its own controls. They already head the order, and
    // chaining one a second time would pull it from the front to the end.
    for (QWidget* w : painting_->focusOrder()) {
        if (w != &trackView_->picture() && w != &skyView_->picture()) {
            order.push_back(w);
        }
    }
    chainTabOrder(order);
}

void TracksPage::setScrollBounds() {
    trackView_->setScrollBound();
    skyView_->setScrollBound();
}

// Rows follow the circuit table's order, and later code turns a row straight into a circuit, so
// the list must not be sorted or filtered. A second call would append the names again.
void TracksPage::fillCircuitList() {
    circuitList_->addItems(qsList(gw::CircuitTable::texts()));
}

void TracksPage::selectCircuitRow(int row) {
    circuitRows_->select(row);
}

void TracksPage::onCircuitRowActivated() {
    selectCircuit();
}

// Brings state, pictures and captions in line with the current row. It is also called without a
// new selection, to reload pictures whose files may have changed. With no row selected it leaves
// everything as it was.
void TracksPage::selectCircuit() {
    gw::EditorState& st = ctx_.state();
    const int row = circuitList_->currentRow();
    if (row < 0) {
        return;
    }
    // The captions take the first two characters of the row's text, so the table's texts have to
    // begin with the number.
    const QString number = circuitList_->item(row)->text().left(2);
    PictureBox& track = trackView_->picture();
    PictureBox& sky = skyView_->picture();
    try {
        const int circuit = gw::CircuitTable::circuitNumber(row);
        // The state changes before the pictures are loaded. If a load then throws, the circuit
        // stays selected although the page shows no pictures, and the single extraction can still
        // be run for it.
        st.selectCircuit(circuit, gw::trackFileName(circuit), gw::skyFileName(circuit));
        const std::string& circuits = st.gamePaths().CircuitsDir;
        // Both loads come before the captions, so a number appears on INSERT only once both
        // pictures are there. If the sky fails after the track has loaded, the handler clears the
        // track again.
        track.load(ctx_.paths().file(gw::circuitPicturePath(circuits, st.selection().TrackFile)));
        sky.load(ctx_.paths().file(gw::circuitPicturePath(circuits, st.selection().SkyFile)));
        setPrefixedCaption(insertTrackButton_, "TracksPage",
                           QT_TRANSLATE_NOOP("TracksPage", "INSERT - "), number);
        setPrefixedCaption(extractTrackButton_, "TracksPage",
                           QT_TRANSLATE_NOOP("TracksPage", "EXTRACT - "), number);
    } catch (const gw::Failure&) {
        // A circuit counts as usable only with both pictures; no message.
        track.clear();
        sky.clear();
        setPrefixedCaption(insertTrackButton_, "TracksPage",
                           QT_TRANSLATE_NOOP("TracksPage", "INSERT - N/A"), QString());
        // EXTRACT keeps its number even here, since extracting does not depend on the pictures
        // being shown; INSERT turns to N/A.
        setPrefixedCaption(extractTrackButton_, "TracksPage",
                           QT_TRANSLATE_NOOP("TracksPage", "EXTRACT - "), number);
    }
}

// The one way to the chooser for the four picture buttons and the painting kit. The slot picks the
// picture box handed to the request, and startWith carries a file that the kit already has.
void TracksPage::openCircuitChooser(ChooserMode mode, const QString& caption, gw::ImageSlot slot,
                                    const std::filesystem::path& startWith) {
    PictureBox& shown = slot == gw::ImageSlot::Track ? trackView_->picture() : skyView_->picture();
    // An empty palette_ cannot be called, so a default PaletteChoice stands in for it.
    ChooserRequest request =
        pictureRequest(mode, slot, caption, ctx_, &shown, palette_ ? palette_() : PaletteChoice{});
    request.startWith = startWith;
    chooser_().open(std::move(request));
    // Reloads both pictures from the selected circuit's files, so the page shows what is stored
    // there now; without a selected row they stay as they are.
    selectCircuit();
    focusHolder_.setFocus();
}

// The painter's kit on the track and sky pictures: their menu, the watched file, drops.
void TracksPage::buildPaintingKit() {
    PaintingHost host;
    // The kit counts circuits from 1 and the list from 0: row 4 is reported as 5, and
    // showNumber(5) selects row 4 again. No selection is reported as -1, which cannot be taken for
    // a circuit.
    host.shownNumber = [this] {
        const int row = circuitList_->currentRow();
        return row < 0 ? -1 : row + 1;
    };
    host.showNumber = [this](int circuit) { selectCircuitRow(circuit - 1); };
    // The slot is ignored because an insertion works on a circuit row, not on one picture. Going
    // through the button's handler gives the kit the same checks and messages as a click.
    host.insert = [this](gw::ImageSlot) { onInsertTrackClicked(); };
    host.openChooserOn = [this](gw::ImageSlot slot, const std::filesystem::path& file) {
        openCircuitChooser(ChooserMode::OpenPicture,
                           slot == gw::ImageSlot::Track ? tr("Select Replacement TRACK bitmap")
                                                        : tr("Select Replacement SKY bitmap"),
                           slot, file);
    };
    host.palette = [this] { return palette_ ? palette_() : PaletteChoice{}; };
    painting_ =
        new PaintingKit(picturesFrame_, ctx_, chooser_, std::move(host),
                        {{gw::ImageSlot::Track, &trackView_->picture(), tr("track picture")},
                         {gw::ImageSlot::Sky, &skyView_->picture(), tr("sky picture")}},
                        kWatchBar);
    // Swaps only the list's place, between 2355 and 1380 twips high; the rows and the selection
    // stay.
    connect(painting_, &PaintingKit::watchingChanged, this, [this](bool watching) {
        place(circuitList_, watching ? kLayout.inPicturesFrame.circuitListWatching
                                     : kLayout.inPicturesFrame.circuitList);
    });
}

void TracksPage::onNewTrackClicked() {
    openCircuitChooser(ChooserMode::OpenPicture, tr("Select Replacement TRACK bitmap"),
                       gw::ImageSlot::Track);
}

void TracksPage::onSaveTrackClicked() {
    openCircuitChooser(ChooserMode::SavePicture, tr("Save Current Track Image"),
                       gw::ImageSlot::Track);
}

void TracksPage::onNewSkyClicked() {
    openCircuitChooser(ChooserMode::OpenPicture, tr("Select Replacement SKY bitmap"),
                       gw::ImageSlot::Sky);
}

void TracksPage::onSaveSkyClicked() {
    openCircuitChooser(ChooserMode::SavePicture, tr("Save Current SKY Image"), gw::ImageSlot::Sky);
}

// One message for a run that failed (f1tradv.exe missing or not startable, stopped by the
// user after the time limit, or done without doing its work), naming the tool and where it
// was looked for; the action stops there.
void TracksPage::reportToolFailure(const gw::Failure& f) {
    // Tested first because this failure does not come from the tool, and a text naming f1tradv.exe
    // would mislead.
    if (dynamic_cast<const gw::BackupNotKept*>(&f) != nullptr) {
        // Nothing was inserted: the backup's message says why and where.
        showMessage(window(), failureReport(f));
        return;
    }
    // The full path of the program, put in for %1 in whichever sentence is chosen.
    const std::string tool = ctx_.state().gamePaths().CircuitsDir + "\\f1tradv.exe";
    // The type is tested before the number, so a ToolDidNothing gets its own sentence whatever
    // number it carries. Anything that is neither that nor DeviceIO is reported as a tool that
    // could not be run.
    const QString what = (dynamic_cast<const gw::ToolDidNothing*>(&f)
                              ? tr("The track tool %1 ran but did not do its work.")
                          : f.number() == gw::err::DeviceIO
                              ? tr("The track tool %1 was stopped before it finished.")
                              : tr("The track tool f1tradv.exe could not be run from %1."))
                             .arg(qs(tool));
    showMessage(window(), what + "\n\n" + failureReport(f));
}

void TracksPage::onInsertTrackClicked() {
    focusHolder_.setFocus();
    // The picture is checked before the row, so with neither present the user is asked for a
    // bitmap first. This also stops INSERT after selectCircuit has cleared the pictures, as the
    // button itself is not disabled there.
    if (!trackView_->picture().hasPicture()) {
        showMessage(window(), tr("No image selected. Open a Track bitmap first"));
        return;
    }
    const int row = circuitList_->currentRow();
    if (row < 0) {
        showMessage(window(), tr(kNoCircuit));
        return;
    }
    // Made after the checks, so a refused click never marks the button busy. It is declared
    // outside the try and so lasts until reportToolFailure has returned.
    ButtonBusy busy(insertTrackButton_);
    try {
        gw::insertTrack(ctx_.runner(), ctx_.state(), row, &busy);
    } catch (const gw::Failure& f) {
        reportToolFailure(f);
        return;
    }
    // Reached only on success; after a refusal or a failure the focus stays with the focus holder.
    circuitList_->setFocus();
}

void TracksPage::onExtractTrackClicked() {
    focusHolder_.setFocus();
    extractTracks();
}

// Needs a selected row but no picture, so it also works for a circuit whose pictures could not be
// loaded.
void TracksPage::extractTracks() {
    if (circuitList_->currentRow() < 0) {
        showMessage(window(), tr(kNoCircuit));
        return;
    }
    ButtonBusy busy(extractTrackButton_);
    try {
        gw::extractTrack(ctx_.runner(), ctx_.state(), circuitList_->currentRow(), &busy);
    } catch (const gw::Failure& f) {
        reportToolFailure(f);
        return;
    }
    // The extraction may have written new picture files. Selecting again loads them and turns an
    // INSERT - N/A caption back into the number if both load.
    selectCircuit();
}

void TracksPage::onExtractAllTracksClicked() {
    focusHolder_.setFocus();
    ButtonBusy busy(extractAllTracksButton_);
    try {
        // The callback receives a list row, not a circuit number, so nothing is subtracted as in
        // showNumber. It moves the selection to the rows the run reports, and a failure leaves the
        // last one selected.
        gw::extractAllTracks(ctx_.runner(), ctx_.state(), &busy,
                             [this](int row) { selectCircuitRow(row); });
    } catch (const gw::Failure& f) {
        reportToolFailure(f);
        return;
    }
    circuitList_->setFocus();
}

} // namespace gw::ui
