// The yardstick of the start-up and memory figures: the least Qt Widgets program with a
// five-tab window, printing when the window stands painted and the memory it holds then, and
// ending, as gridwerk --quit-after-start does. With --run DIR PROGRAM ARGS..., it first runs
// PROGRAM in DIR and waits for it, as the editor runs its extractor before its window shows.

#include "platform/process_memory.h"

#include <QApplication>
#include <QTabWidget>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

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
    return 0;
}
