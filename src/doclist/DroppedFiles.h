#pragma once

#include <string>
#include <vector>

class QMimeData;

namespace paginox {

// The local files and folders of a drop from a file manager (text/uri-list), as the
// bytes of their names: the escapes are decoded to bytes, so a name that is not valid
// UTF-8 names the same file. Other schemes and other machines' files are left out; a
// folder loses its trailing delimiters, as the folder chooser gives it.
std::vector<std::string> DroppedFileNames(const QMimeData& data);

} // namespace paginox
