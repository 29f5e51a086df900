/*
 * Prepares a data-size limit and formatted identity maps up front, so that Enter only makes system
 * calls. Enter applies the limit, then optionally moves into a new network namespace: first
 * directly, and if that is refused, through a new user namespace mapping the current user and
 * group onto themselves. Result reports the outcome with errno.
 */
#include "office/ChildSandbox.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace paginox {

namespace {

bool WriteFile(const char* path, const char* text) noexcept
{
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const auto length = static_cast<ssize_t>(strlen(text));
    const bool written = write(fd, text, static_cast<size_t>(length)) == length;
    const int error = errno;
    close(fd);
    errno = error;
    return written;
}

} // namespace

ChildSandbox::ChildSandbox(bool withoutNetwork, std::uint64_t dataLimit) : FWithoutNetwork(withoutNetwork)
{
    if (dataLimit > 0)
        FDataLimit.rlim_cur = FDataLimit.rlim_max = static_cast<rlim_t>(dataLimit);
    // A map line is inside id, outside id, count: the own id mapped to itself, one id only.
    std::snprintf(FUidMap, sizeof FUidMap, "%u %u 1", getuid(), getuid());
    std::snprintf(FGidMap, sizeof FGidMap, "%u %u 1", getgid(), getgid());
}

ChildSandbox::Result ChildSandbox::Enter() const noexcept
{
    setrlimit(RLIMIT_DATA, &FDataLimit);
    if (!FWithoutNetwork)
        return {Outcome::Entered, 0};
    return EnterNamespaces();
}

ChildSandbox::Result ChildSandbox::EnterNamespaces() const noexcept
{
    // This direct attempt succeeds only when the process may already create network namespaces.
    if (unshare(CLONE_NEWNET) == 0)
        return {Outcome::Entered, 0};
    if (unshare(CLONE_NEWUSER) != 0)
        return {Outcome::Refused, errno};
    // Linux requires setgroups to be denied before an unprivileged process may write gid_map.
    if (!WriteFile("/proc/self/setgroups", "deny") || !WriteFile("/proc/self/uid_map", FUidMap) ||
        !WriteFile("/proc/self/gid_map", FGidMap))
        return {Outcome::Unmapped, errno};
    // Now privileged inside its own user namespace, the process may create the network namespace.
    if (unshare(CLONE_NEWNET) != 0)
        return {Outcome::Refused, errno};
    return {Outcome::Entered, 0};
}

} // namespace paginox
