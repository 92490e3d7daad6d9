#include "tool_window.h"

// On POSIX hosts the editor waits for the tool's process to end, not for its window.
ToolWindow::ToolWindow(const char*) {}
ToolWindow::~ToolWindow() = default;
