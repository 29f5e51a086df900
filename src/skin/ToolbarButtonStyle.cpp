/*
 * A proxy over the Fusion style that paints a tool button's panel only while it is hovered or
 * pressed: a translucent rounded box with an edge, nothing at all otherwise. While pressed, the
 * button's contents shift one pixel down and right. UseToolbarButtonLook gives each button its own
 * style, owned by that button.
 */
#include "skin/ToolbarButtonStyle.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>

namespace paginox {

namespace {

class ToolbarButtonStyle final : public QProxyStyle {
public:
    ToolbarButtonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_PanelButtonTool) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // State_On counts a checked button as pressed too.
        const bool pressed = option->state & (State_Sunken | State_On);
        const bool hovered = option->state & State_MouseOver;
        if (!pressed && !hovered)
            return;
        // Translucent over the strip's gradient, so the box takes its colour from it.
        const QColor fill = pressed ? QColor(0, 0, 0, 70) : QColor(255, 255, 255, 40);
        const QColor edge = pressed ? QColor(0, 0, 0, 120) : QColor(255, 255, 255, 110);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(edge);
        painter->setBrush(fill);
        // The half-pixel inset puts the antialiased one-pixel edge inside option->rect; the
        // corners have a radius of 3.
        painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        painter->restore();
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // This is the shift a pressed button's picture and caption get.
        if (metric == PM_ButtonShiftHorizontal || metric == PM_ButtonShiftVertical)
            return 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void UseToolbarButtonLook(QToolButton& button)
{
    auto* style = new ToolbarButtonStyle;
    style->setParent(&button);
    button.setStyle(style);
}

} // namespace paginox
