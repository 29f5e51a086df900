/*
 * Generates Word body XML for the requested number of pages, six filler paragraphs a page, and
 * packs it into .docx bytes through DocxBytes. WriteLongDocx stores those bytes in a file.
 */
#include "support/GeneratedDocument.h"

#include "support/WordDocx.h"

#include <fstream>
#include <stdexcept>

namespace paginox::test {

namespace {

// The last paragraph of every page but the final one ends in a page-break run, so 3 pages give 18
// paragraphs and 2 breaks; zero or fewer pages give an empty body.
constexpr int ParagraphsPerPage = 6;

std::string Body(int pages)
{
    std::string text;
    for (int i = 0; i < 4; ++i)
        text += "Every page of this generated document holds several paragraphs of ordinary text, "
                "so that the office has real lines to break and lay out. ";
    std::string xml;
    for (int page = 1; page <= pages; ++page)
        for (int paragraph = 1; paragraph <= ParagraphsPerPage; ++paragraph) {
            xml += "<w:p><w:r><w:t>Page " + std::to_string(page) + ", paragraph " + std::to_string(paragraph) +
                   ". " + text + "</w:t></w:r>";
            if (paragraph == ParagraphsPerPage && page < pages)
                xml += R"(<w:r><w:br w:type="page"/></w:r>)";
            xml += "</w:p>";
        }
    return xml;
}

} // namespace

std::string LongDocx(int pages)
{
    DocxParts parts;
    parts.body = Body(pages);
    return DocxBytes(parts);
}

void WriteLongDocx(const std::string& path, int pages)
{
    std::ofstream file(path, std::ios::binary);
    file << LongDocx(pages);
    // The flush is checked so that a failed write surfaces as an exception naming the path.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace paginox::test
