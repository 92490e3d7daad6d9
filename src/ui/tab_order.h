#pragma once
// A window's keyboard order from one list of its controls.

#include <span>

class QWidget;

namespace gw::ui {

/// Tab moves from each control of `order` to the next, Shift+Tab back; the controls before the
/// first and after the last keep their places in the window's order.
void chainTabOrder(std::span<QWidget* const> order);

} // namespace gw::ui
