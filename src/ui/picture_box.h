#pragma once
// A picture box: shows a bitmap file, sizing itself to it, keeping a fixed size, or
// stretching the picture over its size.

#include "platform/file_io.h"

#include <QLabel>

namespace gw::ui {

class PictureBox : public QLabel {
    Q_OBJECT
  public:
    enum class Mode { AutoSize, Fixed, Stretch };

    explicit PictureBox(QWidget* parent = nullptr, Mode mode = Mode::Fixed);

    /// Loads and shows the picture file in place of the shown one. Throws gw::Failure
    /// err::FileNotFound (or err::PathNotFound) naming the file when it is missing,
    /// err::InvalidPicture when it is no loadable picture; the box then keeps what it showed.
    void load(const gw::FileRef& file);

    /// Shows a picture made by the program itself (never fails).
    void setPicture(const QPixmap& pixmap);

    /// Shows no picture (an auto-sized box keeps its size).
    void clear();

    bool hasPicture() const { return hasPicture_; }
    Mode mode() const { return mode_; }
    void setMode(Mode mode);

  protected:
    /// A box that takes the keyboard focus (for its context menu) shows that it has it.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    Mode mode_;
    bool hasPicture_ = false;
};

} // namespace gw::ui
