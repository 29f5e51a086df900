#pragma once

#include <QString>

#include <string>

namespace paginox {

// The bytes of the file or folder that a path shown in a dialog or an edit field
// stands for. Qt reads a name that is not valid UTF-8 with U+FFFD in place of the
// bad bytes, so encoding the text again would name another file, or none: each part
// of an absolute path that does not exist as encoded is looked up in its folder
// among the entries that read as that part. Where none or several do, the encoded
// text is given, and the file will be reported as missing: never another file.
std::string FileSystemName(const QString& path);

} // namespace paginox
