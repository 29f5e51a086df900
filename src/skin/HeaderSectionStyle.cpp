/*
 * A proxy over the Fusion style that paints list header sections itself and hands every other
 * control to Fusion. The empty area past the last section and each section get a plain button-face
 * fill. A section that is up gets light and shadow edges; a pressed one gets a flat Mid-colour
 * frame, and its caption is drawn one pixel down and right. UseFlatHeaderSections installs one
 * such style per header, with the header as its owner.
 */
#include "skin/HeaderSectionStyle.h"

#include <QHeaderView>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace paginox {

namespace {

class HeaderSectionStyle final : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the base style created here.
    HeaderSectionStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // The area right of the last section takes the same face, so no Fusion gradient shows past
        // the sections.
        if (element == CE_HeaderEmptyArea) {
            painter->fillRect(option->rect, option->palette.button());
            return;
        }
        const bool pressed = option->state & State_Sunken;
        const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
        // The cast fails for an option that is not a header option; such a label falls through to
        // the default drawing below.
        if (element == CE_HeaderLabel && pressed && header) {
            // A pressed section's caption sinks with it, one pixel down and right.
            QStyleOptionHeader sunk = *header;
            // A copy is shifted, so the caller's option is left as it was.
            sunk.rect.translate(1, 1);
            QProxyStyle::drawControl(element, &sunk, painter, widget);
            return;
        }
        if (element != CE_HeaderSection) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QRect r = option->rect;
        const QPalette& palette = option->palette;
        painter->save();
        // The fill comes first, so any pixel the edges do not touch is exactly the button colour.
        painter->fillRect(r, palette.button());
        if (pressed) {
            // Pressed in: flat, framed by the shadow colour all round.
            painter->setPen(palette.color(QPalette::Mid));
            // With a one-pixel pen a rectangle covers one pixel more than its size, so it is
            // shrunk by one to keep the frame inside r.
            painter->drawRect(r.adjusted(0, 0, -1, -1));
            painter->restore();
            return;
        }
        // Outer top-left stays face; white inside it; shadow lines bottom and right.
        painter->setPen(palette.color(QPalette::Light));
        painter->drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        painter->drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
        // The outermost bottom and right lines take Shadow, and the lines one pixel inside them
        // take Mid.
        painter->setPen(palette.color(QPalette::Shadow));
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
        painter->setPen(palette.color(QPalette::Mid));
        painter->drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        painter->drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
        painter->restore();
    }
};

} // namespace

void UseFlatHeaderSections(QHeaderView& header)
{
    // setStyle does not take ownership, so the header is made the parent and deletes the style
    // with itself.
    auto* style = new HeaderSectionStyle;
    style->setParent(&header);
    header.setStyle(style);
}

} // namespace paginox
