#pragma once

#include <cstdint>
#include <optional>
#include <sys/types.h>

namespace paginox {

// What /proc says of a process at one moment: enough to tell a busy process from a
// stopped or stuck one, and one that takes too much memory.
struct ProcessSample final {
    char state = '?';            // 'R' running, 'S' sleeping, 'T' stopped, 'Z' ended ...
    std::uint64_t processorTicks = 0; // user and system time of all its threads
    std::uint64_t residentBytes = 0;  // memory it holds in RAM
    bool Stopped() const { return state == 'T' || state == 't'; }
};

// Nothing when the process is gone or /proc cannot be read.
std::optional<ProcessSample> SampleProcess(pid_t pid);
// True when the process exists and is stopped.
bool ProcessStopped(pid_t pid);

} // namespace paginox
