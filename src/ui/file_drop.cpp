/*
 * Turns a drop on a widget into either one local file path or a message saying why it was refused.
 * An event filter on the widget takes the drag and drop events, and at the drop a free function
 * checks the dropped addresses, giving a variant of path or refusal. That result is acted on from
 * the event loop once the drop event has returned: a refusal is shown over the widget's window, a
 * path goes to the callback.
 */
#include "ui/file_drop.h"

#include "ui/chooser_lists.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace gw::ui {

// The checks run from general to particular and the first that fails gives the message, so a later
// one may rely on the earlier: `front()` needs a list that is not empty, the disk is asked only
// about a local address.
std::variant<std::filesystem::path, DropRefusal>
droppedFile(const QMimeData& data, const QString& pattern, const QString& kinds) {
    const QList<QUrl> urls = data.urls();
    if (urls.isEmpty())
        return DropRefusal{
            QCoreApplication::translate("FileDrop", "Only files can be dropped here: %1.")
                .arg(kinds)};
    if (urls.size() > 1)
        return DropRefusal{QCoreApplication::translate(
                               "FileDrop", "Drop one file at a time: %1 files were dropped.")
                               .arg(urls.size())};
    const QUrl& url = urls.front();
    if (!url.isLocalFile())
        return DropRefusal{QCoreApplication::translate(
                               "FileDrop", "Only files on this computer can be dropped, not %1.")
                               .arg(url.toDisplayString())};
    const QString local = url.toLocalFile();
    const QFileInfo info(local);
    // Asked before the regular file test, which a folder would fail too, with a less helpful
    // message.
    if (info.isDir())
        return DropRefusal{
            // Both texts go into one `arg` call: a folder named "a%2" keeps its name, where
            // chained calls would put `kinds` into it.
            QCoreApplication::translate("FileDrop", "%1 is a folder. Drop one file: %2.")
                .arg(local, kinds)};
    if (!info.exists())
        return DropRefusal{QCoreApplication::translate("FileDrop", "%1 was not found.").arg(local)};
    if (!info.isFile())
        return DropRefusal{
            QCoreApplication::translate("FileDrop", "%1 is not a regular file.").arg(local)};
    if (!matchesPattern(info.fileName(), pattern))
        return DropRefusal{
            QCoreApplication::translate("FileDrop", "%1 cannot be dropped here: only %2 can.")
                .arg(info.fileName(), kinds)};
    return std::filesystem::path(local.toStdWString());
}

// The target is also the QObject parent, so the filter is deleted with the widget and the caller
// need not keep it.
FileDrop::FileDrop(QWidget* target, QString pattern, QString kinds,
                   std::function<void(const std::filesystem::path&)> accepted)
    : QObject(target), target_(target), pattern_(std::move(pattern)), kinds_(std::move(kinds)),
      accepted_(std::move(accepted)) {
    target_->setAcceptDrops(true);
    target_->installEventFilter(this);
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    if (watched != target_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Anything with addresses is taken, so that a refused one is told why on its drop.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // A drag enter event is a drag move event by inheritance, so one cast serves both cases.
        if (drag->mimeData() && drag->mimeData()->hasUrls()) {
            drag->acceptProposedAction();
            return true;
        }
        return false;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData())
            return false;
        drop->acceptProposedAction();
        // Worked out now, as the mime data belong to the drop event; the delayed step keeps only
        // the result.
        auto result = droppedFile(*drop->mimeData(), pattern_, kinds_);
        // The file manager waits for the drop to end; the chooser or the message opens after.
        QTimer::singleShot(0, target_, [this, result = std::move(result)] {
            if (const auto* refusal = std::get_if<DropRefusal>(&result)) {
                showMessage(target_->window(), refusal->message);
                return;
            }
            accepted_(std::get<std::filesystem::path>(result));
        });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace gw::ui
