#pragma once
// What a screen reader hears of the main window's page tabs: each tab by its caption without
// the blanks that space it, and the open page's tab as the selected one, which Qt's own tab
// bar does not say.

class QTabBar;

namespace gw::ui {

/// Makes the tab bar tell its tabs so; once for the bar, before any screen reader asks.
void tellPageTabs(QTabBar* bar);

} // namespace gw::ui
