#include "PrintComparison.h"

#include "graphics/TMetafile.h"
#include "office/DocumentLoader.h"
#include "office/OfficeDocument.h"
#include "office/UnoProperties.h"
#include "office/UnoText.h"

#include <com/sun/star/view/XPrintable.hpp>
#include <osl/file.hxx>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace paginox::test {

namespace {

std::shared_ptr<const PdfDocument> Print(const std::shared_ptr<OfficeSession>& session, OfficeDocument& document,
                                         const std::string& file)
{
    OUString url;
    osl::FileBase::getFileURLFromSystemPath(ToOUString(file), url);
    session->Run(session->Generation(), "while the document was printed", [&] {
        css::uno::Reference<css::view::XPrintable> printable(document.Model(), css::uno::UNO_QUERY_THROW);
        // Wait: print returns when the file is written.
        printable->print(Props({Prop("FileName", css::uno::Any(url)), Prop("Wait", css::uno::Any(true))}));
    });
    std::ifstream in(file, std::ios::binary);
    return PdfDocument::Load(std::vector<char>(std::istreambuf_iterator<char>(in), {}));
}

// Red + green + blue of every pixel, smoothed over its 3 x 3 neighbourhood (edges repeated),
// so a line or glyph drawn one pixel aside stays mostly in the same block.
std::vector<double> SmoothedGrey(const TBitmap& bitmap)
{
    const int width = bitmap.Width(), height = bitmap.Height();
    const auto at = [&](int x, int y) {
        const Rgb p = bitmap.Pixel(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
        return p.red + p.green + p.blue;
    };
    std::vector<double> grey(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    sum += at(x + dx, y + dy);
            grey[static_cast<size_t>(y) * width + x] = sum / 9.0;
        }
    return grey;
}

// The largest difference between the two pictures' mean grey over any block of 8 x 8
// pixels, from 0 to 255. A glyph or line drawn a pixel aside moves little ink between
// blocks; a note icon or a word drawn in another font moves much.
double WorstBlockDifference(const TBitmap& a, const TBitmap& b)
{
    constexpr int Block = 8;
    const int width = a.Width(), columns = (width + Block - 1) / Block, rows = (a.Height() + Block - 1) / Block;
    const std::vector<double> greyA = SmoothedGrey(a), greyB = SmoothedGrey(b);
    std::vector<double> sums(static_cast<size_t>(columns) * rows, 0);
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < width; ++x) {
            const size_t at = static_cast<size_t>(y) * width + x;
            sums[static_cast<size_t>(y / Block) * columns + x / Block] += greyA[at] - greyB[at];
        }
    double worst = 0;
    for (const double sum : sums)
        worst = std::max(worst, std::abs(sum));
    return worst / (3 * Block * Block);
}

} // namespace

std::vector<PrintedPageComparison> CompareWithPrint(const std::shared_ptr<OfficeSession>& session,
                                                    const std::string& path, const std::string& folder,
                                                    const PrintedPagePictures& pictures)
{
    const std::shared_ptr<OfficeDocument> document = LoadWordDocument(session, path);
    const std::shared_ptr<const PdfDocument> print = Print(session, *document, folder + "/print.pdf");
    std::vector<PrintedPageComparison> pages;
    for (int n = 1; n <= document->PageCount(); ++n) {
        const PageMetrics metrics = document->MetricsOfPage(n);
        const int width = static_cast<int>(std::nearbyint(metrics.pageWidth));
        const int height = static_cast<int>(std::nearbyint(metrics.pageHeight));
        PrintedPageComparison comparison{n};
        if (n <= print->PageCount()) {
            const PageSize printed = print->SizeOfPage(n - 1);
            comparison.sameSize = std::lround(printed.width) == width && std::lround(printed.height) == height;
        }
        if (comparison.sameSize) {
            TBitmap ours(PixelFormat::Bits24), theirs(PixelFormat::Bits24);
            ours.SetSize(width, height);
            theirs.SetSize(width, height);
            document->PictureOfPage(n).StretchDraw(ours, width, height);
            print->DrawPage(n - 1, theirs, width, height);
            comparison.difference = WorstBlockDifference(ours, theirs);
            if (pictures)
                pictures(n, ours, theirs);
        }
        pages.push_back(comparison);
    }
    document->Close();
    return pages;
}

} // namespace paginox::test
