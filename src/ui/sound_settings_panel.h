#pragma once
// The SOUND tab's settings panel (Frame6): a sound's bank record as ten labelled boxes and
// lists, read into the core's SoundPanel and shown from one. Each label carries its tip and
// names its control to a screen reader.

#include "sounds/sound_settings.h"

#include <QGroupBox>
#include <cstdint>
#include <vector>

class QComboBox;
class QLineEdit;

namespace gw::ui {

class SoundSettingsPanel : public QGroupBox {
    Q_OBJECT
  public:
    explicit SoundSettingsPanel(QWidget* parent);

    /// At start-up (the "fill the lists" step of MainWindow::load): the storage, rate, channel and
    /// resolution entries, none selected.
    void fillLists();

    /// The boxes' texts as typed and the lists' selected rows.
    gw::SoundPanel readPanel() const;
    /// Puts the panel's texts into the boxes and selects the lists' rows (-1 clears a list).
    void showPanel(const gw::SoundPanel& panel);
    /// The actual size of the sound's wave, without its header.
    void showActualSize(std::int64_t bytes);

    /// Loop Starts and Loop Ends as plain decimal text (a marker moved on the waveform).
    void showLoop(std::int64_t loopStart, std::int64_t loopEnd);

    /// The panel's controls in reading order, for the page's tab order.
    std::vector<QWidget*> focusOrder();

  signals:
    /// The user typed into Loop Starts or Loop Ends.
    void loopEdited();

  private:
    QLineEdit* sizeBox_ = nullptr;
    QLineEdit* loopStartBox_ = nullptr;
    QLineEdit* loopEndBox_ = nullptr;
    QLineEdit* loopedBox_ = nullptr;
    QLineEdit* volumeBox_ = nullptr;
    QComboBox* storedList_ = nullptr;
    QComboBox* rateList_ = nullptr;
    QComboBox* channelsList_ = nullptr;
    QComboBox* resolutionList_ = nullptr;
    QLineEdit* actualSizeBox_ = nullptr;
};

} // namespace gw::ui
