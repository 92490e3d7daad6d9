#pragma once
// The chooser's "Details" frame (fraDetails): a clicked wave's sample rate, channels,
// resolution and size without its header, and whether the editor can use it.

#include "sounds/sound_replacement.h"
#include "sounds/wave_facts.h"

#include <QGroupBox>

class QLabel;

namespace gw::ui {

class WaveDetailsBox : public QGroupBox {
    Q_OBJECT
  public:
    explicit WaveDetailsBox(QWidget* parent);

    /// Shows the facts and the verdict ("YES" or "NO").
    void showFacts(const gw::WaveFacts& facts);
    /// Empties all five values (no wave clicked, or one that could not be read).
    void clearFacts();

    /// The five values as shown, for the sound replacement.
    gw::WaveDetailTexts texts() const;
    /// The verdict as shown: "YES", "NO", or empty when no wave was inspected.
    QString verdict() const;

  private:
    QLabel* rate_ = nullptr;
    QLabel* channels_ = nullptr;
    QLabel* resolution_ = nullptr;
    QLabel* size_ = nullptr;
    QLabel* verdict_ = nullptr;
};

} // namespace gw::ui
