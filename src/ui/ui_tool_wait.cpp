/*
 * Keeps the windows painting during a tool run while the user's input is thrown away. Each pump
 * switches an application-wide event filter on, processes the pending events and switches it off
 * again. The filter is made at the first pump and reused by later ones, so its count of dropped
 * events adds up over the whole wait. Since it is off between pumps, the question asked by
 * keepWaiting can be answered.
 */
#include "ui/ui_tool_wait.h"

#include "ui/message_box.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace gw::ui {

bool InputBlocker::eventFilter(QObject* watched, QEvent* event) {
    if (!active) {
        return QObject::eventFilter(watched, event);
    }
    if (allowed != nullptr) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        // Input reaches a window's QWindow before its widgets, so both the widgets of the allowed
        // window and its native handle must pass.
        if ((widget != nullptr && widget->window() == allowed.data()) ||
            (watched->isWindowType() &&
             watched == static_cast<QObject*>(allowed->windowHandle()))) {
            return QObject::eventFilter(watched, event);
        }
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::Close:
        ++dropped;
        event->ignore();
        // Returning true ends delivery here; an ignored Close leaves the window open.
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

UiToolWait::~UiToolWait() {
    if (blocker_ != nullptr) {
        // Forget the blocker's end first: its handler refers to this wait.
        QObject::disconnect(blocker_, &QObject::destroyed, nullptr, nullptr);
        delete blocker_; // a deleted filter leaves the application's list by itself
    }
}

void UiToolWait::pump() {
    ++pumps_;
    auto* app = QCoreApplication::instance();
    if (app == nullptr) {
        return;
    }
    if (blocker_ == nullptr) {
        blocker_ = new InputBlocker(app);
        app->installEventFilter(blocker_);
        QObject::connect(blocker_, &QObject::destroyed, [this] { blocker_ = nullptr; });
    }
    blocker_->active = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // processEvents leaves deleteLater() objects of the outer loop alone, so they are deleted here
    // rather than piling up during a long run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    blocker_->active = false;
}

bool UiToolWait::keepWaiting(const gw::ToolCommand& command, std::chrono::seconds waited) {
    return askKeepWaiting(QApplication::activeWindow(), qs(command.programName()), waited.count());
}

} // namespace gw::ui
