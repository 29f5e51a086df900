#pragma once

#include <string>
#include <vector>

namespace paginox {

class DocumentListView;

// The files the desktop hands over when it opens documents with the program
// (paginox FILE...): each is added to the list as Add adds a chosen file, a relative
// name taken from the current folder. Nothing else is read from the command line.
void AddCommandLineDocuments(DocumentListView& list, const std::vector<std::string>& arguments);

} // namespace paginox
