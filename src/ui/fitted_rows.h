#pragma once
// A list whose place is made to show all its rows at once: each row no taller than the
// place's height shared among them. Where the style's rows are already short enough (the
// designed fonts and the Fusion style) nothing changes; the Windows style, whose rows are a few
// pixels taller, would otherwise give the list a scroll bar and hide its last rows.

class QListWidget;

namespace gw::ui {

/// Caps the rows of `list` (uniform item sizes) at its inner height divided by its row count,
/// read each time the rows are laid out, so that the list neither moves nor grows.
void fitRowsToPlace(QListWidget* list);

} // namespace gw::ui
