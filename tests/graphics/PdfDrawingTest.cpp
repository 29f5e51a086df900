#include "graphics/PdfDocument.h"
#include "graphics/TBitmap.h"
#include "support/MinimalPdf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace paginox;

namespace {

// Five pages unlike each other, the third across: squares, and a diagonal line whose
// edges antialiasing shades.
std::vector<char> FivePages()
{
    const std::string line = " 0 0 1 RG 3 w 0 0 m 500 700 l S";
    return test::MinimalPdf({{595.3, 841.9, "0 0 0 rg 0 741.9 100 100 re f" + line},
                             {595.3, 841.9, "1 0 0 rg 200 300 150 150 re f" + line},
                             {841.9, 595.3, "0 1 0 rg 400 100 300 200 re f" + line},
                             {595.3, 841.9, "0 0 0 rg 10 10 20 20 re f" + line},
                             {595.3, 841.9, line}});
}

struct Draw {
    int page;
    double scale;
};

TBitmap Drawn(const PdfDocument& pdf, Draw draw)
{
    const PageSize size = pdf.SizeOfPage(draw.page);
    TBitmap bitmap(PixelFormat::Bits24);
    bitmap.SetSize(static_cast<int>(std::lround(size.width * draw.scale)),
                   static_cast<int>(std::lround(size.height * draw.scale)));
    pdf.DrawPage(draw.page, bitmap, bitmap.Width(), bitmap.Height());
    return bitmap;
}

bool SamePixels(const TBitmap& a, const TBitmap& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        if (std::memcmp(a.ScanLine(y), b.ScanLine(y), static_cast<size_t>(a.Width()) * 3) != 0)
            return false;
    return true;
}

} // namespace

// Whatever the order and the sizes asked for, a page drawn ahead on the other thread is
// the page drawn on request, to the byte.
TEST(PdfDrawing, PagesDrawnAheadAreThePagesDrawnOnRequest)
{
    const std::vector<std::vector<Draw>> sequences = {
        {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}},       // in order, a page of another size between
        {{0, 0.5}, {1, 0.5}, {2, 0.5}, {3, 0.5}},       // another scale
        {{0, 1}, {2, 1}, {1, 1}, {1, 1}, {4, 1}, {3, 1}}, // out of order, a page twice
        {{0, 1}, {1, 0.5}, {3, 0.3}, {4, 1}},           // the next page at another size than guessed
    };
    const auto onRequest = PdfDocument::Load(FivePages());
    for (const auto& sequence : sequences) {
        const auto ahead = PdfDocument::Load(FivePages(), PdfDocument::Drawing::NextPageAhead);
        for (const Draw& draw : sequence)
            EXPECT_TRUE(SamePixels(Drawn(*ahead, draw), Drawn(*onRequest, draw)))
                << "page " << draw.page << " at " << draw.scale;
    }
}

// A document may go while its next page is being drawn: it waits for that page.
TEST(PdfDrawing, GoesWhileThePageAheadIsDrawn)
{
    for (int i = 0; i < 20; ++i) {
        const auto ahead = PdfDocument::Load(FivePages(), PdfDocument::Drawing::NextPageAhead);
        Drawn(*ahead, {i % 4, 1});
    }
}
