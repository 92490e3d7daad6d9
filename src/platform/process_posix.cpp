/*
 * Starts a program with posix_spawn and follows it until it ends. startProcess checks the folder
 * and the program, builds the argument and environment lists, spawns, and hands the pid to a
 * PosixChild. There, reap is the one place that calls waitpid and sets ended_ and code_; the other
 * methods go through it or read what it stored. An exit code is therefore known only after a wait
 * or a kill has collected the child.
 */
#include "platform/failure.h"
#include "platform/process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace gw {
namespace fs = std::filesystem;

namespace {

// Once waitpid has collected the child, the system may give its pid to another process. ended_
// guards against that: after it is set, neither a signal nor a waitpid uses pid_ again.
class PosixChild : public ChildProcess {
  public:
    explicit PosixChild(pid_t pid) : pid_(pid) {
#ifdef SYS_pidfd_open
        // A kernel without this call returns -1, and waitFor then falls back to looking at
        // intervals.
        pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#endif
    }
    ~PosixChild() override {
        // Collects a child that has already ended, so that it does not stay a zombie. One still
        // running is neither waited for nor killed.
        if (!ended_)
            reap(false);
        if (pidfd_ >= 0)
            ::close(pidfd_);
    }

    bool waitFor(std::chrono::milliseconds timeout) override {
        if (ended_ || reap(false))
            return true;
        if (pidfd_ >= 0) {
            // A pidfd turns readable when its process ends, so poll sleeps without using the
            // processor and the blocking reap after it returns at once. A timeout or an
            // interrupted poll ends in one last look.
            pollfd p{pidfd_, POLLIN, 0};
            int r = ::poll(&p, 1, static_cast<int>(timeout.count()));
            if (r > 0)
                return reap(true);
            return reap(false);
        }
        // No pidfd: look every millisecond or two, still far from spinning a core.
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (reap(false))
                return true;
        }
        return false;
    }

    void kill() override {
        if (ended_)
            return;
        ::kill(pid_, SIGKILL);
        // Waiting here collects the killed child; exitCode then gives 137 (128 + 9), or the
        // program's own code if it had exited before the signal.
        reap(true);
    }

    int exitCode() const override {
        // Asks nothing of the system: a child that has ended but was not yet collected still gives
        // -1.
        return ended_ ? code_ : -1;
    }

  private:
    bool reap(bool block) {
        if (ended_)
            return true;
        int status = 0;
        pid_t r;
        do {
            // With WNOHANG a result of 0 means still running, which falls through to false. A call
            // interrupted by a signal is repeated.
            r = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
        } while (r < 0 && errno == EINTR);
        if (r == pid_) {
            ended_ = true;
            // An exit with 3 gives 3; an end by signal 11 gives 139, as a shell reports it.
            code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        }
        if (r < 0) { // not our child any more: count it as ended
            ended_ = true;
            code_ = -1;
            return true;
        }
        return false;
    }

    pid_t pid_;
    int pidfd_ = -1;
    bool ended_ = false;
    int code_ = -1;
};

} // namespace

std::unique_ptr<ChildProcess> startProcess(const LaunchRequest& request) {
    std::error_code ec;
    // Folder and program are checked beforehand because a spawn would report either one missing
    // with the same ENOENT.
    if (!fs::is_directory(request.workdir, ec))
        throw Failure(err::PathNotFound, "Path not found (could not start " + request.shown +
                                             ": its working folder " + request.workdir.string() +
                                             " does not exist)");
    if (!fs::is_regular_file(request.program, ec))
        throw Failure(err::FileNotFound, "File not found (could not start " + request.shown + ": " +
                                             request.program.string() + " does not exist)");

    const bool viaLauncher = isWindowsExecutable(request.program);
    std::vector<std::string> argv = launchWords(request);
    // These pointers lead into the strings of argv, which must stay unchanged until the spawn. The
    // closing null marks the end of the list.
    std::vector<char*> cargv;
    for (auto& a : argv)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);

    // The inherited environment, with the request's variables put in place of their old values.
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry(*e);
        // Old entries are left out because getenv commonly returns the first of two equal names.
        // The "=" in the comparison keeps a variable whose name merely begins the same.
        const bool replaced =
            std::any_of(request.environment.begin(), request.environment.end(),
                        [&](const auto& v) { return entry.starts_with(v.first + "="); });
        if (!replaced)
            env.push_back(entry);
    }
    for (const auto& [name, value] : request.environment)
        env.push_back(name + "=" + value);
    std::vector<char*> cenv;
    for (auto& e : env)
        cenv.push_back(e.data());
    cenv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, request.workdir.c_str());
    // A program that reads its input gets end of file at once instead of taking the terminal's.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The child starts with default signal handling, whatever the editor ignores.
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attr, &all);
    // A blocked-signal mask is inherited through exec, so an empty one is given.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    // Without these flags the two signal sets above would be ignored.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = 0;
    // posix_spawnp searches PATH, which a bare "wine" needs; a native program is started by its
    // path alone.
    int rc = viaLauncher ? posix_spawnp(&pid, cargv[0], &actions, &attr, cargv.data(), cenv.data())
                         : posix_spawn(&pid, cargv[0], &actions, &attr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    // The error number is the return value, not errno. Both spawn objects are already released, so
    // the throws below leak nothing.
    if (rc != 0) {
        std::string what = viaLauncher ? request.shown + " through " + argv[0] : request.shown;
        Failure f = fileFailureErrno(rc, "start", what, request.program);
        // The program was found above, so ENOENT is put down to the launcher.
        if (viaLauncher && rc == ENOENT)
            throw Failure(err::FileNotFound,
                          "File not found (could not start " + request.shown +
                              ": the Windows program launcher \"" + argv[0] + "\" " +
                              (request.launcher.empty() ? "is not installed"
                                                        : "given as the tool launcher is not "
                                                          "there") +
                              ")");
        throw f;
    }
    return std::make_unique<PosixChild>(pid);
}

bool topLevelWindowExists(const std::string&) {
    return false;
}

bool hostSeesToolWindows() {
    // Being false here makes launchText build its text from the launch words instead of
    // commandLine.
    return false;
}

} // namespace gw
