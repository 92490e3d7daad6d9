/*
 * Runs a program on Windows with CreateProcessA, waits for it without a time limit and returns its
 * exit code and output. The arguments are joined into one quoted command line, and the changed
 * environment into one block of text. The child reads from NUL and writes to two files in a
 * temporary folder, which are read back after it has ended and before the folder object goes out
 * of scope.
 */
#include "platform/process.h"
#include "run_program.h"
#include "test_support.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <windows.h>

namespace gw::test {
namespace {

// The lambda takes unsigned char because std::toupper is undefined for negative values other than
// EOF.
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// This process's environment with `env` laid over it (names compare without case, as on
// Windows), as the NUL-separated block that CreateProcessA takes.
std::string environmentBlock(const std::map<std::string, std::string>& env) {
    std::map<std::string, std::string> merged; // upper-case name -> "Name=value"
    char* strings = GetEnvironmentStringsA();
    // An empty string ends the block; each step skips one entry and its NUL.
    for (const char* e = strings; e && *e; e += std::char_traits<char>::length(e) + 1) {
        const std::string entry = e;
        const auto eq = entry.find('=', 1); // "=C:=C:\dir" entries start with '='
        // For "=C:=C:\dir" the search from position 1 finds the second '=' at 3, so the name is
        // "=C:".
        if (eq != std::string::npos)
            merged[upper(entry.substr(0, eq))] = entry;
    }
    if (strings)
        FreeEnvironmentStringsA(strings);
    // Laid over second, so these win: "Path" and "PATH" share the key "PATH". The map also yields
    // the entries sorted by upper-case name, the order Windows expects in a block.
    for (const auto& [k, v] : env)
        merged[upper(k)] = k + "=" + v;
    std::string block;
    for (const auto& [name, entry] : merged) {
        block += entry;
        block += '\0';
    }
    // A second NUL right after the last entry's own marks the end of the block.
    block += '\0';
    return block;
}

HANDLE inheritableFile(const std::string& path, DWORD access, DWORD disposition) {
    // The TRUE makes this handle inheritable. The child receives it only because CreateProcessA is
    // also told to inherit handles.
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE h = CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
                           disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot open " + path + " for a child's standard handle");
    return h;
}

} // namespace

ProgramResult runProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workdir,
                         const std::map<std::string, std::string>& env) {
    TempDir outputs("gw-run");
    std::filesystem::path exe = program;
    // CreateProcessA adds no extension to a program named in its first parameter, so callers may
    // leave ".exe" out only because of this step.
    if (!exe.has_extension())
        exe += ".exe";
    std::string commandLine = quoteWindowsArgument(exe.string());
    for (const auto& a : args)
        commandLine += " " + quoteWindowsArgument(a);
    std::string environment = environmentBlock(env);

    HANDLE in = inheritableFile("NUL", GENERIC_READ, OPEN_EXISTING);
    HANDLE out = inheritableFile((outputs / "out").string(), GENERIC_WRITE, CREATE_ALWAYS);
    HANDLE err = inheritableFile((outputs / "err").string(), GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION info{};
    const std::string exeText = exe.string();
    const std::string dir = workdir.string();
    // The command line parameter is a pointer to writable text, hence data() on a non-const
    // string. An empty `workdir` leaves the child in this process's current folder.
    const BOOL started =
        CreateProcessA(exeText.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                       environment.data(), dir.empty() ? nullptr : dir.c_str(), &startup, &info);
    // Fetched before the CloseHandle calls, which may overwrite the last error.
    const DWORD startError = started ? 0 : GetLastError();
    CloseHandle(in);
    CloseHandle(out);
    CloseHandle(err);
    if (!started)
        throw std::runtime_error("cannot start " + exeText + " (Windows error " +
                                 std::to_string(startError) + ")");
    WaitForSingleObject(info.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(info.hProcess, &code);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);

    ProgramResult r;
    // Codes above 0x7FFFFFFF turn negative: an access violation, 0xC0000005, is reported as
    // -1073741819.
    r.exitCode = static_cast<int>(code);
    r.out = readText(outputs / "out");
    r.err = readText(outputs / "err");
    return r;
}

} // namespace gw::test
