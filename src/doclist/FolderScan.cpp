/*
 * Lists a folder's entries, sorts them by CompareText with a byte-wise tie-break, and keeps those
 * with one of six extensions. ScanFolder turns every match, whatever its kind, into a
 * DocumentEntry; BatchDocuments keeps only regular files that are not "~$" lock files and gives
 * their joined paths. Both go through SortedListing, which fills error only when it is given one.
 */
#include "doclist/FolderScan.h"

#include "doclist/CompareText.h"
#include "doclist/EntryTexts.h"
#include "platform/AsciiText.h"
#include "platform/files/DirectoryEntry.h"
#include "platform/paths/Paths.h"

#include <algorithm>
#include <array>
#include <optional>

namespace paginox {

namespace {

// The folder's entries in name order without regard to case; names that differ in
// case alone keep a fixed order among themselves.
std::optional<std::vector<DirectoryEntry>> SortedListing(const std::string& folder, std::string* error)
{
    std::error_code listingError;
    auto entries = ListFolder(folder, &listingError);
    if (!entries) {
        // ScanFolder may pass null here; BatchDocuments always passes its string.
        if (error)
            *error = "Cannot read folder \"" + folder + "\": " + listingError.message();
        return std::nullopt;
    }
    // std::sort is not stable; the byte tie-break orders "A.doc" before "a.doc" whenever
    // CompareText calls them equal.
    std::sort(entries->begin(), entries->end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
        const int order = CompareText(a.Name, b.Name);
        return order != 0 ? order < 0 : a.Name < b.Name;
    });
    return entries;
}

bool IsLockFile(std::string_view name)
{
    // Case-sensitive and needs both characters: "~$a.docx" matches, "~a.docx" does not.
    return name.starts_with("~$");
}

} // namespace

bool IsDocumentName(std::string_view name)
{
    static const std::array<std::string_view, 6> extensions = {".doc", ".docx", ".docm",
                                                              ".dot", ".dotx", ".dotm"};
    // Only an exact match with one of the six counts once the letters are lowered.
    const std::string extension = AsciiLower(ExtractFileExt(name));
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

std::vector<DocumentEntry> ScanFolder(const std::string& folder, const RegionalSettings& regional, std::string* error)
{
    std::vector<DocumentEntry> rows;
    // A failed listing and a folder without documents both give an empty list; only error tells
    // them apart.
    const auto entries = SortedListing(folder, error);
    if (!entries)
        return rows;
    // No kind check here, and the path joins the folder text as given, so a folder ending in the
    // delimiter gets two.
    for (const DirectoryEntry& entry : *entries)
        if (IsDocumentName(entry.Name))
            rows.push_back(MakeDocumentEntry(entry.Name, folder + PathDelim + entry.Name, entry, regional));
    return rows;
}

std::vector<std::string> BatchDocuments(const std::string& folder, std::string& error)
{
    std::vector<std::string> paths;
    const auto entries = SortedListing(folder, &error);
    if (!entries)
        return paths;
    // Rows need all three tests; a folder named "x.doc" fails the first one.
    for (const DirectoryEntry& entry : *entries)
        if (entry.IsRegularFile && IsDocumentName(entry.Name) && !IsLockFile(entry.Name))
            paths.push_back(folder + PathDelim + entry.Name);
    return paths;
}

} // namespace paginox
