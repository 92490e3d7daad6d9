/*
 * Adds up the current column widths and a bounded number of row heights, and makes the sum the
 * list's minimum size.
 */
#include "ui/list_fit.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeWidget>
#include <algorithm>

namespace gw::ui {

void fitListToRows(QWidget& window, QTreeWidget& list, int fewestRows) {
    int width = 0;
    for (int c = 0; c < list.columnCount(); ++c) {
        width += list.columnWidth(c);
    }
    int most = 1000;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        most = screen->availableGeometry().width() * 9 / 10;
    }
    // With fewestRows 3, one row counts as 3, seven as 7 and forty as 12. fewestRows must not
    // exceed 12, since std::clamp needs its bounds in order.
    const int rows = std::clamp(list.topLevelItemCount(), fewestRows, 12);
    // An empty list has no row to measure and gives -1; the height of the window's font then
    // stands in.
    const int rowHeight = std::max(list.sizeHintForRow(0), window.fontMetrics().height());
    const int frame = 2 * list.frameWidth();
    list.setMinimumWidth(std::min(width + frame + 24, most));
    list.setMinimumHeight(list.header()->sizeHint().height() + rows * rowHeight + frame + 2);
    window.adjustSize();
}

} // namespace gw::ui
