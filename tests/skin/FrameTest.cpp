/*
 * Tests the skin helpers that build window pictures from bitmaps. They stretch a title strip from
 * a wider source, slice a button sprite into three states, outline a rounded window and draw a
 * clipped caption. ColumnCoded writes each pixel's column and row into its colour, so any copied
 * pixel shows where it came from.
 */
#include "skin/FramePictures.h"
#include "skin/TImgBtn.h"

#include <QIcon>

#include <gtest/gtest.h>

namespace paginox {
namespace {

// A source whose every column has its own colour, so copies show where they came from.
QImage ColumnCoded(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, x / 256, y));
    return image;
}

TEST(StretchTitleImage, CopiesBothEndsAndStretchesTheMiddleColumn)
{
    // With 200 columns kept at each end and a 724-wide destination, columns 0–199 are copied as
    // they are. Columns 524–723 come from source columns 599–798, and columns 200–523 all repeat
    // source column 200. Rows 0 and 32 match the same source rows.
    const QImage source = ColumnCoded(799, 37);
    for (int width : {724, 1280}) {
        TImage dest;
        dest.resize(width, 33);
        StretchTitleImage(dest, source, 200, 35);
        const QImage& title = dest.Picture();
        ASSERT_EQ(title.size(), QSize(width, 33)) << width;
        for (int y : {0, 32}) {
            EXPECT_EQ(title.pixel(0, y), source.pixel(0, y));
            EXPECT_EQ(title.pixel(199, y), source.pixel(199, y));
            EXPECT_EQ(title.pixel(200, y), source.pixel(200, y));
            EXPECT_EQ(title.pixel(width / 2, y), source.pixel(200, y));
            EXPECT_EQ(title.pixel(width - 201, y), source.pixel(200, y));
            EXPECT_EQ(title.pixel(width - 200, y), source.pixel(599, y));
            EXPECT_EQ(title.pixel(width - 1, y), source.pixel(798, y));
        }
        // The button pictures of the right end land under the buttons.
        EXPECT_EQ(title.pixel(width - 87, 10), source.pixel(712, 10));
        EXPECT_EQ(title.pixel(width - 37, 10), source.pixel(762, 10));
    }
}

TEST(SliceButtonSprite, CutsThreeCellsDownwardsFromTheColumn)
{
    const QImage sprite = ColumnCoded(101, 93);
    TImgBtn button;
    // Cells are 25 × 31 at column 76 and are stacked downwards at y 0, 31 and 62, filling the
    // 93-pixel height. No disabled picture is cut.
    SliceButtonSprite(button, sprite, 25, 31, 76, 0);
    EXPECT_EQ(button.Pic(), sprite.copy(76, 0, 25, 31));
    EXPECT_EQ(button.PicUp(), sprite.copy(76, 31, 25, 31));
    EXPECT_EQ(button.PicDown(), sprite.copy(76, 62, 25, 31));
    EXPECT_EQ(button.Picture(), button.Pic());
    EXPECT_TRUE(button.PicDisable().isNull());
}

TEST(RoundedOutline, CutsTheSameCornerAtAllFourCorners)
{
    for (QSize size : {QSize(724, 534), QSize(1280, 994)}) {
        const QRegion region = RoundedOutline(size);
        const int r = size.width() - 1;
        const int b = size.height() - 1;
        // The corner as seen from each corner: (dx, dy) inside or not.
        const bool expected[3][3] = {{false, false, true}, {false, true, true}, {true, true, true}};
        for (int dy = 0; dy < 3; ++dy)
            for (int dx = 0; dx < 3; ++dx) {
                const bool in = expected[dy][dx];
                EXPECT_EQ(region.contains(QPoint(dx, dy)), in) << dx << "," << dy;
                EXPECT_EQ(region.contains(QPoint(r - dx, dy)), in) << dx << "," << dy;
                EXPECT_EQ(region.contains(QPoint(dx, b - dy)), in) << dx << "," << dy;
                EXPECT_EQ(region.contains(QPoint(r - dx, b - dy)), in) << dx << "," << dy;
            }
        EXPECT_TRUE(region.contains(QPoint(size.width() / 2, 0)));
        // x equal to the width lies just outside the region.
        EXPECT_FALSE(region.contains(QPoint(size.width(), 10)));
    }
}

// The columns of the title strip where the caption left white pixels.
std::pair<int, int> InkColumns(const QImage& title)
{
    // With no ink found, first stays at the width and last at −1, so both checks below fail.
    int first = title.width(), last = -1;
    for (int y = 0; y < title.height(); ++y)
        for (int x = 30; x < title.width(); ++x)
            if (qGray(title.pixel(x, y)) > 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

TEST(DrawTitle, BoldTwelvePointsCutAtTheRightEdgeOfItsRectangle)
{
    QImage title(724, 33, QImage::Format_RGB32);
    title.fill(qRgb(0, 0, 80));
    // The null icon leaves only the text, which is too long and so must be clipped.
    DrawTitle(title, QIcon(), QStringLiteral("Paginox 2.6 and a caption far too long to fit in"));
    const auto [first, last] = InkColumns(title);
    EXPECT_GE(first, 34);
    EXPECT_LE(last, 233);
    EXPECT_GT(last, 220); // cut at the rectangle's right edge
    // The rectangle's corners are inclusive, so ink stays within columns 34–233. last > 220 shows
    // the text ran up to the edge.
    EXPECT_EQ(TitleTextRect(33), QRect(QPoint(34, 2), QPoint(233, 32)));
}

} // namespace
} // namespace paginox
