#pragma once

#include <string>

namespace paginox {

// The file:// URL of an absolute path, taken as the bytes the file system knows it by:
// every byte but the unreserved ones and '/' is percent-encoded, so a space, '#', '?',
// '%' or a name that is not valid UTF-8 reaches the office as the same file.
std::string FileUrl(const std::string& absolutePath);

} // namespace paginox
