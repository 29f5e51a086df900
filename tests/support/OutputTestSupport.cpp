/*
 * Reads image output independently so tests can check it. libpng and libjpeg decode files into RGB
 * pixel lists, and PngChunks and JpegSegments split files into their raw structures. Small helpers
 * read files, make pattern pages, decode integers and count open descriptors. Decoder failures are
 * added as nonfatal GoogleTest failures with an empty image returned, so a test goes on and fails
 * on its comparisons.
 */
#include "support/OutputTestSupport.h"

#include <gtest/gtest.h>

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace paginox::test {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TBitmap PatternPage(int width, int height, PixelFormat format)
{
    TBitmap page(format);
    page.SetSize(width, height);
    // Channel values wrap modulo 256 through the casts: (0,0) is 0, 40, 90 and (1,0) is 37, 45,
    // 191.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            page.SetPixel(x, y, {static_cast<uint8_t>(x * 37 + y * 11), static_cast<uint8_t>(x * 5 + y * 73 + 40),
                                 static_cast<uint8_t>(x * 101 + y * 29 + 90)});
    return page;
}

DecodedImage DecodePng(const std::vector<uint8_t>& file)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    DecodedImage out;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        ADD_FAILURE() << "libpng: " << image.message;
        return out;
    }
    // Requesting RGB after the header makes libpng expand palettes, grey and alpha into 3 bytes a
    // pixel.
    image.format = PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE depends on the format set just above, so it must come after it.
    std::vector<uint8_t> buffer(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows are packed with no padding.
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
        ADD_FAILURE() << "libpng: " << image.message;
        return out;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    for (size_t i = 0; i + 2 < buffer.size(); i += 3)
        out.pixels.push_back({buffer[i], buffer[i + 1], buffer[i + 2]});
    return out;
}

namespace {

// pub comes first so that libjpeg's err pointer to it can be cast back to the whole struct in
// DecodeErrorExit.
struct DecodeErrors {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// Replaces libjpeg's default error exit, which ends the process, with a jump back to the setjmp in
// DecodeJpegInto.
[[noreturn]] void DecodeErrorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<DecodeErrors*>(info->err)->jump, 1);
}

// No C++ objects live in this frame, so the jump skips nothing.
bool DecodeJpegInto(const std::vector<uint8_t>& file, jpeg_decompress_struct& info, DecodeErrors& errors,
                    std::vector<uint8_t>& buffer)
{
    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = DecodeErrorExit;
    // A nonzero return means an error jumped back here, leaving info only partly set up; the
    // caller still destroys it.
    if (setjmp(errors.jump))
        return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), file.size());
    jpeg_read_header(&info, TRUE);
    // Set between reading the header and starting decompression, so libjpeg delivers 3-byte RGB
    // pixels.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    buffer.resize(size_t{info.output_width} * info.output_height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = buffer.data() + size_t{info.output_scanline} * info.output_width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

DecodedImage DecodeJpeg(const std::vector<uint8_t>& file)
{
    // The decoder state lives here, outside the frame the jump returns to, so it is still usable
    // after an error.
    jpeg_decompress_struct info{};
    DecodeErrors errors{};
    std::vector<uint8_t> buffer;
    DecodedImage out;
    const bool decoded = DecodeJpegInto(file, info, errors, buffer);
    if (decoded) {
        out.width = static_cast<int>(info.output_width);
        out.height = static_cast<int>(info.output_height);
        for (size_t i = 0; i + 2 < buffer.size(); i += 3)
            out.pixels.push_back({buffer[i], buffer[i + 1], buffer[i + 2]});
    } else {
        ADD_FAILURE() << "libjpeg could not decode the file";
    }
    // Runs on both paths, so a failed decode releases libjpeg's memory too.
    jpeg_destroy_decompress(&info);
    return out;
}

uint32_t BigEndian32(const uint8_t* p)
{
    // Bytes 00 00 01 0D give 269.
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

uint32_t LittleEndian32(const uint8_t* p)
{
    return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}

uint16_t LittleEndian16(const uint8_t* p)
{
    // Bytes 34 12 give 0x1234.
    return static_cast<uint16_t>(p[1] << 8 | p[0]);
}

std::vector<PngChunk> PngChunks(const std::vector<uint8_t>& file)
{
    std::vector<PngChunk> chunks;
    // Skips the 8-byte signature without checking it.
    size_t at = 8;
    // Each chunk has 4 length bytes, 4 type bytes, its data and 4 CRC bytes: 12 plus the length.
    while (at + 12 <= file.size()) {
        const uint32_t length = BigEndian32(&file[at]);
        if (at + 12 + length > file.size()) {
            ADD_FAILURE() << "chunk at " << at << " runs past the end";
            break;
        }
        PngChunk chunk;
        chunk.type.assign(reinterpret_cast<const char*>(&file[at + 4]), 4);
        chunk.data.assign(file.begin() + static_cast<long>(at + 8), file.begin() + static_cast<long>(at + 8 + length));
        chunk.crc = BigEndian32(&file[at + 8 + length]);
        chunks.push_back(std::move(chunk));
        at += 12 + length;
    }
    // Leftover bytes, whether a short tail or the rest after an overrun, fail this check.
    EXPECT_EQ(at, file.size()) << "bytes after the last chunk";
    return chunks;
}

std::vector<JpegSegment> JpegSegments(const std::vector<uint8_t>& file)
{
    std::vector<JpegSegment> segments;
    size_t at = 0;
    while (at + 1 < file.size()) {
        if (file[at] != 0xFF) {
            ADD_FAILURE() << "no marker at " << at;
            break;
        }
        JpegSegment segment;
        segment.marker = file[at + 1];
        at += 2;
        // SOI and EOI carry no length field; EOI ends the walk.
        if (segment.marker == 0xD8 || segment.marker == 0xD9) {
            segments.push_back(segment);
            if (segment.marker == 0xD9)
                break;
            continue;
        }
        // The length field counts its own two bytes, so data holds lengthField - 2 bytes and the
        // next marker is at at + lengthField.
        segment.lengthField = file[at] << 8 | file[at + 1];
        segment.data.assign(file.begin() + static_cast<long>(at + 2), file.begin() + static_cast<long>(at + segment.lengthField));
        at += static_cast<size_t>(segment.lengthField);
        // FF 00 is a stuffed data byte and FF D0 to D7 are restart markers, so neither ends the
        // scan.
        if (segment.marker == 0xDA) {
            // Entropy-coded data: a marker is FF not followed by 00 or a restart marker.
            while (at + 1 < file.size() &&
                   !(file[at] == 0xFF && file[at + 1] != 0x00 && (file[at + 1] < 0xD0 || file[at + 1] > 0xD7)))
                ++at;
        }
        segments.push_back(std::move(segment));
    }
    return segments;
}

int OpenDescriptorCount()
{
    int count = 0;
    // The directory iterator holds a descriptor of its own while counting, so the count includes
    // it, identically on every call.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

} // namespace paginox::test
