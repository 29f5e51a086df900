/*
 * Keeps the files a run wrote by device and inode, and keeps writers of names that differ only in
 * case from overlapping: a writer holds a Claim from ClaimName while it checks Clash, writes and
 * calls Add, and the Claim's end frees the name.
 */
#include "conversion/WrittenPages.h"

#include "platform/AsciiText.h"

#include <sys/stat.h>

namespace paginox {

WrittenPages::Claim::~Claim()
{
    {
        const std::lock_guard lock(FOwner.FMutex);
        FOwner.FClaimed.erase(FKey);
    }
    // Notified after the lock is released so woken threads can take it at once; all are woken
    // because each waits for its own name.
    FOwner.FReleased.notify_all();
}

WrittenPages::Claim WrittenPages::ClaimName(const std::string& path)
{
    // Conservative: names that differ only in case may be one file on some file systems.
    std::string key = AsciiLower(path);
    std::unique_lock lock(FMutex);
    FReleased.wait(lock, [&] { return !FClaimed.contains(key); });
    FClaimed.insert(key);
    return Claim(*this, std::move(key));
}

std::string WrittenPages::Clash(const std::string& path) const
{
    struct stat status {};
    // A path that does not exist yet cannot clash.
    if (::lstat(path.c_str(), &status) != 0)
        return {};
    const std::lock_guard lock(FMutex);
    const auto found = FFiles.find({status.st_dev, status.st_ino});
    if (found == FFiles.end())
        return {};
    return "Cannot create file \"" + path + "\". It holds page " + std::to_string(found->second.page) + " of " +
           found->second.document + ", written earlier in this run.";
}

void WrittenPages::Add(const std::string& path, const std::string& document, int page)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) {
        const std::lock_guard lock(FMutex);
        FFiles[{status.st_dev, status.st_ino}] = {document, page};
    }
}

} // namespace paginox
