/*
 * Builds the cars tab and keeps the team list, the editor state and the picture in step. A row
 * activation reaches onTeamRowActivated, which runs selectTeam; code that selects a row goes
 * through selectTeamRow, which carries a failure past the list's callback and rethrows it to the
 * caller. NEW CAR, SAVE CAR and a file handed over by the painting kit share openCarChooser, which
 * selects the team again afterwards so that the picture is read from its file. The chooser and
 * sound option actions end by giving the focus to focusHolder_.
 */
#include "ui/cars_page.h"

#include "install/team_table.h"
#include "ui/chooser_procedures.h"
#include "ui/control_factory.h"
#include "ui/editor_context.h"
#include "ui/failure_text.h"
#include "ui/file_chooser.h"
#include "ui/fitted_rows.h"
#include "ui/insert_options_box.h"
#include "ui/message_box.h"
#include "ui/painting_kit.h"
#include "ui/picture_box.h"
#include "ui/qt_text.h"
#include "ui/row_activation.h"
#include "ui/sound_options_box.h"
#include "ui/tab_order.h"
#include "ui/widget_colours.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>

namespace gw::ui {

namespace {

namespace mw = names::main_window;

// The places of the design, in twips, all in the tab's coordinates; the two frames keep the
// places of their controls.
constexpr struct {
    // Each place is left, top, width, height, with gaps of 120 twips between neighbours. The
    // picture ends at 120 + 3900 = 4020, so the right column starts at 4140; its rows end at 8880,
    // as in 7290 + 1590 and 6600 + 2280. A width changed here has to be balanced within its row.
    TwipsRect carPicture{120, 120, 3900, 3900};
    TwipsRect teamList{4140, 120, 1320, 2340};
    TwipsRect newCar{5580, 120, 1590, 360};
    TwipsRect saveCar{7290, 120, 1590, 360};
    TwipsRect extractAllCars{4140, 4140, 2280, 390};
    TwipsRect insertAllCars{6600, 4140, 2280, 390};
    TwipsRect insertCar{4140, 4620, 4740, 390};
    TwipsRect newCarSet{120, 4140, 1890, 390};
    TwipsRect saveCarSet{2130, 4140, 1890, 390};
    TwipsRect insertSoundOptions{120, 4620, 3900, 390};
    TwipsRect focusHolder{8640, 5130, 240, 180};
} kLayout;

// Below the buttons while a picture file is watched.
const WatchBarDesign kWatchBar{mw::kCarWatchLabel,         mw::kCarInsertOnSaveBox,
                               mw::kCarStopWatchingButton, {120, 5070, 3900, 240},
                               {4140, 5055, 2280, 270},    {6540, 5040, 1980, 300}};

constexpr gw::Rgb kButtonFace{192, 192, 192};

} // namespace

CarsPage::CarsPage(EditorContext& context, ChooserAccess chooser, QWidget* parent)
    : QWidget(parent), ctx_(context), chooser_(std::move(chooser)) {
    named(this, mw::kCarsTab);
    // The order matters: the painting kit is given carPicture_, and setTabOrder asks both option
    // boxes and the kit for their widgets, so each must exist by then.
    buildControls();
    buildPaintingKit();
    setTabOrder();
    teamRows_ = new RowActivation(teamList_, [this] { onTeamRowActivated(); });
    connect(newCarButton_, &QPushButton::clicked, this, &CarsPage::onNewCarClicked);
    connect(saveCarButton_, &QPushButton::clicked, this, &CarsPage::onSaveCarClicked);
    connect(insertCarButton_, &QPushButton::clicked, this, &CarsPage::onInsertCarClicked);
    connect(insertAllCarsButton_, &QPushButton::clicked, this, &CarsPage::onInsertAllCarsClicked);
    connect(extractAllCarsButton_, &QPushButton::clicked, this, &CarsPage::onExtractAllCarsClicked);
    connect(newCarSetButton_, &QPushButton::clicked, this, &CarsPage::onNewCarSetClicked);
    connect(saveCarSetButton_, &QPushButton::clicked, this, &CarsPage::onSaveCarSetClicked);
    connect(insertSoundOptionsButton_, &QPushButton::clicked, this,
            &CarsPage::onInsertSoundOptionsClicked);
}

CarsPage::~CarsPage() = default;

void CarsPage::buildControls() {
    carPicture_ = named(new PictureBox(this, PictureBox::Mode::Fixed), mw::kCarPicture);
    carPicture_->setAccessibleName(
        followText(carPicture_, "CarsPage", QT_TRANSLATE_NOOP("CarsPage", "Car picture")));
    setBackgroundColour(carPicture_, Qt::black);
    place(carPicture_, kLayout.carPicture);

    teamList_ = makeList(this, mw::kTeamList, tr("Teams"));
    // Starts from the page's own font, so only the weight differs. It is set before the rows are
    // fitted, because the row height depends on the font.
    QFont bold = font();
    bold.setBold(true);
    teamList_->setFont(bold);
    setListColours(teamList_, QColor(0, 255, 0), Qt::black, QColor(0, 0, 128));
    place(teamList_, kLayout.teamList);
    // Every team in view at once, whatever the style's row height.
    fitRowsToPlace(teamList_);

    newCarButton_ = makeButton(this, mw::kNewCarButton, kLayout.newCar);
    saveCarButton_ = makeButton(this, mw::kSaveCarButton, kLayout.saveCar);
    insertOptions_ = new InsertOptionsBox(this);
    soundOptions_ = new SoundOptionsBox(ctx_, this);

    extractAllCarsButton_ = makeButton(this, mw::kExtractAllCarsButton, kLayout.extractAllCars);
    insertAllCarsButton_ = makeButton(this, mw::kInsertAllCarsButton, kLayout.insertAllCars);
    insertAllCarsButton_->setToolTip(
        followText(insertAllCarsButton_, "CarsPage",
                   QT_TRANSLATE_NOOP("CarsPage", "This may take up to 2 min")));
    insertCarButton_ = makeButton(this, mw::kInsertCarButton, kLayout.insertCar);
    for (QPushButton* b : {extractAllCarsButton_, insertAllCarsButton_, insertCarButton_}) {
        setButtonFace(b, kButtonFace); // the tool buttons flash while the tool works
    }

    newCarSetButton_ = makeButton(this, mw::kNewCarSetButton, kLayout.newCarSet);
    saveCarSetButton_ = makeButton(this, mw::kSaveCarSetButton, kLayout.saveCarSet);
    insertSoundOptionsButton_ =
        makeButton(this, mw::kInsertSoundOptionsButton, kLayout.insertSoundOptions);

    focusHolder_ = makeButton(this, mw::kFocusHolder, kLayout.focusHolder);
    focusHolder_->setAccessibleName(
        followText(focusHolder_, "CarsPage", QT_TRANSLATE_NOOP("CarsPage", "Focus holder")));
}

void CarsPage::setTabOrder() {
    // Reading order: top to bottom, left to right; the watch bar, shown only while a file is
    // watched, last.
    std::vector<QWidget*> order{carPicture_, teamList_, newCarButton_, saveCarButton_};
    for (QWidget* w : insertOptions_->focusOrder()) {
        order.push_back(w);
    }
    for (QWidget* w : soundOptions_->focusOrder()) {
        order.push_back(w);
    }
    for (QWidget* w :
         {newCarSetButton_, saveCarSetButton_, extractAllCarsButton_, insertAllCarsButton_,
          insertSoundOptionsButton_, insertCarButton_, focusHolder_}) {
        order.push_back(w);
    }
    // The picture already opens the order, so it is left out here if the kit lists it too; a
    // widget entered twice would break the chain.
    for (QWidget* w : painting_->focusOrder()) {
        if (w != carPicture_) {
            order.push_back(w);
        }
    }
    chainTabOrder(order);
}

// Row numbers serve as team indexes throughout the page, so the table's order must be kept. The
// items are appended: a second call would list every team twice.
void CarsPage::fillTeamList() {
    teamList_->addItems(qsList(gw::TeamTable::texts()));
}

void CarsPage::fillInsertOptions() {
    insertOptions_->fill();
}

// ---------------------------------------------------------------- the selected team

void CarsPage::selectTeam() {
    gw::EditorState& st = ctx_.state();
    const int row = teamList_->currentRow();
    if (row < 0) {
        return; // nothing selected (the list was cleared): nothing to show
    }
    // The state comes first because the picture's path is built from the CarFile just stored. If
    // the load then throws, the state is not rolled back and already names the new team.
    st.selectTeam(row, gw::carFileName(row));
    carPicture_->load(
        ctx_.paths().file(gw::carPicturePath(st.gamePaths().CarDir, st.selection().CarFile)));
    setPrefixedCaption(insertCarButton_, "CarsPage", QT_TRANSLATE_NOOP("CarsPage", "INSERT - "),
                       teamList_->item(row)->text());
}

// Called from the list's activation, where an exception would travel up through Qt's event
// handling, which does not support that. A gw::Failure therefore ends here, either in a box or
// kept in teamFailure_ for selectTeamRow.
void CarsPage::onTeamRowActivated() {
    try {
        selectTeam();
    } catch (const gw::Failure& f) {
        if (teamCallers_ > 0) {
            teamFailure_ = f; // the caller shows its own message
        } else {
            showTeamFailure(f);
        }
    }
}

void CarsPage::showTeamFailure(const gw::Failure& f) {
    showMessage(window(), tr("The picture of this car could not be shown.\n\n") + failureReport(f));
}

// Relies on select() running onTeamRowActivated before it returns. For a picture that fails to
// load, teamCallers_ goes from 0 to 1, the handler stores the failure instead of showing it, the
// count returns to 0 and the failure is thrown from here. A later click by the user then gets its
// own box again.
void CarsPage::selectTeamRow(int row) {
    ++teamCallers_;
    teamFailure_.reset();
    teamRows_->select(row);
    --teamCallers_;
    if (teamFailure_) {
        // Copied out before the reset, so that nothing stale is left for the next selection.
        const gw::Failure f = *teamFailure_;
        teamFailure_.reset();
        throw f;
    }
}

// ---------------------------------------------------------------- the chooser's buttons

// NEW CAR and SAVE CAR differ only in the chooser's mode and caption.
void CarsPage::openCarChooser(ChooserMode mode, const QString& captionStart,
                              const std::filesystem::path& startWith) {
    gw::EditorState& st = ctx_.state();
    const QString caption = captionStart + qs(gw::signedDecimal(st.selection().TeamIndex));
    // With no row selected, the team remembered earlier stays and is the one selected after the
    // chooser.
    if (teamList_->currentRow() >= 0) {
        st.rememberChooserTeam(teamList_->currentRow());
    }
    // A local copy: the converter flag set on it does not reach the other users of
    // paletteChoice(), such as the painting kit.
    PaletteChoice palette = paletteChoice();
    palette.gameConverter = insertOptions_->convertFirst(); // f1rspal.exe converts at INSERT
    ChooserRequest request =
        pictureRequest(mode, gw::ImageSlot::Car, caption, ctx_, carPicture_, palette);
    request.startWith = startWith;
    // The request is moved away and must not be used after this. ChooserTeamIndex is read only
    // once open() has returned, so a team changed in the meantime is the one shown.
    chooser_().open(std::move(request));
    try {
        // Selecting the row runs SelectTeam, which reloads a replaced picture from its file.
        selectTeamRow(ctx_.state().selection().ChooserTeamIndex);
    } catch (const gw::Failure& f) {
        showTeamFailure(f);
    }
    focusHolder_->setFocus();
}

// The painter's kit on the car picture: its menu, the watched file, drops.
void CarsPage::buildPaintingKit() {
    PaintingHost host;
    // Gives -1 while no team is selected.
    host.shownNumber = [this] { return teamList_->currentRow(); };
    // Goes through selectTeamRow so that the picture is loaded again even when the row is already
    // the current one. The failure is shown here, so the kit never receives it.
    host.showNumber = [this](int row) {
        try {
            selectTeamRow(row);
        } catch (const gw::Failure& f) {
            showTeamFailure(f);
        }
    };
    // The slot can be ignored, as the car picture is the single one registered with the kit below.
    host.insert = [this](gw::ImageSlot) { onInsertCarClicked(); };
    host.openChooserOn = [this](gw::ImageSlot, const std::filesystem::path& file) {
        openCarChooser(ChooserMode::OpenPicture, tr("Select Replacement Car bitmap for image "),
                       file);
    };
    host.palette = [this] { return paletteChoice(); };
    painting_ = new PaintingKit(this, ctx_, chooser_, std::move(host),
                                {{gw::ImageSlot::Car, carPicture_, tr("car picture")}}, kWatchBar);
}

PaletteChoice CarsPage::paletteChoice() const {
    return insertOptions_->paletteChoice();
}

void CarsPage::onNewCarClicked() {
    openCarChooser(ChooserMode::OpenPicture, tr("Select Replacement Car bitmap for image "));
}

void CarsPage::onSaveCarClicked() {
    openCarChooser(ChooserMode::SavePicture, tr("Save Current CAR Image "));
}

// Unlike openCarChooser, this calls selectTeam directly: it takes the list's current row, not
// ChooserTeamIndex, and a failure arrives here without passing through teamFailure_. With no row
// selected the picture stays as it is.
void CarsPage::onNewCarSetClicked() {
    chooser_().open(carSetRequest(ChooserMode::OpenCarSet, tr("Open new CARSET"), ctx_));
    try {
        // The loaded set's picture of the row the chooser selected.
        selectTeam();
    } catch (const gw::Failure& f) {
        showTeamFailure(f);
    }
    focusHolder_->setFocus();
}

// Nothing is selected again here, since saving a set gives the tab no new picture to show.
void CarsPage::onSaveCarSetClicked() {
    chooser_().open(carSetRequest(ChooserMode::SaveCarSet, tr("Save Current CARSET"), ctx_));
    focusHolder_->setFocus();
}

void CarsPage::onInsertSoundOptionsClicked() {
    soundOptions_->insertSoundOptions();
    focusHolder_->setFocus();
}

} // namespace gw::ui
