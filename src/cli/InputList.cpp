#include "cli/InputList.h"

#include <cstdint>
#include <istream>

namespace paginox {

std::vector<std::string> ReadInputList(std::istream& in, bool nulSeparated)
{
    std::vector<std::string> entries;
    std::string entry;
    while (std::getline(in, entry, nulSeparated ? '\0' : '\n'))
        if (!entry.empty())
            entries.push_back(entry);
    return entries;
}

bool InShard(const std::string& name, const CliShard& shard)
{
    // FNV-1a: fixed by its definition, so no library or build can change the split.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : name) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ull;
    }
    return hash % shard.count == shard.index - 1;
}

} // namespace paginox
