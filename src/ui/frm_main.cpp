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
#include "ui/editor_context.h"
#include "ui/file_chooser.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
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

frmMain::frmMain(gw::ui::EditorContext& context, QWidget* parent)
    : QWidget(parent), MMControl1(gw::ui::makeWavePlayer()), ctx_(context) {
    setObjectName("frmMain");
    buildWindow();
    connectHandlers();
    setupPictureButtons();
    setupCarsTools();
}

frmMain::~frmMain() = default;

gw::ui::FileChooser* frmMain::existingChooser() const {
    if (chooser_ && !chooser_->discarded()) {
        return chooser_.data();
    }
    return nullptr;
}

// ---------------------------------------------------------------- start-up

void frmMain::Form_Load() {
    startedOk_ = false;
    gw::EditorState& st = ctx_.state();
    try {
        MMControl1->prepare();                                 // 2
        GetLocation();                                         // 3
        st.DataDir = gw::dataDirFromCarDir(st.CarDir);         // 4
        tracks_->setScrollBounds();                            // 5
        fillStartupLists();                                    // 6 to 9
        st.CircuitsDir = gw::circuitsDirFromCarDir(st.CarDir); // 10
    } catch (const gw::Failure& f) {
        reportStartupFailure(f, false);
        return;
    }
    ReadSoundOptions(); // 11: reports its own failures and carries on
    try {               // 12
        ctx_.runner().run(gw::carExtractAllCommand(st.CarDir), nullptr); // 13
        selectTeamRow(0);                                                // 14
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

void frmMain::reportStartupFailure(const gw::Failure& f, bool caught) {
    if (caught) {
        gw::ui::showMessage(nullptr, kStartupMessage + QString::number(f.number()));
    } else {
        gw::ui::showMessage(nullptr, gw::ui::qs(gw::errorReport(f)), "Gridwerk",
                            gw::ui::MsgIcon::Critical);
    }
}

void frmMain::GetLocation() {
    ctx_.state().CarDir = gw::locateCarDir(ctx_.paths());
}

void frmMain::fillStartupLists() {
    using gw::ui::numberTexts;
    using gw::ui::qsList;
    LstTeams->addItems(qsList(gw::TeamTable::texts()));
    tracks_->fillCircuitList();
    fillSoundLists(); // lstSounds, cboSndUsed, cboSndRate, cboSndChan, cboSndReso
    const QStringList levels = numberTexts(0, 255);
    for (QComboBox* c : {cboRed, cboGrn, cboBlu}) {
        c->addItems(levels);
    }
    cboRed->setCurrentIndex(255);
    cboGrn->setCurrentIndex(0);
    cboBlu->setCurrentIndex(255);
    cboDepth->addItems(numberTexts(4, 8));
    cboDepth->setCurrentIndex(2);
    cboFade->addItems(numberTexts(1, gw::kFadeMax));
    cboVolCar->addItems(numberTexts(1, gw::kSaturMax));
    cboMusic->addItems(qsList(gw::kMusicEntries));
    // The option lists stay without a selection until the game's values are read.
    cboFade->setCurrentIndex(-1);
    cboVolCar->setCurrentIndex(-1);
    cboMusic->setCurrentIndex(-1);
}

// ---------------------------------------------------------------- cars

void frmMain::SelectTeam() {
    gw::EditorState& st = ctx_.state();
    const int row = LstTeams->currentRow();
    if (row < 0) {
        return; // nothing selected (the list was cleared): nothing to show
    }
    st.TeamIndex = std::uint8_t(row);                                           // 1
    st.CarFile = gw::carFileName(row);                                          // 2
    picCar->load(ctx_.paths().file(gw::carPicturePath(st.CarDir, st.CarFile))); // 3
    Command2->setText("INSERT - " + LstTeams->item(row)->text());               // 4
}

void frmMain::LstTeams_Click() {
    teamSelectRan_ = true;
    try {
        SelectTeam();
    } catch (const gw::Failure& f) {
        if (teamCallerDepth_ > 0) {
            teamFailure_ = f; // the caller shows its own message
        } else {
            showTeamFailure(f);
        }
    }
}

void frmMain::showTeamFailure(const gw::Failure& f) {
    gw::ui::showMessage(this, "The picture of this car could not be shown.\n\n" +
                                  gw::ui::qs(gw::errorReport(f)));
}

void frmMain::selectTeamRow(int row) {
    ++teamCallerDepth_;
    teamFailure_.reset();
    teamSelectRan_ = false;
    LstTeams->setCurrentRow(row);
    if (!teamSelectRan_) {
        LstTeams_Click(); // the row was selected already: no change signal
    }
    --teamCallerDepth_;
    if (teamFailure_) {
        const gw::Failure f = *teamFailure_;
        teamFailure_.reset();
        throw f;
    }
}

// ---------------------------------------------------------------- the end

void frmMain::Form_Unload() {
    if (gw::ui::FileChooser* f = existingChooser()) {
        f->close();
    }
    if (splash_) {
        splash_->close();
    }
    QCoreApplication::quit();
}

void frmMain::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}
