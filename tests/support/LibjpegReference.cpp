/*
 * Encodes a page with libjpeg alone, as a reference for comparing encoders. Pixels go in either as
 * the page's own 32-bit rows, read as blue-green-red-x, or as red-green-blue triples copied pixel
 * by pixel into one buffer. The output is collected in memory by libjpeg and copied into the
 * returned vector.
 */
#include "support/LibjpegReference.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace paginox::test {

std::vector<uint8_t> LibjpegEncoding(const TBitmap& page, LibjpegInput input)
{
    const bool rgb = input == LibjpegInput::RgbTriples;
    std::vector<uint8_t> triples;
    // Triples are packed row after row at 3 bytes a pixel, so row y starts at y * 3 * width, as
    // the scanline loop below expects.
    if (rgb)
        for (int y = 0; y < page.Height(); ++y)
            for (int x = 0; x < page.Width(); ++x) {
                const Rgb c = page.Pixel(x, y);
                triples.insert(triples.end(), {c.red, c.green, c.blue});
            }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(page.Width());
    info.image_height = static_cast<JDIMENSION>(page.Height());
    info.input_components = rgb ? 3 : 4;
    // PageRows assumes four bytes a pixel laid out blue, green, red, unused.
    info.in_color_space = rgb ? JCS_RGB : JCS_EXT_BGRX;
    // Defaults are set after in_color_space because libjpeg derives the JPEG colour space from it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    info.dct_method = JDCT_FLOAT;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        JSAMPROW row = rgb ? triples.data() + size_t{info.next_scanline} * 3 * page.Width()
                           : const_cast<JSAMPROW>(page.ScanLine(y));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> bytes(buffer, buffer + size);
    // jpeg_mem_dest allocates the output buffer with malloc, so it is freed once copied.
    std::free(buffer);
    return bytes;
}

} // namespace paginox::test
