/*
 * Runs a program on POSIX systems with fork and execve and returns how it ended and what it
 * printed. The child's stdout and stderr go to two files in a temporary folder, which are read
 * back once the child has ended. With files instead of pipes the parent can simply wait, because a
 * child with much output cannot block on a full pipe.
 */
#include "run_program.h"

#include "test_support.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace gw::test {

ProgramResult runProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workdir,
                         const std::map<std::string, std::string>& env) {
    TempDir outputs("gw-run");
    const std::string outFile = (outputs / "out").string();
    const std::string errFile = (outputs / "err").string();

    // Everything the child needs is prepared before fork: it only calls async-safe functions.
    std::vector<std::string> argText{program.string()};
    argText.insert(argText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers refer into argText, so that vector must not change from here until execve. The
    // same holds for envp and envText.
    for (auto& a : argText)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        // Inherited entries that `env` replaces are left out, so no name from `env` appears twice.
        if (!env.contains(entry.substr(0, entry.find('='))))
            envText.push_back(entry);
    }
    for (const auto& [k, v] : env)
        envText.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& e : envText)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string dir = workdir.string();

    pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        int o = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int e = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // _exit skips the exit handlers and stdio buffers copied from the parent. Status 126 means
        // that this set-up failed, 127 that execve did. A relative program path is resolved after
        // chdir, hence against `workdir`.
        if (o < 0 || e < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0 || chdir(dir.c_str()) != 0)
            _exit(126);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    // A signal handled by the parent can interrupt the wait while the child still runs, so EINTR
    // means try again.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            throw std::runtime_error("waitpid failed");
    ProgramResult r;
    if (WIFEXITED(status))
        r.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        r.signal = WTERMSIG(status);
    r.out = readText(outputs / "out");
    r.err = readText(outputs / "err");
    return r;
}

} // namespace gw::test
