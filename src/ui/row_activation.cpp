/*
 * Funnels clicks, selection changes and calls from code into runs of one handler. While a mouse
 * button is down, pressed_ holds a selection change back and pending_ notes that a run is owed;
 * the click pays it, or else a check queued at the release.
 */
#include "ui/row_activation.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QTimer>

namespace gw::ui {

void setCurrentRow(QAbstractItemView& view, int row) {
    const QModelIndex index = view.model()->index(row, 0);
    switch (view.selectionMode()) {
    case QAbstractItemView::SingleSelection:
        view.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        break;
    case QAbstractItemView::NoSelection:
        view.selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        break;
    default:
        view.selectionModel()->setCurrentIndex(index, QItemSelectionModel::SelectCurrent);
        break;
    }
}

RowActivation::RowActivation(QAbstractItemView* list, std::function<void()> handler)
    : QObject(list), list_(list), handler_(std::move(handler)) {
    list_->viewport()->installEventFilter(this);
    // Bound to the selection model of this moment: a model set on the view later brings a new one,
    // whose changes would not be heard.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { selectionChanged(); });
    connect(list_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (!index.isValid())
            return;
        // Cleared first, so the check queued at the release finds nothing owed and does not run
        // the handler again.
        pending_ = false;
        activate();
    });
}

void RowActivation::select(int row) {
    const int before = runs_;
    setCurrentRow(*list_, row);
    if (runs_ == before) {
        activate(); // the row was selected already: no change to hear of
    }
}

void RowActivation::selectionChanged() {
    if (pressed_) {
        pending_ = true; // the click that ends this press runs the handler
        return;
    }
    activate();
}

void RowActivation::activate() {
    ++runs_;
    handler_();
}

bool RowActivation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        pressed_ = true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // This filter sees the release before the view does. The zero timer fires after the view
        // has handled it, when any click has already cleared pending_.
        pressed_ = false;
        // A press that changed the selection but ended off the rows brings no click.
        QTimer::singleShot(0, this, [this] {
            if (pending_) {
                pending_ = false;
                activate();
            }
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace gw::ui
