#pragma once

#include <map>
#include <string>
#include <utility>

#include <sys/types.h>

namespace paginox {

// The files one run has written, so that a page never replaces another page of the
// same run (report.doc and report.docx; page 12 of a.docx and page 2 of a1.docx).
// Files are told apart as the file system does, so two spellings of one folder, a
// link to it or a file system that ignores case cannot hide a clash. Files of
// earlier runs are not known here and are replaced as usual.
class WrittenPages final {
public:
    // Why the page may not be written to path, or empty when it may.
    std::string Clash(const std::string& path) const;
    // The page now at path.
    void Add(const std::string& path, const std::string& document, int page);

private:
    struct Written {
        std::string document;
        int page = 0;
    };
    std::map<std::pair<dev_t, ino_t>, Written> FFiles;
};

} // namespace paginox
