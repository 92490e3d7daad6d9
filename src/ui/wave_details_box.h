#pragma once
// The chooser's "Details" frame (fraDetails): a clicked wave's sample rate, channels,
// resolution and size without its header, and whether the editor can use it. Each value is
// named to a screen reader by its caption and its value ("Sample Rate: 22050").

#include "sounds/sound_replacement.h"
#include "sounds/wave_facts.h"

#include <QGroupBox>
#include <array>

class QLabel;

namespace gw::ui {

class WaveDetailsBox : public QGroupBox {
    Q_OBJECT
  public:
    explicit WaveDetailsBox(QWidget* parent);

    /// Shows the facts and the verdict ("YES" or "NO").
    void showFacts(const gw::WaveFacts& facts);
    /// How the wave compares with the sound's current one (empty: nothing said).
    void showComparison(const QString& text);
    /// Empties all five values and the comparison (no wave clicked, or one that could not be read).
    void clearFacts();

    /// The five values as shown, for the sound replacement.
    gw::WaveDetailTexts texts() const;
    /// The verdict as shown: "YES", "NO", or empty when no wave was inspected.
    QString verdict() const;

  private:
    enum Row { Rate, Channels, Resolution, Size, Verdict, RowCount };

    void setValue(Row row, const QString& value);
    QString value(Row row) const;

    struct Detail {
        QLabel* value = nullptr;
        QString caption; ///< "Sample Rate:"
    };
    std::array<Detail, RowCount> details_{};
    QLabel* comparison_ = nullptr;
};

} // namespace gw::ui
