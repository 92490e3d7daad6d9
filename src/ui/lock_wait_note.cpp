#include "ui/lock_wait_note.h"

#include "backup/file_lock.h"
#include "ui/control_caption.h"
#include "ui/control_names.h"
#include "ui/qt_text.h"
#include "ui/ui_tool_wait.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace gw::ui {

namespace nl = names::lock_wait;

LockWaitNote::LockWaitNote(QWidget* parent, const QString& text) : QDialog(parent) {
    setObjectName(qs(nl::kWindow.objectName));
    setWindowTitle(captionOf(nl::kWindow));
    setModal(false);
    text_ = new QLabel(text, this);
    text_->setObjectName(qs(nl::kTextLabel.objectName));
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText); // it names another program by its command line
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    cancel_ = new QPushButton(captionOf(nl::kCancelButton), this);
    cancel_->setObjectName(qs(nl::kCancelButton.objectName));
    cancel_->setDefault(true);
    cancel_->setAccessibleDescription(text);
    setAccessibleDescription(text);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    // About forty characters a line, whatever the font.
    text_->setMinimumWidth(text_->fontMetrics().averageCharWidth() * 44);
    // CANCEL, Escape and closing the note all give the wait up.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, [this] { cancelled_ = true; });
    cancel_->setFocus();
}

namespace {

// The one wait of the windows' thread under way: its input blocker and its note.
struct WindowsWait {
    InputBlocker* blocker = nullptr; // a child of the application, made at the first wait
    QPointer<LockWaitNote> note;
    int depth = 0; // a wait started from a pump of another is only waited
};

WindowsWait& windowsWait() {
    static WindowsWait w;
    return w;
}

bool onWindowsThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

// The window the note belongs to: the modal one, else the active one.
QWidget* noteParent() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

void showNote(const std::string& text) {
    if (!onWindowsThread())
        return;
    WindowsWait& w = windowsWait();
    delete w.note.data();
    // What is waited for, then the particulars as the core gives them (the holder, the lock
    // file, the time limit).
    QString detail = qs(text);
    if (!detail.isEmpty())
        detail[0] = detail[0].toUpper();
    const QString shown = LockWaitNote::tr("Another Gridwerk program is changing this "
                                           "installation. The action goes on as soon as it has "
                                           "finished; CANCEL gives it up without changing "
                                           "anything.") +
                          "\n\n" + detail + ".";
    auto* note = new LockWaitNote(noteParent(), shown);
    w.note = note;
    if (w.blocker != nullptr)
        w.blocker->allowed = note;
    note->show();
    note->raise();
    note->activateWindow();
}

bool pumpWindows() {
    if (!onWindowsThread())
        return true;
    WindowsWait& w = windowsWait();
    if (w.depth > 0)
        return !(w.note && w.note->cancelled());
    auto* app = QCoreApplication::instance();
    if (w.blocker == nullptr) {
        w.blocker = new InputBlocker(app);
        app->installEventFilter(w.blocker);
        QObject::connect(w.blocker, &QObject::destroyed, [] { windowsWait().blocker = nullptr; });
    }
    w.blocker->allowed = w.note.data();
    ++w.depth;
    const bool wasActive = w.blocker->active;
    w.blocker->active = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (w.blocker != nullptr)
        w.blocker->active = wasActive;
    --w.depth;
    return !(w.note && w.note->cancelled());
}

void endNote() {
    if (!onWindowsThread())
        return;
    WindowsWait& w = windowsWait();
    if (w.blocker != nullptr)
        w.blocker->allowed = nullptr;
    if (LockWaitNote* note = w.note.data()) {
        w.note.clear();
        note->hide();
        note->deleteLater();
    }
}

} // namespace

void installLockWaitNote(int limitSeconds) {
    gw::setLockWaitPolicy({limitSeconds, showNote, pumpWindows, endNote});
}

LockWaitNote* currentLockWaitNote() {
    LockWaitNote* note = windowsWait().note.data();
    return note != nullptr && note->isVisible() ? note : nullptr;
}

} // namespace gw::ui
