#pragma once
// The SOUND tab: the bank 0 sound list, the settings panel of the selected sound, INSERT
// SETTINGS, REPLACE through the chooser with the automatic update, and PLAY with the editor's
// player (the design's multimedia control); below them the waveform strip.

#include "ui/chooser_request.h"
#include "ui/wave_player.h"

#include <QWidget>
#include <filesystem>
#include <memory>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace gw::ui {

class EditorContext;
class RowActivation;
class SoundSettingsPanel;
class WaveStrip;

class SoundPage : public QWidget {
    Q_OBJECT
  public:
    /// `focusHolder` takes the keyboard focus after an action (cmdDummy of the cars tab).
    SoundPage(EditorContext& context, ChooserAccess chooser, QWidget& focusHolder, QWidget* parent);
    ~SoundPage() override;

    /// At start-up (the "fill the lists" step of MainWindow::load): the thirty sound names, then
    /// the panel's lists, none selected.
    void fillLists();

    /// The player PLAY hands its wave to (the start-up's "prepare the player" prepares it).
    WavePlayer& player() { return *player_; }
    /// Another player from now on (tests listen to what PLAY hands over).
    void setPlayer(std::unique_ptr<WavePlayer> player);

    /// ReadSoundRecord: the selected sound's bank record into the panel, the actual size of
    /// its wave, and the PLAY and REPLACE captions; a bank or wave that cannot be read is said.
    /// Nothing selected: nothing.
    void readSoundRecord();

    /// WriteSoundSettings: the panel into the selected sound's record (nothing selected:
    /// nothing), then the focus to the focus holder. Throws the core's gw::Failure; the bank
    /// then stays as it was.
    void writeSoundSettings();

    /// The waveform strip (tests answer its folder questions).
    WaveStrip& waveStrip() { return *strip_; }

  private:
    void buildControls();
    void setTabOrder();
    int selectedSoundRow() const;
    void replaceSound(FileChooser& chooser);

    void onSoundRowActivated();
    void onInsertSettingsClicked();
    void onReplaceClicked();
    /// REPLACE's chooser; `startWith`: a wave dropped on the tab, shown with its check.
    void openReplaceChooser(const std::filesystem::path& startWith);
    void onWaveDropped(const std::filesystem::path& wave);
    void onPlayClicked();
    void onLoopTyped();
    std::string compareWithCurrent(const gw::WaveFacts& chosen) const;

    EditorContext& ctx_;
    ChooserAccess chooser_;
    QWidget& focusHolder_;
    QListWidget* soundList_ = nullptr;
    SoundSettingsPanel* settings_ = nullptr;
    QPushButton* insertSettingsButton_ = nullptr;
    QPushButton* replaceButton_ = nullptr;
    QPushButton* playButton_ = nullptr;
    QCheckBox* autoUpdateBox_ = nullptr;
    RowActivation* soundRows_ = nullptr;
    WaveStrip* strip_ = nullptr;
    std::unique_ptr<WavePlayer> player_;
};

} // namespace gw::ui
