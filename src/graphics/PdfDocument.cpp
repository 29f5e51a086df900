/*
 * Owns the PDF bytes, a poppler document loaded from them and, when asked, a DrawAhead reading the
 * same bytes on its own thread. DrawPage first takes a page already drawn ahead at that index and
 * size, draws it itself otherwise, then queues the next page when its size matches, and copies the
 * picture into the target. Construction throws EInvalidGraphic for input too large, unreadable or
 * locked.
 */
#include "graphics/PdfDocument.h"

#include "graphics/DrawAhead.h"
#include "graphics/DrawnPage.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <limits>
#include <optional>

namespace paginox {

namespace {

// The PDF is the office's picture of the pages, never the user's file: poppler's
// remarks on its flaws (an annotation's bounding box, say) mean nothing to the user.
void IgnorePopplerRemark(const std::string&, void*) {}

} // namespace

PdfDocument::PdfDocument(std::vector<char> bytes, Drawing drawing) : FBytes(std::move(bytes))
{
    // The static is set once per process, when the first document is built, so the handler is
    // installed only once.
    [[maybe_unused]] static const bool quiet =
        (poppler::set_debug_error_function(IgnorePopplerRemark, nullptr), true);
    // poppler takes the length as an int, so larger buffers cannot be passed.
    if (FBytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        throw EInvalidGraphic("Invalid graphic format");
    FDocument.reset(poppler::document::load_from_raw_data(FBytes.data(), static_cast<int>(FBytes.size())));
    // A locked document needs a password before its pages draw, so it is refused like one that
    // failed to load.
    if (!FDocument || FDocument->is_locked())
        throw EInvalidGraphic("Invalid graphic format");
    // DrawAhead keeps a reference to FBytes, which holds its place for the object's whole life.
    if (drawing == Drawing::NextPageAhead)
        FAhead = std::make_unique<DrawAhead>(FBytes);
}

PdfDocument::~PdfDocument() = default;

std::shared_ptr<const PdfDocument> PdfDocument::Load(std::vector<char> bytes, Drawing drawing)
{
    // The constructor is private, so make_shared cannot reach it.
    return std::shared_ptr<const PdfDocument>(new PdfDocument(std::move(bytes), drawing));
}

int PdfDocument::PageCount() const
{
    return FDocument->pages();
}

PageSize PdfDocument::SizeOfPage(int index) const
{
    std::unique_ptr<poppler::page> page(FDocument->create_page(index));
    if (!page)
        throw EInvalidGraphic("Invalid graphic format");
    const poppler::rectf box = page->page_rect(poppler::crop_box);
    return {box.width(), box.height()};
}

bool PdfDocument::NextHasSameSize(int index) const
{
    // The last page has no next one to draw ahead.
    if (index + 1 >= PageCount())
        return false;
    try {
        const PageSize page = SizeOfPage(index), next = SizeOfPage(index + 1);
        return page.width == next.width && page.height == next.height;
    } catch (const EInvalidGraphic&) {
        return false; // the next page fails when it is asked for
    }
}

void PdfDocument::DrawPage(int index, TBitmap& target, int width, int height) const
{
    if (width <= 0 || height <= 0)
        return;
    std::optional<DrawnPage> page;
    // Nothing comes back unless that index and size were started; if they are still drawing, Take
    // waits.
    if (FAhead)
        page = FAhead->Take(index, width, height);
    if (!page)
        page = DrawPdfPage(*FDocument, index, width, height);
    // The next page is drawn at this page's pixel size, which fits it only when its point size is
    // the same.
    if (FAhead && NextHasSameSize(index))
        FAhead->Start(index + 1, width, height);
    // Copied after Start, so the next page draws while this one is copied.
    CopyDrawnPage(*page, target);
}

} // namespace paginox
