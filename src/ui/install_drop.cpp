/*
 * Watches the whole application's drag and drop events and takes those over one window that carry
 * an installable file. Other events go on to the controls untouched. An accepted file reaches the
 * callback from the event loop, after the drop has been handled.
 */
#include "ui/install_drop.h"

#include "ui/file_drop.h"
#include "ui/mod_actions.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

namespace gw::ui {

InstallDrop::InstallDrop(QWidget* window,
                         std::function<void(const std::filesystem::path&)> accepted)
    : QObject(window), window_(window), accepted_(std::move(accepted)) {
    // Before the controls' own filters, which would refuse a mod as no picture or wave.
    QCoreApplication::instance()->installEventFilter(this);
}

InstallDrop::~InstallDrop() = default;

bool InstallDrop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return QObject::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* drop = static_cast<QDropEvent*>(event);
    // Widgets in another top-level window, such as a dialog, keep their own drops.
    if (widget == nullptr || widget->window() != window_ || drop->mimeData() == nullptr) {
        return QObject::eventFilter(watched, event);
    }
    auto result = droppedFile(*drop->mimeData(), kInstallablePattern, QString());
    const auto* file = std::get_if<std::filesystem::path>(&result);
    if (file == nullptr) {
        return QObject::eventFilter(watched, event); // the control's own drop, or its refusal
    }
    // Enter and move must be accepted as well, or Qt would deliver no drop.
    drop->acceptProposedAction();
    if (type == QEvent::Drop) {
        // The path is copied because result is gone when the timer fires.
        QTimer::singleShot(0, window_, [this, path = *file] { accepted_(path); });
    }
    return true;
}

} // namespace gw::ui
