/*
 * Finds the home folder in three steps: a non-empty $HOME, then the password entry for the real
 * user id, then the working folder. If the working folder cannot be read, the result is the empty
 * text.
 */
#include "platform/files/HomeFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace paginox {

namespace {

std::string PasswordEntryHome()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it sets no limit; 16384 bytes is used then.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A buffer too small makes getpwuid_r fail, and the call then falls through to the working
    // folder.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr)
        return {};
    return found->pw_dir;
}

} // namespace

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (std::string home = PasswordEntryHome(); !home.empty())
        return home;
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

} // namespace paginox
