#include "conversion/WrittenPages.h"

#include <sys/stat.h>

namespace paginox {

std::string WrittenPages::Clash(const std::string& path) const
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return {};
    const auto found = FFiles.find({status.st_dev, status.st_ino});
    if (found == FFiles.end())
        return {};
    return "Cannot create file \"" + path + "\". It holds page " + std::to_string(found->second.page) + " of " +
           found->second.document + ", written earlier in this run.";
}

void WrittenPages::Add(const std::string& path, const std::string& document, int page)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0)
        FFiles[{status.st_dev, status.st_ino}] = {document, page};
}

} // namespace paginox
