#pragma once

#include <cstdint>
#include <vector>

namespace poppler {
class document;
}

namespace paginox {

class TBitmap;

// A page as poppler drew it: rows of blue, green and red bytes, top first. A page
// without area draws nothing and gives an empty one.
struct DrawnPage final {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels; // width * 3 bytes a row
};

// The page (from 0) stretched over width x height pixels, with antialiasing.
// EInvalidGraphic when poppler cannot draw it.
DrawnPage DrawPdfPage(poppler::document& document, int index, int width, int height);

// Copies the drawn page to (0, 0) of target, clipped to both.
void CopyDrawnPage(const DrawnPage& page, TBitmap& target);

} // namespace paginox
