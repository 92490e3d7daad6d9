#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/process.h"
#include "platform/windows_text.h"

#include <string>
#include <windows.h>

namespace gw {
namespace fs = std::filesystem;

namespace {

class WinChild : public ChildProcess {
  public:
    explicit WinChild(HANDLE process) : process_(process) {}
    ~WinChild() override { CloseHandle(process_); }
    WinChild(const WinChild&) = delete;
    WinChild& operator=(const WinChild&) = delete;

    bool waitFor(std::chrono::milliseconds timeout) override {
        const auto ms = timeout.count() < 0 ? 0 : timeout.count();
        const DWORD limit =
            ms >= static_cast<long long>(INFINITE) ? INFINITE - 1 : static_cast<DWORD>(ms);
        return WaitForSingleObject(process_, limit) == WAIT_OBJECT_0;
    }

    void kill() override {
        if (WaitForSingleObject(process_, 0) == WAIT_OBJECT_0)
            return;
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, INFINITE);
    }

    int exitCode() const override {
        // STILL_ACTIVE is also a possible exit code, so ask whether it has ended first.
        if (WaitForSingleObject(process_, 0) != WAIT_OBJECT_0)
            return -1;
        DWORD code = 0;
        if (!GetExitCodeProcess(process_, &code))
            return -1;
        return static_cast<int>(code);
    }

  private:
    HANDLE process_;
};

int numberForStartError(DWORD e) {
    switch (e) {
    case ERROR_FILE_NOT_FOUND:
        return err::FileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
        return err::PathNotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_EXE_MACHINE_TYPE_MISMATCH:
        return err::PermissionDenied;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return err::DeviceIO;
    default:
        return err::PathFileAccess;
    }
}

// The program file as Windows would run it: a name given without ".exe" gets it, as the
// system's own program search does.
fs::path runnableProgram(const fs::path& program) {
    std::error_code ec;
    if (fs::is_regular_file(program, ec) || program.has_extension())
        return program;
    fs::path withExe = program;
    withExe += ".exe";
    return fs::is_regular_file(withExe, ec) ? withExe : program;
}

} // namespace

std::unique_ptr<ChildProcess> startProcess(const LaunchRequest& request) {
    std::error_code ec;
    if (!request.workdir.empty() && !fs::is_directory(request.workdir, ec))
        throw Failure(err::PathNotFound, "Path not found (could not start " + request.shown +
                                             ": its working folder " + pathText(request.workdir) +
                                             " does not exist)");
    const fs::path program = runnableProgram(request.program);
    if (!fs::is_regular_file(program, ec))
        throw Failure(err::FileNotFound, "File not found (could not start " + request.shown + ": " +
                                             pathText(request.program) + " does not exist)");

    // The exact command text of the tool; built from the parts only when the caller gave none.
    std::string commandLine = request.commandLine;
    if (commandLine.empty()) {
        commandLine = quoteWindowsArgument(pathText(program));
        for (const auto& a : request.args)
            commandLine += " " + quoteWindowsArgument(a);
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = request.style == WindowStyle::Hidden ? SW_HIDE : SW_SHOWNORMAL;
    PROCESS_INFORMATION info{};

    // The program is named explicitly so that the system never guesses it from a command text
    // with blanks; CreateProcessW may write into the command buffer, so it gets a copy. The
    // paths go as wide texts: a folder named outside ASCII (the code page's letters) must reach
    // the system as the file system has it.
    const std::wstring programText = program.wstring();
    const std::wstring workdirText = request.workdir.wstring();
    // The core's texts are UTF-8; the tool reads its arguments in its ANSI code page, which
    // its C runtime makes from this wide text.
    std::wstring buffer = wideFromText(commandLine);
    if (!CreateProcessW(programText.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workdirText.empty() ? nullptr : workdirText.c_str(), &startup, &info)) {
        const int n = numberForStartError(GetLastError());
        throw Failure(n, failureWords(n) + " (could not start " + request.shown + ")");
    }
    CloseHandle(info.hThread);
    return std::make_unique<WinChild>(info.hProcess);
}

bool topLevelWindowExists(const std::string& title) {
    return FindWindowA(nullptr, title.c_str()) != nullptr;
}

bool hostSeesToolWindows() {
    return true;
}

} // namespace gw
