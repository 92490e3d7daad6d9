/*
 * Runs a program as a child process and returns its output, error text and exit code or signal.
 * Arguments and environment are built first, then the child is started with its standard streams
 * redirected, both pipes are read to their end, and only then is the child waited for. A failure
 * to create the pipes or start the child is reported as a test failure, and the result comes back
 * without output.
 */
#include "child_process.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace gw::test {

namespace {

// Entries in extra win: an inherited variable with the same key is dropped first, so the child
// never sees two values for it.
std::vector<std::string> mergedEnvironment(const std::map<std::string, std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string key = entry.substr(0, entry.find('='));
        if (!extra.contains(key))
            env.push_back(entry);
    }
    for (const auto& [k, v] : extra)
        env.push_back(k + "=" + v);
    return env;
}

// The result points into texts, which must therefore outlive it and stay unchanged. The closing
// null marks the end of the array for exec.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> p;
    for (std::string& t : texts)
        p.push_back(t.data());
    p.push_back(nullptr);
    return p;
}

// Reads both pipes until both are closed, so a child that fills one cannot block.
void drain(int outFd, int errFd, std::string& out, std::string& err) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&out, &err};
    int open = 2;
    char buf[65536];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                // poll ignores negative descriptors, so a closed pipe can keep its place in the
                // array while the other is still read.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

} // namespace

ChildResult runChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& env,
                     const std::filesystem::path& workdir,
                     const std::filesystem::path& stdoutFile) {
    ChildResult result;
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return result;
    }

    std::vector<std::string> argTexts{program.string()};
    argTexts.insert(argTexts.end(), args.begin(), args.end());
    std::vector<std::string> envTexts = mergedEnvironment(env);
    std::vector<char*> argv = pointers(argTexts);
    std::vector<char*> envp = pointers(envTexts);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The file is opened without O_CREAT, so it must already exist. Nothing then writes to the
    // output pipe, and result.out stays empty.
    if (stdoutFile.empty())
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, stdoutFile.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
        posix_spawn_file_actions_addclose(&actions, fd);

    // posix_spawn has no portable "change directory" action, so a child in another folder
    // goes through fork and exec.
    pid_t pid = -1;
    int rc = 0;
    if (workdir.empty()) {
        rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    } else {
        pid = fork();
        if (pid == 0) {
            const int in = open("/dev/null", O_RDONLY);
            dup2(in, 0);
            if (stdoutFile.empty())
                dup2(outPipe[1], 1);
            else
                dup2(open(stdoutFile.c_str(), O_WRONLY), 1);
            dup2(errPipe[1], 2);
            for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
                close(fd);
            if (chdir(workdir.c_str()) != 0)
                _exit(126);
            // The directory has changed by now, so a relative program path is resolved against
            // workdir. A failed chdir or exec shows up as exit code 126 or 127, not as a start
            // failure.
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        rc = pid < 0 ? errno : 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write ends must be closed before draining; while one is open, the pipe never
    // reports its end and drain would wait forever.
    close(outPipe[1]);
    close(errPipe[1]);
    if (rc != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(rc);
        return result;
    }

    // Reading comes before waiting, because a child blocked on a full pipe would never exit.
    drain(outPipe[0], errPipe[0], result.out, result.err);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    return result;
}

} // namespace gw::test
