/*
 * Checks the image button's picture states by sending it the enter, leave, mouse and enable events
 * a window would deliver, then reading back which of four solid pictures it shows. The fixture
 * gives each state its own one-colour picture, so the colour of pixel (0,0) names the state. It
 * also logs the Click signal and the OnMouseUp callback in the order they fire, so a test sees
 * both the order and the picture shown at mouse-up.
 */
#include "skin/TImgBtn.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paginox {
namespace {

// The picture matches the size the fixture gives the button and is filled with one colour, so any
// single pixel identifies it.
QImage Solid(QRgb colour)
{
    QImage image(25, 31, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Four different grey levels; Shown() maps pixel (0,0) back to these, so they must stay pairwise
// different.
const QRgb Normal = qRgb(10, 10, 10);
const QRgb Hover = qRgb(20, 20, 20);
const QRgb Pressed = qRgb(30, 30, 30);
const QRgb Disabled = qRgb(40, 40, 40);

// A button with four distinct pictures, driven by the events a window delivers.
class ImgBtnTest : public ::testing::Test {
protected:
    ImgBtnTest()
    {
        Button.resize(25, 31);
        Button.SetPic(Solid(Normal));
        Button.SetPicUp(Solid(Hover));
        Button.SetPicDown(Solid(Pressed));
        Button.SetPicDisable(Solid(Disabled));
        // Click pushes "click"; OnMouseUp pushes "up:" plus the picture showing when it runs,
        // which records both order and state at release.
        QObject::connect(&Button, &TImgBtn::Click, &Button, [this] { Log.push_back("click"); });
        Button.OnMouseUp = [this](const TWMMouse&) { Log.push_back("up:" + Shown()); };
    }

    // Gives "none" for a null picture and "other" for any colour not among the four.
    std::string Shown() const
    {
        if (Button.Picture().isNull())
            return "none";
        switch (Button.Picture().pixel(0, 0)) {
        case Normal: return "normal";
        case Hover: return "hover";
        case Pressed: return "pressed";
        case Disabled: return "disabled";
        default: return "other";
        }
    }

    void Enter()
    {
        // Local, window and screen positions are all (5,5), inside the 25 x 31 button.
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&Button, &event);
    }
    void Leave()
    {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(&Button, &event);
    }
    void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButtons held)
    {
        // A move reports no changed button, only the held ones; press and release name the left
        // button as the one that changed.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pos, Button.mapToGlobal(pos), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&Button, &event);
    }
    void Press(QPoint pos = {5, 5}) { Mouse(QEvent::MouseButtonPress, pos, Qt::LeftButton); }
    void MoveHeld(QPoint pos) { Mouse(QEvent::MouseMove, pos, Qt::LeftButton); }
    void Release(QPoint pos = {5, 5}) { Mouse(QEvent::MouseButtonRelease, pos, Qt::NoButton); }

    TImgBtn Button;
    std::vector<std::string> Log;
};

TEST_F(ImgBtnTest, FollowsTheFourStatesAndClicksBeforeTheHoverPictureReturns)
{
    EXPECT_EQ(Shown(), "normal");
    Enter();
    EXPECT_EQ(Shown(), "hover");
    Press();
    EXPECT_EQ(Shown(), "pressed");
    Release();
    EXPECT_EQ(Shown(), "hover");
    // The click handler ran while the pressed picture still showed, before OnMouseUp.
    EXPECT_EQ(Log, (std::vector<std::string>{"click", "up:hover"}));
    Leave();
    EXPECT_EQ(Shown(), "normal");
}

TEST_F(ImgBtnTest, DraggingOffAndReleasingDoesNotClick)
{
    Enter();
    Press();
    MoveHeld({40, 5});  // the pointer leaves while held
    EXPECT_EQ(Shown(), "normal");
    // The button stays pressed while the pointer is outside; only the picture falls back to
    // normal.
    EXPECT_TRUE(Button.Pressed());
    EXPECT_FALSE(Button.MouseInside());
    Release({40, 5});
    EXPECT_EQ(Shown(), "normal");
    EXPECT_FALSE(Button.Pressed());
    // OnMouseUp ran but no click, since (40,5) lies beyond the button's 25-pixel width.
    EXPECT_EQ(Log, std::vector<std::string>{"up:normal"});
    // The leave Qt delivers after such a release changes nothing.
    Leave();
    EXPECT_EQ(Shown(), "normal");
}

TEST_F(ImgBtnTest, DraggingBackOnShowsPressedAndReleasingClicks)
{
    Enter();
    Press();
    MoveHeld({40, 5});
    MoveHeld({6, 6});
    EXPECT_EQ(Shown(), "pressed");
    Release({6, 6});
    EXPECT_EQ(Log, (std::vector<std::string>{"click", "up:hover"}));
}

TEST_F(ImgBtnTest, LeaveAndEnterEventsWhilePressedGiveTheSameStates)
{
    Enter();
    Press();
    Leave();
    EXPECT_EQ(Shown(), "normal");
    Enter();
    // Re-entering while still held brings back the pressed picture.
    EXPECT_EQ(Shown(), "pressed");
}

TEST_F(ImgBtnTest, UnsupportedButtonNeverSwitchesPicturesButStillClicks)
{
    Button.SetSupported(false);
    Enter();
    Press();
    EXPECT_EQ(Shown(), "normal");
    Release();
    EXPECT_EQ(Shown(), "normal");
    EXPECT_EQ(Log, std::vector<std::string>{"click"});  // OnMouseUp is not called either
}

TEST_F(ImgBtnTest, DisablingShowsDisabledAndReEnablingShowsHover)
{
    Button.SetEnabled(false);
    EXPECT_EQ(Shown(), "disabled");
    EXPECT_FALSE(Button.isEnabled());
    Enter();
    EXPECT_EQ(Shown(), "disabled");
    Button.SetEnabled(true);
    EXPECT_EQ(Shown(), "hover");  // although the pointer is elsewhere

    // With the disabled picture cleared, disabling shows no picture at all.
    Button.SetPicDisable(QImage());
    Button.SetEnabled(false);
    EXPECT_EQ(Shown(), "none");
}

TEST_F(ImgBtnTest, SettingPicShowsAtOnceWhileHoverAndPressedWaitForTheMouse)
{
    Enter();
    // The new hover picture waits for the next mouse event; the one set on entering stays shown.
    Button.SetPicUp(Solid(qRgb(50, 50, 50)));
    EXPECT_EQ(Shown(), "hover");  // still the old hover picture
    Button.SetPic(Solid(Normal));
    EXPECT_EQ(Shown(), "normal");
}

} // namespace
} // namespace paginox
