#pragma once

#include "doclist/DocumentEntry.h"

#include <string>
#include <string_view>
#include <vector>

namespace paginox {

class RegionalSettings;

// The six document extensions, matched after lower-casing ASCII letters only.
bool IsDocumentName(std::string_view name);

// One row for every entry directly in the folder whose name has a document extension
// (subfolders included, never entered), in name order regardless of case, as the
// design's platform lists a folder; the path is the folder text, one delimiter and the
// name, joined as they stand. Empty when the folder cannot be listed; error, when
// given, then says why.
std::vector<DocumentEntry> ScanFolder(const std::string& folder, const RegionalSettings& regional,
                                      std::string* error = nullptr);

// The documents of a folder for a batch: regular files only (links to them included),
// without the office's lock files ("~$name.docx"), in the same name order. Empty when
// the folder cannot be listed, and error says why.
std::vector<std::string> BatchDocuments(const std::string& folder, std::string& error);

} // namespace paginox
