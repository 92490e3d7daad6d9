#include "ui/sound_page.h"

#include "install/sound_table.h"
#include "platform/failure.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_replacement.h"
#include "sounds/wave_comparison.h"
#include "sounds/wave_facts.h"
#include "state/game_paths.h"
#include "ui/chooser_mode.h"
#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/editor_context.h"
#include "ui/failure_text.h"
#include "ui/file_chooser.h"
#include "ui/file_drop.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "ui/row_activation.h"
#include "ui/sound_settings_panel.h"
#include "ui/tab_order.h"
#include "ui/wave_strip.h"
#include "ui/waveform_view.h"
#include "ui/widget_colours.h"
#include "ui/wrapping_check_box.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace gw::ui {

namespace {

namespace mw = names::main_window;

// The places of the design, in twips, each in its parent's coordinates: the tab's controls
// and frames in the tab, each frame's controls in that frame. The settings panel and the
// waveform strip keep theirs.
constexpr struct {
    TwipsRect bankSoundsLabel{120, 90, 1800, 255};
    TwipsRect soundList{120, 360, 1800, 4560};
    TwipsRect settingsLabel{2040, 90, 1800, 255};
    TwipsRect insertSettings{6600, 360, 2280, 450};
    TwipsRect replace{6600, 900, 2280, 450};
    TwipsRect play{6600, 1440, 2280, 450};
    TwipsRect autoUpdateFrame{6600, 2040, 2280, 2295};
    TwipsRect noteFrame{2040, 4380, 6840, 600};
    struct {
        TwipsRect box{120, 180, 2040, 2040};
    } inAutoUpdateFrame;
    struct {
        TwipsRect note{120, 90, 6600, 480};
    } inNoteFrame;
} kLayout;

// The message of a sound whose bank or wave cannot be used (the sound list and PLAY).
const char* const kSoundFileMessage = QT_TRANSLATE_NOOP(
    "SoundPage", "An Error has occured. Usually because the file you selected is not in the "
                 "f1rs\\f1datab\\Resson\\ directory");

QString soundCaption(int row) {
    return qs(gw::soundName(row));
}

} // namespace

SoundPage::SoundPage(EditorContext& context, ChooserAccess chooser, QWidget& focusHolder,
                     QWidget* parent)
    : QWidget(parent), ctx_(context), chooser_(std::move(chooser)), focusHolder_(focusHolder),
      player_(makeWavePlayer()) {
    named(this, mw::kSoundTab);
    buildControls();
    setTabOrder();
    soundRows_ = new RowActivation(soundList_, [this] { onSoundRowActivated(); });
    connect(insertSettingsButton_, &QPushButton::clicked, this,
            &SoundPage::onInsertSettingsClicked);
    connect(replaceButton_, &QPushButton::clicked, this, &SoundPage::onReplaceClicked);
    // A wave dropped on the list or anywhere on the tab opens REPLACE's check of it.
    for (QWidget* target : {static_cast<QWidget*>(soundList_), static_cast<QWidget*>(this)}) {
        new FileDrop(target, filePattern(ChooserMode::OpenSound), tr("wave files (.wav)"),
                     [this](const std::filesystem::path& wave) { onWaveDropped(wave); });
    }
    connect(playButton_, &QPushButton::clicked, this, &SoundPage::onPlayClicked);
    connect(settings_, &SoundSettingsPanel::loopEdited, this, &SoundPage::onLoopTyped);
    connect(strip_, &WaveStrip::loopMoved, this,
            [this](std::int64_t start, std::int64_t end) { settings_->showLoop(start, end); });
    connect(strip_, &WaveStrip::soundsImported, this, [this] { readSoundRecord(); });
}

SoundPage::~SoundPage() = default;

