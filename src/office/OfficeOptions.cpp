/*
 * Gives the configured office folder, and a default memory limit sized from /proc/meminfo's
 * MemTotal.
 */
#include "office/OfficeOptions.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace paginox {

std::string OfficeProgramFolder()
{
    return PAGINOX_OFFICE_PROGRAM_DIR;
}

std::uint64_t DefaultOfficeMemoryLimit()
{
    constexpr std::uint64_t GiB = 1ull << 30;
    std::ifstream meminfo("/proc/meminfo");
    std::string name;
    std::uint64_t kilobytes = 0;
    // Each line holds a name, a number and a unit, and ignore skips the unit. An unreadable file
    // leaves 0 and so gives 1 GiB; 16 GiB of RAM halves to 8 GiB and is clamped to 4 GiB.
    while (meminfo >> name >> kilobytes && name != "MemTotal:")
        meminfo.ignore(64, '\n');
    return std::clamp(kilobytes * 1024 / 2, GiB, 4 * GiB);
}

} // namespace paginox
