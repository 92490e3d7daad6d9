#include "tool_window.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <windows.h>

// The game's tools show a top-level window titled after themselves while they work, and the
// editor waits for that title with FindWindowA. The window lives on a thread of its own that
// pumps its messages, so it answers the system while the tool is busy; it is never shown (the
// tools are started hidden), and FindWindowA finds hidden windows too.

namespace {

const char* const kClassName = "GridwerkStandinToolWindow";

LRESULT CALLBACK toolWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

struct WindowThread {
    std::thread pump;
    HWND hwnd = nullptr;
};

// The header keeps no state (the POSIX version needs none), so the windows live here.
std::mutex windowsMutex;
std::map<const ToolWindow*, WindowThread> windows;

} // namespace

ToolWindow::ToolWindow(const char* title) {
    std::mutex readyMutex;
    std::condition_variable readyCv;
    bool ready = false;
    HWND created = nullptr;

    std::thread pump([&, title] {
        HINSTANCE instance = GetModuleHandleA(nullptr);
        WNDCLASSA wc{};
        wc.lpfnWndProc = toolWindowProc;
        wc.hInstance = instance;
        wc.lpszClassName = kClassName;
        RegisterClassA(&wc); // fails harmlessly when a second window registers it again
        HWND hwnd = CreateWindowExA(0, kClassName, title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                    CW_USEDEFAULT, 200, 80, nullptr, nullptr, instance, nullptr);
        {
            // Notified under the lock: the constructor, and these locals, may end right after.
            std::lock_guard lock(readyMutex);
            created = hwnd;
            ready = true;
            readyCv.notify_one();
        }
        if (!hwnd)
            return;
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    });

    // The tool starts its work only once its window exists, as the editor expects.
    std::unique_lock lock(readyMutex);
    readyCv.wait(lock, [&] { return ready; });
    lock.unlock();

    std::lock_guard guard(windowsMutex);
    windows[this] = WindowThread{std::move(pump), created};
}

ToolWindow::~ToolWindow() {
    WindowThread w;
    {
        std::lock_guard guard(windowsMutex);
        auto it = windows.find(this);
        if (it == windows.end())
            return;
        w = std::move(it->second);
        windows.erase(it);
    }
    // The window goes before the tool ends, so the editor's wait ends with the work done.
    if (w.hwnd)
        PostMessageA(w.hwnd, WM_CLOSE, 0, 0);
    if (w.pump.joinable())
        w.pump.join();
}
