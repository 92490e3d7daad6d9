// frmMain: construction, start-up, the car and circuit selections, scrolling and the end of
// the run. The controls are laid out in frm_main_layout*.cpp, the game's sound options are in
// frm_main_options.cpp, and each tab's tools in a file of their own.

#include "ui/frm_main.h"

#include "cars/team_table.h"
#include "sounds/sound_options.h"
#include "state/game_paths.h"
#include "state/ubi_ini.h"
#include "tools/tool_command.h"
#include "tracks/circuit_table.h"
#include "ui/cars_page.h"
#include "ui/editor_context.h"
#include "ui/file_chooser.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "ui/sound_options_box.h"
#include "ui/tracks_page.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

namespace {

const QString kStartupMessage =
    "An error has occured. Its likely that you havent extracted the required files into the "
    "f1datab/voitures/ directory. Make sure you have extracted the contents of  'f1rstex.zip'  "
    "into the mentioned directory";

} // namespace

// Only builds the controls; Form_Load does the work that can fail, and it needs the cars_ and
// tracks_ pages that buildWindow creates.
frmMain::frmMain(gw::ui::EditorContext& context, QWidget* parent)
    : QWidget(parent), MMControl1(gw::ui::makeWavePlayer()), ctx_(context) {
    setObjectName("frmMain");
    buildWindow();
}

frmMain::~frmMain() = default;

// The QPointer turns null only when the chooser is destroyed, so one that is discarded but not yet
// deleted must be filtered out by the second test.
gw::ui::FileChooser* frmMain::existingChooser() const {
    if (chooser_ && !chooser_->discarded()) {
        return chooser_.data();
    }
    return nullptr;
}

// ---------------------------------------------------------------- start-up

void frmMain::Form_Load() {
    // Cleared first, so that both early returns below leave it false.
    startedOk_ = false;
    gw::EditorState& st = ctx_.state();
    try {
        MMControl1->prepare();                                 // 2
        // Must come before the two derivations below: DataDir and CircuitsDir are both worked out
        // from the CarDir it sets.
        GetLocation();                                         // 3
        st.DataDir = gw::dataDirFromCarDir(st.CarDir);         // 4
        tracks_->setScrollBounds();                            // 5
        fillStartupLists();                                    // 6 to 9
        st.CircuitsDir = gw::circuitsDirFromCarDir(st.CarDir); // 10
    } catch (const gw::Failure& f) {
        reportStartupFailure(f, false);
        return;
    }
    cars_->soundOptions().readSoundOptions(); // 11: reports its own failures and carries on
    try {                                     // 12
        // A failure here also skips both row selections and show(), so the window never appears
        // with pictures that were not extracted.
        ctx_.runner().run(gw::carExtractAllCommand(st.CarDir), nullptr); // 13
        cars_->selectTeamRow(0);                                         // 14
        tracks_->selectCircuitRow(0);                                    // 15
    } catch (const gw::Failure& f) {
        reportStartupFailure(f, true);
        return;
    }
    startedOk_ = true;
    show(); // 16
    if (splash_) {
        splash_->close();
    }
}

// Both boxes have no parent because the main window is still hidden at this point. With caught
// true only the failure's number reaches the user, not its description.
void frmMain::reportStartupFailure(const gw::Failure& f, bool caught) {
    if (caught) {
        gw::ui::showMessage(nullptr, kStartupMessage + QString::number(f.number()));
    } else {
        gw::ui::showMessage(nullptr, gw::ui::qs(gw::errorReport(f)), "Gridwerk",
                            gw::ui::MsgIcon::Critical);
    }
}

void frmMain::GetLocation() {
    // Changes CarDir alone; a caller that needs the folders derived from it has to work them out
    // again afterwards.
    ctx_.state().CarDir = gw::locateCarDir(ctx_.paths());
}

// Has to run before Form_Load selects row 0 of the team and circuit lists, which are filled here.
void frmMain::fillStartupLists() {
    cars_->fillTeamList();
    tracks_->fillCircuitList();
    fillSoundLists(); // lstSounds, cboSndUsed, cboSndRate, cboSndChan, cboSndReso
    cars_->fillInsertOptions();
    cars_->soundOptions().fill();
}

// ---------------------------------------------------------------- the end

void frmMain::Form_Unload() {
    // Asks for the existing chooser because chooser() would create one merely to close it.
    if (gw::ui::FileChooser* f = existingChooser()) {
        f->close();
    }
    if (splash_) {
        splash_->close();
    }
    // Only asks the event loop to end, so control still returns to closeEvent, which accepts the
    // event.
    QCoreApplication::quit();
}

void frmMain::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}