void SoundPage::buildControls() {
    QLabel* bankSounds = makeLabel(this, mw::kBankSoundsLabel, kLayout.bankSoundsLabel);
    soundList_ = makeList(this, mw::kSoundList, bankSounds->text());
    place(soundList_, kLayout.soundList);
    bankSounds->setBuddy(soundList_);
    setFieldColours(soundList_, QColor(0, 255, 0), Qt::black);

    makeLabel(this, mw::kSettingsLabel, kLayout.settingsLabel);
    settings_ = new SoundSettingsPanel(this);

    insertSettingsButton_ = makeButton(this, mw::kInsertSettingsButton, kLayout.insertSettings);
    replaceButton_ = makeButton(this, mw::kReplaceButton, kLayout.replace);
    replaceButton_->setToolTip(
        followText(replaceButton_, "SoundPage",
                   QT_TRANSLATE_NOOP("SoundPage", "Replace Selected sound with new sound")));
    playButton_ = makeButton(this, mw::kPlayButton, kLayout.play);
    playButton_->setToolTip(
        followText(playButton_, "SoundPage",
                   QT_TRANSLATE_NOOP("SoundPage", "Plays External regardless of setting")));

    QGroupBox* autoUpdate = makeFrame(this, mw::kAutoUpdateFrame, kLayout.autoUpdateFrame);
    autoUpdate->setAccessibleName(
        followText(autoUpdate, "SoundPage", QT_TRANSLATE_NOOP("SoundPage", "Automatic update")));
    autoUpdateBox_ =
        named(new WrappingCheckBox(captionOf(mw::kAutoUpdateBox), autoUpdate), mw::kAutoUpdateBox);
    place(autoUpdateBox_, kLayout.inAutoUpdateFrame.box);
    autoUpdateBox_->setChecked(true);

    QGroupBox* noteFrame = makeFrame(this, mw::kNoteFrame, kLayout.noteFrame);
    noteFrame->setAccessibleName(
        followText(noteFrame, "SoundPage", QT_TRANSLATE_NOOP("SoundPage", "Note")));
    QLabel* note = makeLabel(noteFrame, mw::kNoteLabel, kLayout.inNoteFrame.note);
    note->setWordWrap(true);

    strip_ = new WaveStrip(
        ctx_, [this]() -> WavePlayer& { return *player_; }, this);
}

void SoundPage::setTabOrder() {
    std::vector<QWidget*> order{soundList_};
    for (QWidget* w : settings_->focusOrder()) {
        order.push_back(w);
    }
    for (QWidget* w : {insertSettingsButton_, replaceButton_, playButton_}) {
        order.push_back(w);
    }
    order.push_back(autoUpdateBox_);
    for (QWidget* w : strip_->focusOrder()) {
        order.push_back(w);
    }
    chainTabOrder(order);
}

// Row numbers go straight to the core as sound indexes, so the names must stay in table order.
// addItems appends, so a second call would list every sound twice.
void SoundPage::fillLists() {
    soundList_->addItems(qsList(gw::SoundTable::names));
    settings_->fillLists();
}

// The old player is destroyed here, so a reference obtained earlier from player() dangles. A null
// player must not be passed, because player() and PLAY dereference it unchecked.
void SoundPage::setPlayer(std::unique_ptr<WavePlayer> player) {
    player_ = std::move(player);
}

int SoundPage::selectedSoundRow() const {
    // A current row that is not selected counts as none.
    const QListWidgetItem* item = soundList_->currentItem();
    if (item == nullptr || !item->isSelected()) {
        return -1;
    }
    return soundList_->row(item);
}

void SoundPage::onSoundRowActivated() {
    readSoundRecord();
}

void SoundPage::readSoundRecord() {
    const int row = selectedSoundRow();
    if (row < 0) {
        return;
    }
    gw::EditorState& st = ctx_.state();
    try {
        const gw::SoundEntry e = gw::loadSoundRow(ctx_.paths(), st, row);
        settings_->showPanel(gw::panelFromEntry(e, settings_->readPanel()));
        const std::string name(gw::soundName(row));
        settings_->showActualSize(gw::waveSizeExcludingHeader(
            ctx_.paths().file(gw::soundWaveName(st.gamePaths().DataDir, name))));
        setPrefixedCaption(playButton_, "SoundPage", QT_TRANSLATE_NOOP("SoundPage", "PLAY - "),
                           soundCaption(row));
        setPrefixedCaption(replaceButton_, "SoundPage",
                           QT_TRANSLATE_NOOP("SoundPage", "REPLACE - "), soundCaption(row));
        strip_->showSound(row, e);
    } catch (const gw::Failure&) {
        strip_->clearSound();
        showMessage(window(), tr(kSoundFileMessage));
    }
}

void SoundPage::writeSoundSettings() {
    const int row = selectedSoundRow();
    if (row >= 0) {
        gw::writeSoundSettings(ctx_.paths(), ctx_.state(), row, settings_->readPanel());
    }
    focusHolder_.setFocus();
}

void SoundPage::onInsertSettingsClicked() {
    try {
        writeSoundSettings();
    } catch (const gw::Failure& f) {
        // The core converts every box before it opens the bank, so the bank is as it was.
        showMessage(window(), failureReport(f));
        focusHolder_.setFocus();
    }
}

void SoundPage::onReplaceClicked() {
    if (selectedSoundRow() < 0) {
        focusHolder_.setFocus();
        return;
    }
    openReplaceChooser({});
}

