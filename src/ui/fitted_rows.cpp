#include "ui/fitted_rows.h"

#include <QListWidget>
#include <QStyledItemDelegate>
#include <algorithm>

namespace gw::ui {

namespace {

class FittedRowDelegate : public QStyledItemDelegate {
  public:
    explicit FittedRowDelegate(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const int rows = list_->count();
        // The height inside the frame: the viewport's own size is only settled once the list is
        // shown, the list's at once.
        const int inner = list_->height() - 2 * list_->frameWidth();
        if (rows > 0 && inner > 0)
            size.setHeight(std::min(size.height(), std::max(1, inner / rows)));
        return size;
    }

  private:
    QListWidget* list_;
};

} // namespace

void fitRowsToPlace(QListWidget* list) {
    list->setUniformItemSizes(true);
    list->setItemDelegate(new FittedRowDelegate(list));
}

} // namespace gw::ui
