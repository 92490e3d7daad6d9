#include "ui/list_fit.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeWidget>
#include <algorithm>

namespace gw::ui {

void fitListToRows(QWidget& window, QTreeWidget& list, int fewestRows, int mostRows) {
    int width = 0;
    for (int c = 0; c < list.columnCount(); ++c) {
        width += list.columnWidth(c);
    }
    int most = 1000;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        most = screen->availableGeometry().width() * 9 / 10;
    }
    const int rows =
        std::clamp(list.topLevelItemCount(), fewestRows, std::max(fewestRows, mostRows));
    const int rowHeight = std::max(list.sizeHintForRow(0), window.fontMetrics().height());
    const int frame = 2 * list.frameWidth();
    // On a screen too narrow for every column (a large scale), each column gives up its share
    // so that all stay in view; a cell too narrow for its text ends in "...".
    const int room = most - frame - 24;
    if (width > room && width > 0) {
        int given = 0;
        for (int c = 0; c < list.columnCount(); ++c) {
            const int w = c + 1 == list.columnCount()
                              ? room - given
                              : int(qint64(list.columnWidth(c)) * room / width);
            list.setColumnWidth(c, std::max(w, 24));
            given += list.columnWidth(c);
        }
        width = given;
    }
    list.setMinimumWidth(std::min(width + frame + 24, most));
    list.setMinimumHeight(list.header()->sizeHint().height() + rows * rowHeight + frame + 2);
    window.adjustSize();
}

} // namespace gw::ui
