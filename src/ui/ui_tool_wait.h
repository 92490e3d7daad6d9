#pragma once
// The windows' side of a tool run: they keep painting while a tool works, but take no mouse
// or key input (and cannot be closed), so no second action starts before the first ends.

#include "tools/tool_runner.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace gw::ui {

/// Drops user input while it is active. Deferring it (ExcludeUserInputEvents) is not enough:
/// a double click on a tool button would run the action a second time afterwards.
class InputBlocker : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    bool active = false;
    int dropped = 0; ///< events dropped so far
    /// A window whose input goes through all the same (the note of a lock wait); may be null.
    QPointer<QWidget> allowed;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class UiToolWait : public gw::ToolWait {
  public:
    UiToolWait() = default;
    ~UiToolWait() override;

    /// Processes pending events (painting, timers) with user input dropped; never blocks.
    void pump() override;

    /// Asks the user whether to keep waiting for the tool or to stop it.
    bool keepWaiting(const gw::ToolCommand& command, std::chrono::seconds waited) override;

    int pumps() const { return pumps_; }
    /// True inside a pump: a tool is running and the windows are only being painted.
    bool pumping() const { return blocker_ != nullptr && blocker_->active; }
    int droppedInput() const { return blocker_ ? blocker_->dropped : 0; }

  private:
    InputBlocker* blocker_ = nullptr; // a child of the application, made at the first pump
    int pumps_ = 0;
};

} // namespace gw::ui
