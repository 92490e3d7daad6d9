#pragma once
// Work that can wait: run once the event loop is idle (about to wait for the user) after a
// window's first paint, so that it neither delays that paint nor anything the user does.

#include <QObject>
#include <functional>

class QWidget;

namespace gw::ui {

/// Runs `step` once, at the first moment the event loop is idle after `window` was first
/// painted (one round of events that finds nothing waiting does not count: only a loop that
/// is about to wait does). Nothing runs if `window` is deleted first, or never painted.
void runWhenIdleAfterPaint(QWidget& window, std::function<void()> step);

/// Runs `step` once, at the first moment the event loop is idle; nothing runs if `context`
/// is deleted first.
void runWhenIdle(QObject& context, std::function<void()> step);

} // namespace gw::ui
