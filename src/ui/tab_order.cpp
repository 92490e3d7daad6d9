/*
 * Chains neighbouring controls pairwise; a list of none or one changes nothing.
 */
#include "ui/tab_order.h"

#include <QWidget>

namespace gw::ui {

void chainTabOrder(std::span<QWidget* const> order) {
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

} // namespace gw::ui