void SoundPage::onWaveDropped(const std::filesystem::path& wave) {
    if (selectedSoundRow() < 0) {
        showMessage(window(), tr("Select the sound to replace in the list first, then drop the "
                                 "wave on it again."));
        return;
    }
    openReplaceChooser(wave);
}

void SoundPage::openReplaceChooser(const std::filesystem::path& startWith) {
    ChooserRequest r;
    r.mode = ChooserMode::OpenSound;
    r.caption = tr("Select Replacement SOUND");
    r.onOpen = [this](FileChooser& c) { replaceSound(c); };
    r.startWith = startWith;
    r.compareWave = [this](const gw::WaveFacts& f) { return compareWithCurrent(f); };
    chooser_().open(std::move(r));
    readSoundRecord();
    focusHolder_.setFocus();
}

// OPEN of the sound chooser: the chosen wave in place of the selected sound.
void SoundPage::replaceSound(FileChooser& chooser) {
    gw::SoundPanel panel = settings_->readPanel();
    try {
        // Said on the tab once the wave is in place: how it compares with the one it replaces.
        strip_->showComparison(qs(compareWithCurrent(gw::inspectWave(chooser.chosenFile()))));
    } catch (const gw::Failure&) {
        strip_->showComparison(QString()); // the replacement meets the failure and says it
    }
    try {
        // No box follows the choice of 44100: an empty message would tell the user nothing.
        gw::replaceSound(ctx_.paths(), ctx_.state(), selectedSoundRow(), chooser.chosenFile(),
                         autoUpdateBox_->isChecked(), chooser.waveDetails(), panel);
        settings_->showPanel(panel);
        chooser.refreshFiles();
        focusHolder_.setFocus();
    } catch (const gw::Failure& f) {
        // What was done before the failure stays done: the panel's updates and the copy.
        settings_->showPanel(panel);
        chooser.refreshFiles();
        chooser.refuse(failureReport(f));
    }
}

void SoundPage::onPlayClicked() {
    const int row = selectedSoundRow();
    if (row >= 0) {
        const gw::FileRef wave = ctx_.paths().file(
            gw::soundWaveName(ctx_.state().gamePaths().DataDir, std::string(gw::soundName(row))));
        // The player stays silent on a file it cannot open, so a missing wave, one that
        // cannot be read and one without a single sample byte are caught here.
        bool playable = false;
        try {
            playable = gw::inspectWave(wave).sizeExcludingHeader > 0;
        } catch (const gw::Failure&) {
        }
        if (!playable) {
            showMessage(window(), tr(kSoundFileMessage));
            return;
        }
        // What the player finds only while loading (a file that is no wave) comes later.
        player_->setUnplayableHandler(
            [this](const QString&) { showMessage(window(), tr(kSoundFileMessage)); });
        strip_->followPlay();
        player_->play(qsPath(wave.host));
    }
    focusHolder_.setFocus();
}

void SoundPage::onLoopTyped() {
    // A box that is not a whole number leaves its marker where it was.
    auto number = [](const std::string& text,
                     std::string_view label) -> std::optional<std::int64_t> {
        try {
            return gw::int32Field(text, label);
        } catch (const gw::Failure&) {
            return std::nullopt;
        }
    };
    const gw::SoundPanel p = settings_->readPanel();
    strip_->setLoop(number(p.loopStart, gw::soundlabel::loopStart),
                    number(p.loopEnd, gw::soundlabel::loopEnd));
}

// The chosen wave against the selected sound's wave as it is now, with the loop points the
// panel shows (what the record will keep).
std::string SoundPage::compareWithCurrent(const gw::WaveFacts& chosen) const {
    const int row = selectedSoundRow();
    if (row < 0) {
        return {};
    }
    std::optional<gw::WaveFacts> current;
    try {
        const gw::FileRef wave = ctx_.paths().file(
            gw::soundWaveName(ctx_.state().gamePaths().DataDir, std::string(gw::soundName(row))));
        if (gw::waveSizeIfPresent(wave)) {
            current = gw::inspectWave(wave);
        }
    } catch (const gw::Failure&) {
    }
    const gw::SoundPanel p = settings_->readPanel();
    std::int32_t loopStart = 0, loopEnd = 0;
    try {
        loopStart = gw::int32Field(p.loopStart, gw::soundlabel::loopStart);
        loopEnd = gw::int32Field(p.loopEnd, gw::soundlabel::loopEnd);
    } catch (const gw::Failure&) {
    }
    return gw::compareWaves(current, chosen, loopStart, loopEnd).text();
}

} // namespace gw::ui
