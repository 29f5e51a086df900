/*
 * Writes a PDF as text. It first builds each object's body, then concatenates the objects while
 * recording their byte offsets for the cross-reference table and trailer. The one-page overload
 * wraps its arguments in a single PdfPage.
 */
#include "support/MinimalPdf.h"

#include <cstdio>

namespace paginox::test {

std::vector<char> MinimalPdf(const std::vector<PdfPage>& pages)
{
    // Objects 1 and 2 are the catalog and the page tree; page i is object 3 + 2i and
    // its content stream the object after it.
    std::string kids;
    for (size_t i = 0; i < pages.size(); ++i)
        kids += std::to_string(3 + 2 * i) + " 0 R ";
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>",
    };
    for (size_t i = 0; i < pages.size(); ++i) {
        char box[128];
        // %g prints the shortest form, so 612 becomes "612" and 595.5 becomes "595.5".
        std::snprintf(box, sizeof box, "[0 0 %g %g]", pages[i].width, pages[i].height);
        objects.push_back(std::string("<< /Type /Page /Parent 2 0 R /MediaBox ") + box + " /Contents " +
                          std::to_string(4 + 2 * i) + " 0 R /Resources << >> >>");
        // Length counts the content bytes only; the newlines around them belong to the stream
        // keywords.
        objects.push_back("<< /Length " + std::to_string(pages[i].content.size()) + " >>\nstream\n" +
                          pages[i].content + "\nendstream");
    }
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        // Each offset is where "N 0 obj" begins, counted from the first byte of the file.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    // Entry 0 heads the free list, so one page (four objects) gives a table header of "0 5".
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
        char line[32];
        // Each cross-reference entry is exactly 20 bytes: a ten-digit offset, a five-digit
        // generation, n, a space and a newline.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return {pdf.begin(), pdf.end()};
}

std::vector<char> MinimalPdf(double width, double height, const std::string& content)
{
    return MinimalPdf({{width, height, content}});
}

} // namespace paginox::test
