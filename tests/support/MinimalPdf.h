#pragma once

#include <string>
#include <vector>

namespace paginox::test {

// One page: its size in points and the content stream that draws it (PDF operators,
// e.g. "0 0 0 rg 10 10 50 50 re f").
struct PdfPage {
    double width = 0, height = 0;
    std::string content;
};

// A PDF of these pages, in order.
std::vector<char> MinimalPdf(const std::vector<PdfPage>& pages);
// A one-page PDF.
std::vector<char> MinimalPdf(double width, double height, const std::string& content);

} // namespace paginox::test
