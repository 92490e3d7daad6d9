#pragma once
// A tick box whose caption breaks into lines: the automatic update's caption (chkAutoInsert)
// is a long sentence, which a plain QCheckBox would cut off in its narrow frame.

#include <QCheckBox>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace gw::ui {

class WrappingCheckBox : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int width) const override {
        const QRect r = textRect(QRect(0, 0, width, 10000));
        const QRect used = fontMetrics().boundingRect(r, Qt::AlignLeft | Qt::TextWordWrap, text());
        return std::max(used.height(), indicatorRect().height()) + 2;
    }

    QSize sizeHint() const override {
        const int width = std::max(QCheckBox::sizeHint().width() / 3, 120);
        return {width, heightForWidth(width)};
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        option.rect = indicatorRect();
        painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
        const QRect textArea = textRect(rect());
        painter.drawItemText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, palette(),
                             isEnabled(), text(), QPalette::WindowText);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = textArea;
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

    // The whole box, caption included, takes the click, as the plain tick box does.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

  private:
    QRect indicatorRect() const {
        QStyleOptionButton option;
        initStyleOption(&option);
        const int w = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
        const int h = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
        return {0, 1, w, h};
    }

    QRect textRect(const QRect& area) const {
        QStyleOptionButton option;
        initStyleOption(&option);
        const int gap = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
        return area.adjusted(indicatorRect().width() + gap, 0, 0, 0);
    }
};

} // namespace gw::ui
