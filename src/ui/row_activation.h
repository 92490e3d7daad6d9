#pragma once
// The one way a list's row handler runs: once for every row the user or the code chooses.
// A click runs it (also on the row already selected), so does a selection by the keyboard,
// and select() runs it exactly once for a row chosen from code, whether the selection changes
// or not. A press that changes the selection is left to the click that follows, so one click
// runs the handler once.

#include <QObject>
#include <functional>

class QAbstractItemView;

namespace gw::ui {

/// Makes `row` (-1: none) the view's current row the way a list of items does it: selected in
/// a single-selection view, and without marking the current row as set by code (the view
/// still makes its first row current when it gets the focus with none current).
void setCurrentRow(QAbstractItemView& view, int row);

class RowActivation : public QObject {
  public:
    /// Watches `list` (and lives as its child), a list of items or a view of a model of rows
    /// (set before); `handler` reads the list's row itself.
    RowActivation(QAbstractItemView* list, std::function<void()> handler);

    /// Selects `row` (-1: none) from code; the handler runs exactly once.
    void select(int row);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void selectionChanged();
    void activate();

    QAbstractItemView* list_;
    std::function<void()> handler_;
    bool pressed_ = false;
    bool pending_ = false;
    int runs_ = 0;
};

} // namespace gw::ui
