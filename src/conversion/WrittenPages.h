#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include <sys/types.h>

namespace paginox {

// The files one run has written, so that a page never replaces another page of the
// same run (report.doc and report.docx; page 12 of a.docx and page 2 of a1.docx).
// Files are told apart as the file system does, so two spellings of one folder, a
// link to it or a file system that ignores case cannot hide a clash. Files of
// earlier runs are not known here and are replaced as usual. Documents converted
// side by side share one, and claim each page's name from its check to its write.
class WrittenPages final {
public:
    // Holds a page's name until it goes; another claim of a name that may be the same
    // file waits for it.
    class Claim final {
    public:
        ~Claim();
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;

    private:
        friend class WrittenPages;
        Claim(WrittenPages& owner, std::string key) : FOwner(owner), FKey(std::move(key)) {}
        WrittenPages& FOwner;
        std::string FKey;
    };

    // Waits while another thread writes a file whose name matches path in any case.
    [[nodiscard]] Claim ClaimName(const std::string& path);
    // Why the page may not be written to path, or empty when it may.
    std::string Clash(const std::string& path) const;
    // The page now at path.
    void Add(const std::string& path, const std::string& document, int page);

private:
    struct Written {
        std::string document;
        int page = 0;
    };
    mutable std::mutex FMutex;
    std::condition_variable FReleased;
    std::set<std::string> FClaimed; // names being written, in lower case
    std::map<std::pair<dev_t, ino_t>, Written> FFiles;
};

} // namespace paginox
