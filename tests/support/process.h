#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

namespace brimtal {

// A program started by a shell command line. It never outlives its owner, even if the test crashes.
class Process {
public:
    explicit Process(const std::string& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Empty while it runs; negative if a signal ended it.
    std::optional<int> exitStatus();

private:
    pid_t id_;
    std::optional<int> exitStatus_;
};

}  // namespace brimtal
