#pragma once

#include "platform/Exception.h"

#include <memory>
#include <vector>

namespace poppler {
class document;
}

namespace paginox {

class DrawAhead;
class TBitmap;

class EInvalidGraphic final : public Exception {
public:
    using Exception::Exception;
};

struct PageSize {
    double width = 0, height = 0; // points
};

// A whole document's pages as PDF, held in memory and drawn page by page.
class PdfDocument final {
public:
    enum class Drawing {
        OnRequest,
        // Each page drawn has the next one drawn meanwhile on another thread, at the same
        // size when the two pages have the same size: for callers that go through the
        // pages in order. The pictures are the same either way.
        NextPageAhead,
    };

    // EInvalidGraphic when the bytes are no PDF.
    static std::shared_ptr<const PdfDocument> Load(std::vector<char> bytes, Drawing drawing = Drawing::OnRequest);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    int PageCount() const;
    // The PDF as it came, for a reader that needs more than the pages' pictures.
    const std::vector<char>& Bytes() const { return FBytes; }
    PageSize SizeOfPage(int index) const;

    // Draws the page stretched over exactly width x height pixels at (0, 0) of target,
    // with antialiasing.
    void DrawPage(int index, TBitmap& target, int width, int height) const;

private:
    PdfDocument(std::vector<char> bytes, Drawing drawing);
    // Whether the next page exists and has this one's size, so that it is drawn ahead.
    bool NextHasSameSize(int index) const;

    std::vector<char> FBytes; // poppler reads from these for the document's lifetime
    std::unique_ptr<poppler::document> FDocument;
    std::unique_ptr<DrawAhead> FAhead; // its own reader of FBytes; absent when drawing on request
};

} // namespace paginox
