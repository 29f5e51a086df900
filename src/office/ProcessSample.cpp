#include "office/ProcessSample.h"

#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace paginox {

std::optional<ProcessSample> SampleProcess(pid_t pid)
{
    if (pid <= 0)
        return std::nullopt;
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(file, line))
        return std::nullopt;
    // The name in parentheses may hold anything, spaces and ')' included.
    const auto nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos)
        return std::nullopt;
    std::istringstream fields(line.substr(nameEnd + 1));
    ProcessSample sample;
    std::string skipped;
    fields >> sample.state;
    // ppid, pgrp, session, tty, tpgid, flags, minflt, cminflt, majflt, cmajflt
    for (int i = 0; i < 10; ++i)
        fields >> skipped;
    std::uint64_t user = 0, system = 0, residentPages = 0;
    if (!(fields >> user >> system))
        return std::nullopt;
    sample.processorTicks = user + system;
    // cutime, cstime, priority, nice, num_threads, itrealvalue, starttime, vsize
    for (int i = 0; i < 8; ++i)
        fields >> skipped;
    if (fields >> residentPages)
        sample.residentBytes = residentPages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    return sample;
}

bool ProcessStopped(pid_t pid)
{
    const std::optional<ProcessSample> sample = SampleProcess(pid);
    return sample && sample->Stopped();
}

} // namespace paginox
