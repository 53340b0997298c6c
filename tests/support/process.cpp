/*
 * Starts a shell command as a child process, and later polls, stops and reaps it.
 */
#include "tests/support/process.h"

#include <csignal>
#include <stdexcept>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brimtal {
namespace {

pid_t spawn(const std::string& script) {
    const pid_t id = fork();
    if (id < 0) {
        throw std::runtime_error("Cannot run " + script);
    }
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
        _exit(127);
    }
    return id;
}

}  // namespace

// With exec the program takes over the shell's process, so signals sent to id_ reach it directly.
Process::Process(const std::string& command) : id_(spawn("exec " + command)) {}

Process::~Process() {
    if (!exitStatus()) {
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }
}

std::optional<int> Process::exitStatus() {
    int status = 0;
    // A child can be reaped only once, so its result is kept; an end by SIGTERM gives -15.
    if (!exitStatus_ && waitpid(id_, &status, WNOHANG) == id_) {
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return exitStatus_;
}

}  // namespace brimtal
