#pragma once
// A picture box: shows a bitmap file, sizing itself to it, keeping a fixed size, or
// stretching the picture over its size. The picture is held as it was read (a game's 8-bit
// bitmap stays 8-bit, a quarter of a 32-bit copy) and converted only while it is painted.

#include "platform/file_io.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <functional>

class QPainter;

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
    void setPicture(const QImage& image);

    /// Draws a picture of the box's size whenever the box is painted, holding none between
    /// paints (never fails). `drawn`, when given, is that picture already drawn: it is painted
    /// the first time and then let go.
    using Drawing = std::function<void(QPainter&, QSize)>;
    void setDrawing(Drawing draw, const QImage& drawn = QImage());

    /// The picture shown, as a pixmap made for the asker (null when none is shown); the box
    /// itself holds it in the form it was read in (picture()).
    QPixmap pixmap() const;
    const QImage& picture() const { return picture_; }

    /// Shows no picture (an auto-sized box keeps its size).
    void clear();

    bool hasPicture() const { return hasPicture_; }
    Mode mode() const { return mode_; }
    void setMode(Mode mode);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    /// A box that takes the keyboard focus (for its context menu) shows that it has it.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    Mode mode_;
    bool hasPicture_ = false;
    QImage picture_;
    Drawing drawing_;
};

} // namespace gw::ui
