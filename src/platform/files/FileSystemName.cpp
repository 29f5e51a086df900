/*
 * Turns a path text back into the bytes of the entry it names. The plain encoding is returned when
 * it exists or the path is relative. Otherwise the path is rebuilt part by part from the root: a
 * part that exists as encoded is kept, and any other part takes the one entry of its folder whose
 * decoded name equals it. A part that matches no entry, or several, makes the call give the plain
 * encoding.
 */
#include "platform/files/FileSystemName.h"

#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <optional>

namespace paginox {

namespace {

bool Exists(const std::string& path)
{
    struct stat status {};
    // lstat, so a dangling symbolic link still counts as present.
    return ::lstat(path.c_str(), &status) == 0;
}

// The one entry of the folder that reads as name, if exactly one does.
std::optional<std::string> EntryReadAs(const std::string& folder, const QString& name)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing)
        return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(listing.get())) {
        if (QFile::decodeName(entry->d_name) != name)
            continue;
        if (found)
            return std::nullopt; // two files read alike: which one was meant is unknown
        found = entry->d_name;
    }
    return found;
}

} // namespace

std::string FileSystemName(const QString& path)
{
    const std::string encoded = QFile::encodeName(path).toStdString();
    if (!path.startsWith(u'/') || Exists(encoded))
        return encoded;
    std::string resolved;
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        // An empty resolved prefix stands for the root, so the first part is looked up in "/".
        const std::string folder = resolved.empty() ? "/" : resolved;
        std::string name = QFile::encodeName(part).toStdString();
        if (!Exists(resolved + "/" + name)) {
            const std::optional<std::string> entry = EntryReadAs(folder, part);
            if (!entry)
                return encoded;
            name = *entry;
        }
        resolved += "/" + name;
    }
    return resolved.empty() ? encoded : resolved;
}

} // namespace paginox
