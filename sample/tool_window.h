#pragma once
// The top-level window a game tool shows while it works; the editor waits for its title.
// Hosts whose windows the editor cannot see get an implementation that does nothing.

class ToolWindow {
  public:
    explicit ToolWindow(const char* title);
    ~ToolWindow();
    ToolWindow(const ToolWindow&) = delete;
    ToolWindow& operator=(const ToolWindow&) = delete;
};
