#pragma once
// The size the editor's list windows open at: as wide as the list's columns and as high as its
// rows, within the screen.

class QTreeWidget;
class QWidget;

namespace gw::ui {

/// Gives `list` a minimum size as wide as its columns are now (at most nine tenths of the
/// screen: wider columns are narrowed in proportion, so that every one stays in view) and as
/// high as its rows, from `fewestRows` to `mostRows`, then fits `window` around it. The player
/// may make the window larger.
void fitListToRows(QWidget& window, QTreeWidget& list, int fewestRows, int mostRows = 12);

} // namespace gw::ui
