#pragma once

#include <string>
#include <vector>

namespace paginox {

// The environment (NAME=value entries) with a UTF-8 character type. The office turns
// the file URL we give it back into a path through its locale's encoding: under the
// C locale "caf%C3%A9.doc" would become another name, or none. Every other locale
// category keeps its value, so the office formats as the user's settings say.
std::vector<std::string> WithUtf8CharacterType(std::vector<std::string> environment);

} // namespace paginox
