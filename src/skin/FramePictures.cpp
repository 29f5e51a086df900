/*
 * Builds the window frame's pictures from skin images: a title strip stretched to the window's
 * width, button pictures cut from a sprite sheet, a rounded outline used as the window's mask, and
 * the title's icon and caption painted onto the strip. The functions share no state. DrawTitle
 * clips its text to TitleTextRect, so that rectangle must hold the caption's area.
 */
#include "skin/FramePictures.h"

#include "skin/Fonts.h"
#include "skin/TImgBtn.h"

#include <QIcon>
#include <QPainter>
#include <QWidget>

#include <array>

namespace paginox {

void StretchTitleImage(TImage& dest, const QImage& source, int capWidth, int stripHeight)
{
    // The bitmap takes dest's own size, so the result always fits dest; rows from stripHeight down
    // stay white.
    QImage bitmap(dest.width(), dest.height(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        QPainter painter(&bitmap);
        // Source mode writes the source pixels as they are instead of blending them over the white
        // fill.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), source, QRect(0, 0, capWidth, stripHeight));
        // The middle width is the bitmap's width less both caps; for example a 724-wide bitmap
        // with 200-pixel caps stretches one source column over 324 pixels.
        painter.drawImage(QRect(capWidth, 0, bitmap.width() - 2 * capWidth, stripHeight),
                          source, QRect(capWidth, 0, 1, stripHeight));
        // The right cap is read from the source's own right edge, so it lines up whatever the
        // source's width.
        painter.drawImage(QPoint(bitmap.width() - capWidth, 0), source,
                          QRect(source.width() - capWidth, 0, capWidth, stripHeight));
    }
    dest.SetPicture(bitmap);
}

void SliceButtonSprite(TImgBtn& button, const QImage& sprite, int cellWidth, int cellHeight,
                       int cellX, int cellY)
{
    // Cells stack downwards one cellHeight apart; a 25 x 31 cell at x 76 gives rows at y 0, 31 and
    // 62.
    auto cell = [&](int row) {
        return sprite.copy(cellX, cellY + row * cellHeight, cellWidth, cellHeight);
    };
    // SetPic also shows the normal picture at once; the hover and pressed pictures are only
    // stored.
    button.SetPic(cell(0));
    button.SetPicUp(cell(1));
    button.SetPicDown(cell(2));
}

QRegion RoundedOutline(QSize size)
{
    // Rows cut from each end of the first and last two lines: a 6 x 6 ellipse as the
    // desktop's round-rectangle regions draw it.
    static constexpr std::array<int, 2> Inset{2, 1};
    const int w = size.width();
    const int h = size.height();
    QRegion region(0, 0, w, h);
    // The row < h test stops a window shorter than two lines from cutting rows that do not exist.
    for (int row = 0; row < static_cast<int>(Inset.size()) && row < h; ++row) {
        const int cut = Inset[static_cast<std::size_t>(row)];
        // Each row and its mirror from the bottom: row 0 loses 2 pixels at each end, row 1 loses
        // 1, so three pixels vanish at every corner.
        for (int y : {row, h - 1 - row}) {
            region -= QRegion(0, y, cut, 1);
            region -= QRegion(w - cut, y, cut, 1);
        }
    }
    return region;
}

void ApplyRoundedOutline(QWidget& window)
{
    window.setMask(RoundedOutline(window.size()));
}

QRect TitleTextRect(int stripHeight)
{
    // A rectangle built from two points includes both, so x 34 to 233 is 200 pixels wide; a
    // 33-high strip gives rows 2 to 32.
    return QRect(QPoint(34, 2), QPoint(233, stripHeight - 1));
}

void DrawTitle(QImage& canvas, const QIcon& icon, const QString& caption)
{
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(10, 5, 16, 16));
    painter.setFont(TitleFont());
    painter.setPen(QColor(255, 255, 255));
    const QRect textRect = TitleTextRect(canvas.height());
    // The clip cuts a long caption off at the rectangle's right edge instead of letting it run on.
    painter.setClipRect(textRect);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
}

} // namespace paginox
