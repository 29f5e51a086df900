// File URLs for the office: the path's bytes, escaped, so the office opens that file.
#include "support/WordTestSupport.h"

#include "office/FileUrl.h"
#include "platform/files/TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace paginox::test {
namespace {

TEST(FileUrl, EscapesEveryByteButUnreservedOnesAndTheSlash)
{
    struct Case {
        std::string path, url;
    };
    for (const Case& c : {Case{"/tmp/plain-name_1.2~x.docx", "file:///tmp/plain-name_1.2~x.docx"},
                          Case{"/tmp/a b/c#d?e.doc", "file:///tmp/a%20b/c%23d%3Fe.doc"},
                          Case{"/tmp/%41", "file:///tmp/%2541"},
                          Case{"/tmp/r\xc3\xa9sum\xc3\xa9.doc", "file:///tmp/r%C3%A9sum%C3%A9.doc"},
                          Case{"/tmp/report\xe9.docx", "file:///tmp/report%E9.docx"},
                          Case{"/tmp/a:b;c=d&e+f@g,h'i", "file:///tmp/a%3Ab%3Bc%3Dd%26e%2Bf%40g%2Ch%27i"},
                          Case{std::string("/tmp/\x01\x7f\xff", 8), "file:///tmp/%01%7F%FF"}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileUrl(c.path), c.url);
    }
}

TEST(FileUrl, TheOfficeOpensTheNamedFileWhateverItsName)
{
    // "%41" must not be read as "A" (the file next to it has a different page count), and a
    // name that is not UTF-8 is still that file.
    const TemporaryFolder folder("paginox url #?%41 ");
    const std::string escaped = folder.Entry("r\xe9%41 #1?.docx"), decoy = folder.Entry("r\xe9" "A #1?.docx");
    std::filesystem::copy_file(CorpusFile("60329.docx"), escaped);
    std::filesystem::copy_file(CorpusFile("55733.docx"), decoy);
    const WordUnderTest word;
    word.Open(escaped);
    EXPECT_EQ(word.PageCount(), 3);
}

} // namespace
} // namespace paginox::test
