/*
 * Turns mouse activity into the pictures and events of a picture button. Qt's enter, leave, press,
 * move and release events are funnelled into MouseEntered, MouseLeft and the press and release
 * code. These update State and show the matching picture, then call the optional handlers. Click
 * is emitted when the left button is released inside the button, whatever the state. While the
 * button is disabled or not Supported, State stays as it is.
 */
#include "skin/TImgBtn.h"

#include <QEnterEvent>
#include <QMouseEvent>

namespace paginox {

namespace {

// Packs the event's position in the button's coordinates and the buttons held at that moment.
TWMMouse MessageOf(const QMouseEvent& event)
{
    return TWMMouse{event.position().toPoint(), event.buttons()};
}

} // namespace

TImgBtn::TImgBtn(QWidget* parent) : TImage(parent) {}

void TImgBtn::SetPic(const QImage& picture)
{
    FPic = picture;
    // The normal picture is shown at once, whatever the state.
    SetPicture(FPic);
}

void TImgBtn::SetPicUp(const QImage& picture)
{
    // Only stored; it appears the next time the state reaches Hover.
    FPicUp = picture;
}

void TImgBtn::SetPicDown(const QImage& picture)
{
    FPicDown = picture;
}

void TImgBtn::SetPicDisable(const QImage& picture)
{
    FPicDisable = picture;
    // Shown at once only while disabled; otherwise it waits for SetEnabled(false).
    if (!FEnabled)
        SetPicture(FPicDisable);
}

void TImgBtn::SetEnabled(bool enabled)
{
    // Qt's own enabled flag is set as well, so a disabled button receives no mouse events from Qt.
    setEnabled(enabled);
    FEnabled = enabled;
    // The hover picture, not the normal one: the button lights up as it comes back.
    SetPicture(enabled ? FPicUp : FPicDisable);
}

void TImgBtn::MouseEntered(const TWMMouse& msg)
{
    // Ignored when already inside, so an enter from Qt and one from mouseMoveEvent do not fire
    // OnMouseEnter twice.
    if (!Active() || MouseInside())
        return;
    // A button held down outside and brought back becomes Pressed again and shows the down
    // picture.
    FState = Pressed() ? State::Pressed : State::Hover;
    SetPicture(FState == State::Pressed ? FPicDown : FPicUp);
    if (OnMouseEnter)
        OnMouseEnter(msg);
}

void TImgBtn::MouseLeft(const TWMMouse& msg)
{
    if (!Active() || !MouseInside())
        return;
    // Leaving while held keeps the press as PressedOutside, so coming back restores the down
    // picture.
    FState = Pressed() ? State::PressedOutside : State::Idle;
    SetPicture(FPic);
    if (OnMouseLeave)
        OnMouseLeave(msg);
}

void TImgBtn::enterEvent(QEnterEvent* event)
{
    MouseEntered(TWMMouse{event->position().toPoint(), event->buttons()});
}

void TImgBtn::leaveEvent(QEvent*)
{
    // A leave event carries no position, so the cursor's screen position is mapped into the
    // button.
    MouseLeft(TWMMouse{mapFromGlobal(QCursor::pos()), Qt::NoButton});
}

void TImgBtn::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !Active())
        return;
    // A press with no enter before it, for example a synthetic event, gives PressedOutside and
    // leaves the picture alone.
    FState = MouseInside() ? State::Pressed : State::PressedOutside;
    if (FState == State::Pressed)
        SetPicture(FPicDown);
    if (OnMouseDown)
        OnMouseDown(MessageOf(*event));
}

void TImgBtn::mouseMoveEvent(QMouseEvent* event)
{
    // While a button is held the pointer is grabbed and no enter or leave
    // arrives, so crossing the edge is seen here.
    if (!Pressed())
        return;
    if (rect().contains(event->position().toPoint()))
        MouseEntered(MessageOf(*event));
    else
        MouseLeft(MessageOf(*event));
}

void TImgBtn::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // The click comes first, before the hover picture returns.
    if (rect().contains(event->position().toPoint()))
        emit Click();
    if (!Active())
        return;
    // The release ends any press: Hover if the pointer is inside, else Idle, which keeps the
    // normal picture MouseLeft already showed.
    FState = MouseInside() ? State::Hover : State::Idle;
    if (FState == State::Hover)
        SetPicture(FPicUp);
    if (OnMouseUp)
        OnMouseUp(MessageOf(*event));
}

} // namespace paginox
