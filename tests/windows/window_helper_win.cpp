// A small Windows program that the Windows tests start as an outside tool.
//   window_helper echo OUT ARGS...       writes its working folder, its start-up window
//                                        style and each argument (one a line) to OUT; exit 7
//   window_helper window TITLE GO CLOSE  once the file GO exists, owns a hidden top-level
//                                        window TITLE until the file CLOSE exists; exit 0
//   window_helper wait                   sleeps (to be ended by the test); exit 0
// It is driven by files rather than by delays, so the tests decide every step.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <windows.h>

namespace {

// Gives up after a minute, so a broken test never leaves it behind.
constexpr int kPatienceMs = 60000;
constexpr int kLookMs = 2;

bool waitForFile(const char* path, bool pumpMessages) {
    for (int waited = 0; waited < kPatienceMs; waited += kLookMs) {
        if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
            return true;
        if (pumpMessages) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&msg);
        }
        Sleep(kLookMs);
    }
    return false;
}

int echo(int argc, char** argv) {
    std::ofstream out(argv[2], std::ios::binary);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    char cwd[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, cwd);
    out << "cwd=" << cwd << "\n";
    const bool styled = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0;
    out << "show=" << (styled ? static_cast<int>(startup.wShowWindow) : -1) << "\n";
    for (int i = 3; i < argc; ++i)
        out << "arg=" << argv[i] << "\n";
    return out.good() ? 7 : 1;
}

int window(const char* title, const char* go, const char* close) {
    if (!waitForFile(go, false))
        return 3;
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "GridwerkTestHelperWindow";
    RegisterClassA(&wc);
    HWND hwnd = CreateWindowExA(0, wc.lpszClassName, title, WS_OVERLAPPEDWINDOW, 0, 0, 100, 50,
                                nullptr, nullptr, wc.hInstance, nullptr);
    if (!hwnd)
        return 4;
    const bool closed = waitForFile(close, true);
    DestroyWindow(hwnd);
    return closed ? 0 : 5;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "echo" && argc >= 3)
        return echo(argc, argv);
    if (mode == "window" && argc == 5)
        return window(argv[2], argv[3], argv[4]);
    if (mode == "wait") {
        Sleep(kPatienceMs);
        return 0;
    }
    std::fprintf(stderr, "usage: window_helper echo OUT ARGS... | window TITLE GO CLOSE | wait\n");
    return 2;
}
