#pragma once

#include "cli/CliOptions.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace paginox {

// The entries of a list of files and folders: one a line, or each ending in a NUL
// character. The bytes are the names; empty entries are passed over.
std::vector<std::string> ReadInputList(std::istream& in, bool nulSeparated);

// Whether the document named so belongs to the shard. A hash of the name's bytes: the N
// shards partition any list exactly, whatever its order, in every run on every machine.
bool InShard(const std::string& name, const CliShard& shard);

} // namespace paginox
