/*
 * Checks SubclassListHeader, which repaints a QTreeWidget's header so its section faces take a
 * given colour. The black frame, the light inner edge and the shadow keep their colours. The
 * fixture builds a three-column list, installs the header and shows the list. Each test then grabs
 * the header and probes pixels at rest, after a column resize, and while a section is held down.
 */
#include "skin/ListHeader.h"

#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace paginox {
namespace {

class ListHeaderTest : public ::testing::Test {
protected:
    ListHeaderTest()
    {
        List.setColumnCount(3);
        List.setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Path"), QStringLiteral("Size")});
        List.resize(400, 200);
        // The returned header is the one every test grabs and probes.
        Header = SubclassListHeader(List, Face);
        List.show();
    }

    QImage Grab() { return Header->grab().toImage(); }

    const QColor Face{220, 230, 244};
    QTreeWidget List;
    QHeaderView* Header = nullptr;
};

TEST_F(ListHeaderTest, FaceIsTheColourAndEdgesAndFrameShowOverIt)
{
    ASSERT_NE(Header, nullptr);
    const QImage image = Grab();
    const int h = image.height();
    ASSERT_GT(h, 10);
    // Inside the "Size" section, right of its caption.
    const int x = Header->sectionPosition(2) + Header->sectionSize(2) - 15;
    EXPECT_EQ(image.pixel(x, h / 2), Face.rgb());
    // The outer top row was button face: the black frame shows there.
    EXPECT_EQ(image.pixel(x, 0), qRgb(0, 0, 0));
    // Other greys of the header keep their colour: the white inner edge, the shadow.
    const QPalette palette = Header->palette();
    EXPECT_EQ(image.pixel(x, 1), palette.color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(x, h - 2), palette.color(QPalette::Mid).rgb());
    // The caption is still there: dark pixels inside the first section.
    int dark = 0;
    // The caption is found by counting dark pixels in the first 40 columns of the first section.
    for (int y = 3; y < h - 3; ++y)
        for (int cx = 2; cx < 40; ++cx)
            dark += qGray(image.pixel(cx, y)) < 100;
    EXPECT_GT(dark, 5);
}

TEST_F(ListHeaderTest, ResizingAColumnRepaintsTheFace)
{
    // Widening section 0 to 180 puts x = 170 in newly exposed space, which must be painted face
    // colour.
    Header->resizeSection(0, 180);
    const QImage image = Grab();
    EXPECT_EQ(image.pixel(170, image.height() / 2), Face.rgb());
    EXPECT_EQ(image.pixel(Header->sectionPosition(1) + 60, image.height() / 2), Face.rgb());
}

TEST_F(ListHeaderTest, APressedSectionSinksUntilTheButtonComesUp)
{
    Header->setSectionsClickable(true);
    // The wait lets the mouse events reach a shown window, so the grab reflects the pressed state.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&List));
    const int left = Header->sectionPosition(1);
    const int middle = Header->height() / 2;
    const QPoint inside(left + 30, middle);
    const QRgb shadow = Header->palette().color(QPalette::Mid).rgb();
    const QRgb light = Header->palette().color(QPalette::Light).rgb();

    // While section 1 is held down, its left edge turns to the shadow colour and the next pixel to
    // face, because it has no light edge. Section 0 stays raised.
    QTest::mousePress(Header->viewport(), Qt::LeftButton, {}, inside);
    const QImage pressed = Grab();
    EXPECT_EQ(pressed.pixel(left, middle), shadow) << "framed in the shadow colour";
    EXPECT_EQ(pressed.pixel(left + 1, middle), Face.rgb()) << "no raised edge";
    EXPECT_EQ(pressed.pixel(left - 10, middle), Face.rgb()) << "its neighbour stays raised";

    // On release the light inner edge returns at left + 1.
    QTest::mouseRelease(Header->viewport(), Qt::LeftButton, {}, inside);
    const QImage released = Grab();
    EXPECT_EQ(released.pixel(left, middle), Face.rgb());
    EXPECT_EQ(released.pixel(left + 1, middle), light);
}

} // namespace
} // namespace paginox
