#pragma once

#include "office/OfficeSession.h"

#include "graphics/TBitmap.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace paginox::test {

// One page of ours beside the office's print of it, both drawn at 72 dpi.
struct PrintedPageComparison {
    int page = 0;
    bool sameSize = false;  // the print's page has our page's size
    double difference = 255; // the largest difference of smoothed mean grey over a block of 8 x 8 pixels
};

// Both pictures of one page, for a caller that wants to look at them.
using PrintedPagePictures = std::function<void(int page, const TBitmap& ours, const TBitmap& printed)>;

// Prints the document with the office (as its Print command does, into a PDF file in
// `folder`) and compares every page's picture with the print's page.
std::vector<PrintedPageComparison> CompareWithPrint(const std::shared_ptr<OfficeSession>& session,
                                                    const std::string& path, const std::string& folder,
                                                    const PrintedPagePictures& pictures = {});

// Up to this block difference a page shows what the print shows: the print places glyphs
// and lines at the printer's resolution, a fraction of a pixel from the export's, which
// moves under 35 across the corpus; a note icon alone on a page moves 53, a word covered
// or set in another font more.
inline constexpr double PrintMatchLimit = 40;

} // namespace paginox::test
