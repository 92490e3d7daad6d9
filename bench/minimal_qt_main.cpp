// The yardstick of the start-up and memory figures: the least Qt Widgets program with a
// five-tab window, printing when the window stands painted and the memory it holds then, and
// ending, as gridwerk --quit-after-start does. With --run DIR PROGRAM ARGS..., it first runs
// PROGRAM in DIR and waits for it, as the editor runs its extractor before its window shows.
// On Windows the tool is started as the editor starts its tools (CreateProcessW through the
// core's startProcess), so that both sides pay the same for it.

#include "platform/process_memory.h"

#include <QApplication>
#include <QTabWidget>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>
#ifdef _WIN32
#include "platform/failure.h"
#include "platform/process.h"
#else
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

namespace {

#ifdef _WIN32
// Runs argv[0] in `dir` to its end; false when it cannot be started or fails.
bool runTool(const char* dir, char** argv) {
    gw::LaunchRequest request;
    request.program = argv[0];
    request.workdir = dir;
    request.shown = argv[0];
    for (char** arg = argv + 1; *arg != nullptr; ++arg)
        request.args.emplace_back(*arg);
    try {
        const auto child = gw::startProcess(request);
        while (!child->waitFor(std::chrono::hours(1))) {
        }
        if (child->exitCode() != 0) {
            std::fprintf(stderr, "%s failed (exit %d)\n", argv[0], child->exitCode());
            return false;
        }
        return true;
    } catch (const gw::Failure& f) {
        std::fprintf(stderr, "%s\n", f.what());
        return false;
    }
}
#else

// Runs argv[0] in `dir` to its end; false when it cannot be started or fails.
bool runTool(const char* dir, char** argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(rc));
        return false;
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", argv[0], status);
        return false;
    }
    return true;
}
#endif

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc >= 4 && std::strcmp(argv[1], "--run") == 0 && !runTool(argv[2], argv + 3))
        return 1;
    QTabWidget window;
    for (const char* caption : {"  CARS  ", "  TRACKS  ", "  SOUND ", " HELP ", "INFO"})
        window.addTab(new QWidget, caption);
    window.setCurrentIndex(4);
    window.resize(605, 391);
    window.show();
    QCoreApplication::processEvents(); // the window's first paint
    const auto shown = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("shown %lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(shown).count()));
    if (const auto m = gw::currentProcessMemory())
        std::printf("memory %llu %llu %llu %llu\n", static_cast<unsigned long long>(m->anonymousKb),
                    static_cast<unsigned long long>(m->privateKb()),
                    static_cast<unsigned long long>(m->proportionalKb),
                    static_cast<unsigned long long>(m->residentKb));
    // At once, as the editor does: a harness reading the pipe sees the moment it was shown.
    std::fflush(stdout);
    return 0;
}
