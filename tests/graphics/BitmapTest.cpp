/*
 * Checks TBitmap at every pixel format: fresh bitmaps are white with zeroed row padding,
 * conversions keep primary colours, and copies share pixels until one is written. It also checks
 * that resizing keeps the overlap, drawing clips to the target and impossible sizes throw.
 * Default-constructed bitmaps take their depth from a global device setting, which
 * DeviceDepthScope sets and restores around each use.
 */
#include "graphics/DeviceDepth.h"
#include "graphics/TBitmap.h"
#include "support/PixelFormatPrinting.h"

#include <gtest/gtest.h>

using namespace paginox;

namespace {

bool AllWhite(const TBitmap& bitmap)
{
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Pixel(x, y) != White)
                return false;
    return true;
}

// Saves the global device depth on construction and puts it back on destruction. This way the
// depth set for one test never reaches later ones, which expect the starting 32 bits.
class DeviceDepthScope final {
public:
    explicit DeviceDepthScope(int bits) : FSaved(DeviceBitsPerPixel()) { SetDeviceBitsPerPixel(bits); }
    ~DeviceDepthScope() { SetDeviceBitsPerPixel(FSaved); }

private:
    int FSaved;
};

} // namespace

class BitmapAtEveryDepth : public testing::TestWithParam<PixelFormat> {};

TEST_P(BitmapAtEveryDepth, FreshBitmapsAreWhiteWithZeroPadding)
{
    TBitmap bitmap(GetParam());
    bitmap.SetWidth(13);
    bitmap.SetHeight(5);
    EXPECT_TRUE(AllWhite(bitmap));
    EXPECT_EQ(bitmap.Stride(), static_cast<int>(StrideFor(13, bitmap.BitsPerPixel())));
    EXPECT_EQ(bitmap.Stride() % 4, 0);
    // Bytes past the row's pixel data must be zero. At 24 bits a 13-pixel row uses (13 * 24 + 7) /
    // 8 = 39 bytes, and at 1 bit it uses 2.
    const int used = (13 * bitmap.BitsPerPixel() + 7) / 8;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int i = used; i < bitmap.Stride(); ++i)
            EXPECT_EQ(bitmap.ScanLine(y)[i], 0) << "row " << y << " byte " << i;
}

TEST_P(BitmapAtEveryDepth, KeepsPrimaryColoursThroughConversion)
{
    TBitmap source(PixelFormat::Bits24);
    source.SetSize(4, 1);
    const Rgb colours[] = {{0, 0, 0}, {255, 0, 0}, {0, 0, 255}, White};
    for (int x = 0; x < 4; ++x)
        source.SetPixel(x, 0, colours[x]);
    TBitmap converted = source;
    converted.SetPixelFormat(GetParam());
    // A 1-bit bitmap can only keep black and white, so red and blue are checked only at deeper
    // formats.
    const bool colour = converted.BitsPerPixel() > 1;
    for (int x = 0; x < 4; ++x) {
        if (colour || x == 0 || x == 3) {
            EXPECT_EQ(converted.Pixel(x, 0), colours[x]) << x;
        }
    }
    EXPECT_EQ(source.Pixel(1, 0), (Rgb{255, 0, 0})) << "the source is unchanged";
}

INSTANTIATE_TEST_SUITE_P(Depths, BitmapAtEveryDepth,
                         testing::Values(PixelFormat::Bits1, PixelFormat::Bits4, PixelFormat::Bits8,
                                         PixelFormat::Bits15, PixelFormat::Bits24, PixelFormat::Bits32));

TEST(Bitmap, DeviceFormatFollowsTheDisplay)
{
    // Assumes the starting device depth is 32; an explicit format ignores the device depth.
    EXPECT_EQ(TBitmap().BitsPerPixel(), 32);
    DeviceDepthScope depth(16);
    EXPECT_EQ(TBitmap().BitsPerPixel(), 16);
    EXPECT_EQ(TBitmap(PixelFormat::Bits24).BitsPerPixel(), 24);
}

TEST(Bitmap, EveryScreenDepthGivesADeviceFormatThatDraws)
{
    // screen depth, device bits: deep colour and 15-bit screens included
    const std::vector<std::pair<int, int>> depths = {{0, 32},  {1, 1},   {2, 4},   {4, 4},   {8, 8},  {12, 16},
                                                     {15, 16}, {16, 16}, {24, 32}, {30, 32}, {32, 32}, {48, 32}};
    for (const auto& [screen, bits] : depths) {
        // Screen depths map to a depth the bitmap can draw at: 2 rounds up to 4, 12 and 15 go to
        // 16, and 0, 24, 30 and 48 go to 32.
        EXPECT_EQ(DeviceBitsForScreenDepth(screen), bits) << screen;
        const DeviceDepthScope depth(DeviceBitsForScreenDepth(screen));
        TBitmap bitmap;
        bitmap.SetSize(2, 2);
        bitmap.SetPixel(0, 0, {0, 0, 0});
        EXPECT_EQ(bitmap.Pixel(0, 0), (Rgb{0, 0, 0})) << screen;
        EXPECT_EQ(bitmap.Pixel(1, 1), White) << screen;
    }
}

TEST(Bitmap, CopiesSharePixelsUntilOneIsWritten)
{
    TBitmap page(PixelFormat::Bits32);
    page.SetSize(8, 8);
    TBitmap holder = page;
    // Copying shares the pixel buffer, and the first write detaches the written bitmap, so the
    // copy stays white.
    EXPECT_TRUE(holder.SharesPixelsWith(page));
    page.SetPixel(0, 0, {1, 2, 3});
    EXPECT_FALSE(holder.SharesPixelsWith(page));
    EXPECT_EQ(holder.Pixel(0, 0), White);
}

TEST(Bitmap, ResizeKeepsTheOverlapAndWhitensTheRest)
{
    TBitmap bitmap(PixelFormat::Bits24);
    bitmap.SetSize(2, 2);
    bitmap.SetPixel(1, 1, {10, 20, 30});
    bitmap.SetSize(3, 3);
    EXPECT_EQ(bitmap.Pixel(1, 1), (Rgb{10, 20, 30}));
    EXPECT_EQ(bitmap.Pixel(2, 2), White);
}

TEST(Bitmap, DrawCopiesAtAnOffsetClipped)
{
    TBitmap page(PixelFormat::Bits24);
    page.SetSize(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            page.SetPixel(x, y, {static_cast<uint8_t>(x * 10), static_cast<uint8_t>(y * 10), 7});
    TBitmap composed(PixelFormat::Bits32);
    composed.SetSize(5, 3);
    composed.Draw(3, 2, page); // only (0, 0) and (1, 0) of the page land inside
    EXPECT_EQ(composed.Pixel(3, 2), (Rgb{0, 0, 7}));
    EXPECT_EQ(composed.Pixel(4, 2), (Rgb{10, 0, 7}));
    EXPECT_EQ(composed.Pixel(2, 2), White);
    EXPECT_EQ(composed.Pixel(3, 1), White);
}

TEST(Bitmap, RefusesSizesNoMemoryHolds)
{
    TBitmap bitmap;
    // A negative width and a 30000 x 30000 request both throw, and the failed calls leave the
    // width at 0.
    EXPECT_THROW(bitmap.SetSize(-1, 10), EOutOfResources);
    EXPECT_THROW(bitmap.SetSize(30000, 30000), EOutOfResources);
    EXPECT_EQ(bitmap.Width(), 0);
}
