#pragma once
// The CARS tab's "Insert Options" frame (Frame1): whether the picture to insert is a 24-bit
// one that the palette converter first makes a 256-colour one, with the transparent colour and
// the depth limit it is given.

#include "cars/car_tool_steps.h"
#include "ui/conversion_choices.h"

#include <QGroupBox>
#include <vector>

class QCheckBox;
class QComboBox;

namespace gw::ui {

class InsertOptionsBox : public QGroupBox {
    Q_OBJECT
  public:
    explicit InsertOptionsBox(QWidget* parent);

    /// At start-up (the "fill the lists" step of MainWindow::load): 0 to 255 in each colour list
    /// with red 255, green 0 and blue 255 (magenta) selected; 4 to 8 in the depth list with 6
    /// selected.
    void fill();

    /// The 24-bit box is ticked.
    bool convertFirst() const;
    /// The converter's options as the lists show them.
    gw::ConvertOptions convertOptions() const;
    /// The transparent colour and depth limit as the lists show them, for the editor's own
    /// conversion of a picture chosen with NEW CAR, NEW TRACK or NEW SKY.
    PaletteChoice paletteChoice() const;

    /// The frame's controls in reading order, for the page's tab order.
    std::vector<QWidget*> focusOrder();

  private:
    QCheckBox* convertBox_ = nullptr;
    QComboBox* redList_ = nullptr;
    QComboBox* greenList_ = nullptr;
    QComboBox* blueList_ = nullptr;
    QComboBox* depthList_ = nullptr;
};

} // namespace gw::ui
