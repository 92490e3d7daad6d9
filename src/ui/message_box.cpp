/*
 * Shows message boxes and yes-no questions, or hands them to an installed hook in their place. The
 * public functions pack their arguments into a MessageRecord and go through show(), which asks the
 * one shared hook first. MessageRecorder installs such a hook for its lifetime and puts the former
 * one back at its end.
 */
#include "ui/message_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <utility>

namespace gw::ui {

namespace {

// Returns a reference to the single hook, made at first use, so that setMessageHook can exchange
// it in place.
MessageHook& hook() {
    static MessageHook h;
    return h;
}

QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// True only for Yes. An OK box gives false, and so does Escape on a question, which Qt takes as
// No.
bool show(QWidget* parent, const MessageRecord& m) {
    if (hook()) {
        return hook()(m);
    }
    QMessageBox box(qtIcon(m.icon), m.title, m.text,
                    m.question ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, parent);
    // The buttons in the windows' language, whatever translations of Qt's own the system has.
    for (const auto& [which, caption] :
         {std::pair{QMessageBox::Yes, QT_TRANSLATE_NOOP("MessageBox", "&Yes")},
          std::pair{QMessageBox::No, QT_TRANSLATE_NOOP("MessageBox", "&No")},
          std::pair{QMessageBox::Ok, QT_TRANSLATE_NOOP("MessageBox", "OK")}}) {
        // A button the box does not have comes back null, so one loop serves OK boxes and
        // questions alike.
        if (QAbstractButton* b = box.button(which)) {
            b->setText(QCoreApplication::translate("MessageBox", caption));
        }
    }
    return box.exec() == QMessageBox::Yes;
}

} // namespace

MessageHook setMessageHook(MessageHook h) {
    return std::exchange(hook(), std::move(h));
}

void showMessage(QWidget* parent, const QString& text, const QString& title, MsgIcon icon) {
    show(parent, MessageRecord{text, title, icon, false});
}

bool askYesNo(QWidget* parent, const QString& text, const QString& title, MsgIcon icon) {
    return show(parent, MessageRecord{text, title, icon, true});
}

bool askKeepWaiting(QWidget* parent, const QString& toolName, long long seconds) {
    return askYesNo(parent,
                    QCoreApplication::translate(
                        "MessageBox",
                        "%1 has been running for %2 seconds without finishing.\n\n"
                        "Yes: keep waiting for it.\nNo: stop it (the current action ends).")
                        .arg(toolName)
                        .arg(seconds),
                    "Gridwerk", MsgIcon::Warning);
}

MessageRecorder::MessageRecorder() {
    // onMessage runs before the answer is chosen, so it can still queue one. OK boxes use up no
    // answer.
    previous_ = setMessageHook([this](const MessageRecord& m) {
        records.push_back(m);
        if (onMessage) {
            onMessage(m);
        }
        if (!m.question) {
            return false;
        }
        if (answers.empty()) {
            return defaultAnswer;
        }
        const bool a = answers.front();
        answers.pop_front();
        return a;
    });
}

MessageRecorder::~MessageRecorder() {
    // Recorders that overlap must end in reverse order, or an ended one's hook would be installed
    // again.
    setMessageHook(std::move(previous_));
}

QStringList MessageRecorder::texts() const {
    QStringList out;
    for (const auto& r : records) {
        out << r.text;
    }
    return out;
}

} // namespace gw::ui
