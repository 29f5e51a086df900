#pragma once

#include <string>

namespace paginox {

// The user's home folder: $HOME, else the user's entry in the password database;
// the working folder when neither names one.
std::string HomeFolder();

} // namespace paginox
