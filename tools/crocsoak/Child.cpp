/*
 * Forks, replaces the child with the given program and polls until it ends or a deadline passes,
 * then sorts the outcome into exit code, signal, planned kill or time limit.
 */
#include "Child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace soak {

ChildResult RunChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& log, double killAfter, double limit) {
    ChildResult r;
    std::vector<std::string> argv0{program.string()};
    argv0.insert(argv0.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into argv0's strings, so argv0 must not change from here on. execv needs
    // the closing null.
    for (std::string& a : argv0) argv.push_back(a.data());
    argv.push_back(nullptr);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid < 0) {
        std::perror("crocsoak: fork");
        r.exitCode = 127;
        return r;
    }
    if (pid == 0) {
        int err = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int null = open("/dev/null", O_WRONLY);
        if (err >= 0) dup2(err, STDERR_FILENO);
        if (null >= 0) dup2(null, STDOUT_FILENO);
        execv(argv[0], argv.data());
        // Reached only if execv failed; the message goes to the log if that could be opened. _exit
        // avoids flushing the parent's copied buffers a second time.
        std::perror("crocsoak: exec");
        _exit(127);
    }
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    int status = 0;
    for (;;) {
        // Asked before the deadlines, so a child that has already ended is not counted as killed.
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        double t = elapsed();
        bool planned = killAfter >= 0 && t >= killAfter;
        if (planned || t >= limit) {
            kill(pid, SIGKILL);
            // Waits for the killed child, so no zombie is left.
            waitpid(pid, &status, 0);
            (planned ? r.killed : r.hung) = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    r.wallSeconds = elapsed();
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status) && !r.killed && !r.hung) r.signal = WTERMSIG(status);
    return r;
}

}  // namespace soak
