#pragma once
// The CARS tab's "Current Sound Options" frame (Frame2): the three options of the game's
// sound options file in their lists, read at start-up and written back by INSERT SOUND
// OPTIONS. Every case the file or the lists leave open is reported and leaves the file as it
// was.

#include <QGroupBox>
#include <vector>

class QComboBox;

namespace gw::ui {

class EditorContext;

class SoundOptionsBox : public QGroupBox {
    Q_OBJECT
  public:
    SoundOptionsBox(EditorContext& context, QWidget* parent);

    /// At start-up (the "fill the lists" step of MainWindow::load): distances 1 to 100, volumes 1
    /// to 10, "ON" and "OFF", none selected.
    void fill();

    /// ReadSoundOptions (the start-up's "read the sound options"): selects the game's values; a
    /// value the list does not hold leaves the list without selection and is said, as is a file
    /// that cannot be read.
    void readSoundOptions();

    /// INSERT SOUND OPTIONS: the three selected values into the game's file; a list without a
    /// selection or a file that cannot be read or written is reported and the file stays.
    void insertSoundOptions();

    /// The three lists in reading order, for the page's tab order.
    std::vector<QWidget*> focusOrder();

  private:
    EditorContext& ctx_;
    QComboBox* engineDistanceList_ = nullptr;
    QComboBox* engineVolumeList_ = nullptr;
    QComboBox* loadingMusicList_ = nullptr;
};

} // namespace gw::ui
