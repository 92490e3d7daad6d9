#include "ui/row_activation.h"

#include <QEvent>
#include <QListWidget>
#include <QTimer>

namespace gw::ui {

RowActivation::RowActivation(QListWidget* list, std::function<void()> handler)
    : QObject(list), list_(list), handler_(std::move(handler)) {
    list_->viewport()->installEventFilter(this);
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    connect(list_, &QListWidget::itemClicked, this, [this] {
        pending_ = false;
        activate();
    });
}

void RowActivation::select(int row) {
    const int before = runs_;
    list_->setCurrentRow(row);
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
