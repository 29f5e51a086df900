/*
 * Renders one PDF page with poppler into a packed buffer of blue, green and red bytes, and copies
 * such a buffer into a TBitmap. DrawPdfPage sets each axis's resolution on its own, so that the
 * crop box fills exactly width x height, then copies the rows without poppler's row padding.
 * CopyDrawnPage clips to the smaller of both sizes, copying whole rows into 24-bit bitmaps and
 * single pixels otherwise.
 */
#include "graphics/DrawnPage.h"

#include "graphics/PdfDocument.h"
#include "graphics/TBitmap.h"

#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace paginox {

DrawnPage DrawPdfPage(poppler::document& document, int index, int width, int height)
{
    // An empty size returns before the page is looked up, so a bad index goes unreported then.
    if (width <= 0 || height <= 0)
        return {};
    // A null page, as for an index outside the document, becomes EInvalidGraphic.
    std::unique_ptr<poppler::page> page(document.create_page(index));
    if (!page)
        throw EInvalidGraphic("Invalid graphic format");
    const poppler::rectf box = page->page_rect(poppler::crop_box);
    if (box.width() <= 0 || box.height() <= 0)
        return {};

    poppler::page_renderer renderer;
    renderer.set_render_hints(poppler::page_renderer::antialiasing | poppler::page_renderer::text_antialiasing |
                              poppler::page_renderer::text_hinting);
    renderer.set_image_format(poppler::image::format_bgr24);
    // Opaque white, so whatever the page leaves unpainted comes out white.
    renderer.set_paper_color(0xFFFFFFFF);
    // Points are 1/72 inch: a 612-point-wide page over 1224 pixels gives 72 * 1224 / 612 = 144
    // dpi.
    const double xres = 72.0 * width / box.width();
    const double yres = 72.0 * height / box.height();
    const poppler::image image = renderer.render_page(page.get(), xres, yres, 0, 0, width, height);
    if (!image.is_valid())
        throw EInvalidGraphic("Invalid graphic format");

    DrawnPage drawn;
    // Taking the smaller size keeps the row copy inside the image should it come back smaller than
    // asked.
    drawn.width = std::min(width, image.width());
    drawn.height = std::min(height, image.height());
    // Rows are packed, while bytes_per_row may include padding, so each row is copied alone: width
    // 101 gives 303 bytes.
    const size_t rowBytes = static_cast<size_t>(drawn.width) * 3;
    drawn.pixels.resize(rowBytes * static_cast<size_t>(drawn.height));
    for (int y = 0; y < drawn.height; ++y)
        std::memcpy(drawn.pixels.data() + y * rowBytes, image.const_data() + static_cast<size_t>(y) * image.bytes_per_row(),
                    rowBytes);
    return drawn;
}

void CopyDrawnPage(const DrawnPage& page, TBitmap& target)
{
    // format_bgr24 rows are blue, green, red: the 24-bit layout itself.
    const int rows = std::min(page.height, target.Height());
    const int cols = std::min(page.width, target.Width());
    // The source stride is the page's full width: a 200-wide page into a 150-wide target copies
    // 450 of every 600 bytes.
    const size_t rowBytes = static_cast<size_t>(page.width) * 3;
    for (int y = 0; y < rows; ++y) {
        const uint8_t* in = page.pixels.data() + y * rowBytes;
        if (target.BitsPerPixel() == 24) {
            std::memcpy(target.MutableScanLine(y), in, static_cast<size_t>(cols) * 3);
            continue;
        }
        for (int x = 0; x < cols; ++x)
            target.SetPixel(x, y, {in[3 * x + 2], in[3 * x + 1], in[3 * x]});
    }
}

} // namespace paginox
