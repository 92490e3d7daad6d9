#pragma once
// Every message box of the windows goes through here, so that tests can record the boxes and
// answer the questions instead of showing them.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class QWidget;

namespace gw::ui {

enum class MsgIcon { None, Information, Warning, Critical, Question };

struct MessageRecord {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    bool question = false; ///< a yes-no question rather than an OK box
};

/// Replaces showing: gets every box; its result answers a question (ignored for OK boxes).
using MessageHook = std::function<bool(const MessageRecord&)>;

/// Installs a hook (an empty one shows real boxes again); returns the previous hook.
MessageHook setMessageHook(MessageHook hook);

/// A box with an OK button only; the title defaults to the program's.
void showMessage(QWidget* parent, const QString& text, const QString& title = "Gridwerk",
                 MsgIcon icon = MsgIcon::None);

/// A question with Yes and No; true for Yes.
bool askYesNo(QWidget* parent, const QString& text, const QString& title = "Gridwerk",
              MsgIcon icon = MsgIcon::Question);

/// The question of a tool run past its time limit: true keeps waiting, false stops the tool.
bool askKeepWaiting(QWidget* parent, const QString& toolName, long long seconds);

/// Records the boxes while it lives (tests). Questions take the queued answers in turn,
/// then `defaultAnswer`.
class MessageRecorder {
  public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<MessageRecord> records;
    std::deque<bool> answers;
    bool defaultAnswer = true;
    /// Runs when a box is recorded (before it is answered), e.g. to look at the windows.
    std::function<void(const MessageRecord&)> onMessage;

    QStringList texts() const;
    void clear() { records.clear(); }

  private:
    MessageHook previous_;
};

} // namespace gw::ui
