/*
 * GUI tests of the main window that MainWindowFixture builds. They cover the design geometry,
 * fonts, the toolbar's layout and look, maximise and restore, the rounded mask, the title text,
 * the Convert menu, header and progress-bar colours, a header press, Stop, Help lookup, title
 * dragging and the caption buttons. Tests that read pixels through grab, render or grabWindow
 * first call ShowAndSettle so the window is shown and painted. Others check the state start-up
 * leaves before the window is shown. Each test gets a fresh window from the fixture.
 */
#include "MainWindowFixture.h"

#include "conversion/Converter.h"
#include "doclist/DocumentListView.h"
#include "skin/FramePictures.h"
#include "skin/TImgBtn.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

namespace paginox {
namespace {

using test::MainWindowFixture;

// An empty subclass that gives these tests their own suite name.
class MainWindowTest : public MainWindowFixture {};

QRect Geometry(const QWidget* widget)
{
    return widget->geometry();
}

TEST_F(MainWindowTest, DesignGeometryOfStripsListAndLabel)
{
    EXPECT_EQ(Form1.geometry(), QRect(312, 129, 724, 534));
    EXPECT_TRUE(Form1.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(Geometry(Form1.Image1), QRect(0, 0, 724, 33));
    EXPECT_EQ(Geometry(Form1.Image9), QRect(0, 33, 4, 471));
    EXPECT_EQ(Geometry(Form1.Image10), QRect(720, 33, 4, 471));
    EXPECT_EQ(Geometry(Form1.Image2), QRect(0, 504, 724, 30));
    EXPECT_EQ(Geometry(Form1.Panel1), QRect(4, 33, 716, 471));
    EXPECT_EQ(Geometry(Form1.Image3), QRect(0, 0, 716, 73));
    EXPECT_EQ(Geometry(Form1.Image4), QRect(0, 73, 716, 2));
    EXPECT_EQ(Geometry(Form1.Panel2), QRect(0, 75, 716, 396));
    // Panel2 is 471 - 75 = 396 high, and with the progress bar hidden the list takes all of it.
    EXPECT_EQ(Geometry(Form1.ListView1), QRect(0, 0, 716, 396));  // the bar is hidden
    EXPECT_EQ(Form1.Label1->pos(), QPoint(348, 510));
    // The three caption buttons sit 25 pixels apart, each the size of one 25 x 31 sprite cell.
    EXPECT_EQ(Form1.ImgBtnMin->geometry(), QRect(637, 3, 25, 31));
    EXPECT_EQ(Form1.ImgBtnMax->geometry(), QRect(662, 3, 25, 31));
    EXPECT_EQ(Form1.ImgBtnClose->geometry(), QRect(687, 3, 25, 31));
    EXPECT_EQ(Form1.ImageTop->size(), QSize(799, 37));
    EXPECT_EQ(Form1.ImageM->size(), QSize(101, 93));
    EXPECT_EQ(Form1.ImageBk->size(), QSize(19, 16));
    // The title picture is rebuilt at the window's own width, 724 here.
    EXPECT_EQ(Form1.Image1->Picture().size(), QSize(724, 33));

    // Right after start-up: no progress bar, an empty status line, skin pictures hidden.
    EXPECT_TRUE(Form1.ProgressBar1->isHidden());
    EXPECT_TRUE(Form1.Label1->text().isEmpty());
    EXPECT_TRUE(Form1.PanelImage->isHidden());
    EXPECT_FALSE(Form1.Run()->StopRequested());
}

TEST_F(MainWindowTest, ListAndDialogTextInTheSameSansAsTheToolbar)
{
    // QFontInfo gives the family actually resolved, not the one requested, so a missing font would
    // show up as a mismatch.
    const QString toolbar = QFontInfo(Form1.SpeedButton3->font()).family();
    for (const QWidget* widget : {static_cast<const QWidget*>(Form1.ListView1),
                                  static_cast<const QWidget*>(Form1.ListView1->header()),
                                  static_cast<const QWidget*>(Form2.Label1),
                                  static_cast<const QWidget*>(Form1.Label1)})
        EXPECT_EQ(QFontInfo(widget->font()).family(), toolbar) << widget->objectName().toStdString();
}

TEST_F(MainWindowTest, ToolbarButtonsAtTheirPlaces)
{
    struct Row {
        QToolButton* button;
        int left, top, width, height;
        const char* caption;
        const char* hint;
    };
    // Width-1 rows are separators with no caption; the 9-wide one is the arrow beside Convert.
    const Row rows[] = {
        {Form1.SpeedButton3, 0, 8, 49, 57, "Add", "Add File"},
        {Form1.SpeedButton4, 48, 8, 49, 57, "Adds", "Add Folder"},
        {Form1.SpeedButton20, 96, 8, 49, 57, "Remove", "Remove Selected"},
        {Form1.SpeedButton5, 144, 8, 65, 57, "Removes", "Remove All"},
        {Form1.SpeedButton6, 208, 8, 49, 57, "Check", "Select All"},
        {Form1.SpeedButton18, 260, 16, 1, 35, "", ""},
        {Form1.SpeedButton10, 264, 8, 49, 57, "Setting", "Setting"},
        {Form1.SpeedButton11, 312, 8, 57, 57, "Convert", "Convert"},
        {Form1.SpeedButton2, 368, 8, 9, 57, "", ""},
        {Form1.SpeedButton1, 384, 8, 49, 57, "Stop", "Stop conversion"},
        {Form1.SpeedButton17, 436, 16, 1, 35, "", ""},
        {Form1.SpeedButton13, 440, 8, 49, 57, "Help", "Help"},
        {Form1.SpeedButton14, 488, 8, 49, 57, "Home", "Homepage"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button->objectName().toStdString());
        EXPECT_EQ(row.button->parentWidget(), Form1.Panel1);
        EXPECT_EQ(row.button->geometry(), QRect(row.left, row.top, row.width, row.height));
        EXPECT_EQ(row.button->text().toStdString(), row.caption);
        EXPECT_EQ(row.button->toolTip().toStdString(), row.hint);
        // Only the separators are disabled; the arrow counts as a button.
        if (row.width > 1) {
            EXPECT_TRUE(row.button->autoRaise());
            EXPECT_TRUE(row.button->isEnabled());
        } else {
            EXPECT_FALSE(row.button->isEnabled());
        }
    }
    EXPECT_EQ(Form1.SpeedButton3->iconSize(), QSize(32, 32));
    EXPECT_EQ(Form1.SpeedButton2->iconSize(), QSize(10, 10));
}

// How a toolbar button looks: the lightness of its face beside its picture, and how
// much white caption shows on a face that is not white.
struct ButtonLook {
    int face = 0;
    int captionInk = 0;
};

ButtonLook LookOf(TForm1& form, QToolButton& button)
{
    // The form's area is grabbed, not the button alone, so the strip behind the translucent box is
    // included.
    const QImage image = form.grab(QRect(button.mapTo(&form, QPoint()), button.size())).toImage();
    ButtonLook look;
    // (3, 3) lies inside the box, past its 3-pixel rounded corner.
    look.face = qGray(image.pixel(3, 3));
    // The bottom 16 rows hold the caption; every pixel whose three channels are all above 200
    // counts as caption ink.
    for (int y = image.height() - 16; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            look.captionInk += std::min({c.red(), c.green(), c.blue()}) > 200;
        }
    return look;
}

TEST_F(MainWindowTest, ToolbarButtonsLightUpAndPressInBehindTheirWhiteCaptions)
{
    ShowAndSettle();
    QToolButton& check = *Form1.SpeedButton6;
    const QPoint middle = check.rect().center();
    const ButtonLook idle = LookOf(Form1, check);
    EXPECT_GT(idle.captionInk, 10);

    QTest::mouseMove(&check, middle);
    const ButtonLook hover = LookOf(Form1, check);
    EXPECT_GT(hover.face, idle.face + 10) << "lit";
    // A face under 170 means the hover box stays well short of white, or the white caption would
    // vanish into it.
    EXPECT_LT(hover.face, 170) << "no white box behind the white caption";
    // The caption may lose up to a quarter of its ink under the box but no more.
    EXPECT_GE(hover.captionInk, idle.captionInk * 3 / 4);

    QTest::mousePress(&check, Qt::LeftButton, {}, middle);
    const ButtonLook pressed = LookOf(Form1, check);
    EXPECT_LT(pressed.face, idle.face - 10) << "pressed in";
    EXPECT_GE(pressed.captionInk, idle.captionInk * 3 / 4);
    QTest::mouseRelease(&check, Qt::LeftButton, {}, middle);

    QTest::mouseMove(Form1.ListView1->viewport(), Form1.ListView1->viewport()->rect().center());
    EXPECT_FALSE(check.underMouse());
    // Equality holds because an idle button draws no panel, so exactly the strip's pixels return.
    EXPECT_EQ(LookOf(Form1, check).face, idle.face) << "the light goes with the pointer";
}

TEST_F(MainWindowTest, MaximiseCoversTheScreenButThirtyPixelsAndRestoreComesBack)
{
    ShowAndSettle();
    // The screen is read before maximising, since the window's screen is what it covers.
    const QRect screen = Form1.screen()->geometry();
    // The signal is emitted directly, without any mouse events reaching the button.
    Form1.ImgBtnMax->Click();
    Settle();
    ASSERT_TRUE(Form1.Maximized());
    const int w = screen.width();
    const int h = screen.height() - 30;
    EXPECT_EQ(Form1.geometry(), QRect(screen.x(), screen.y(), w, h));
    EXPECT_EQ(Form1.Image1->Picture().size(), QSize(w, 33));
    EXPECT_EQ(Geometry(Form1.Image2), QRect(0, h - 30, w, 30));
    // The panel loses two 4-pixel sides in width, and the 33-pixel title and 30-pixel bottom strip
    // in height.
    EXPECT_EQ(Geometry(Form1.Panel1), QRect(4, 33, w - 8, h - 63));
    // At the design size this gives (716 / 2 - 10, 504 + 6) = (348, 510), the position checked in
    // the design test.
    EXPECT_EQ(Form1.Label1->pos(), QPoint((w - 8) / 2 - 10, h - 30 + 6));
    // The caption buttons keep their distance from the right edge; at width 724 these are 637, 662
    // and 687.
    EXPECT_EQ(Form1.ImgBtnMin->pos(), QPoint(w - 87, 3));
    EXPECT_EQ(Form1.ImgBtnMax->pos(), QPoint(w - 62, 3));
    EXPECT_EQ(Form1.ImgBtnClose->pos(), QPoint(w - 37, 3));
    // The restore glyph, its hover and pressed pictures from column 76.
    const QImage& sprite = Form1.ImageM->Picture();
    // The maximise button's cells come from column 76 while maximised and from column 25 after
    // restoring; the close button uses column 50.
    EXPECT_EQ(Form1.ImgBtnMax->Pic(), sprite.copy(76, 0, 25, 31));
    EXPECT_EQ(Form1.ImgBtnMax->PicUp(), sprite.copy(76, 31, 25, 31));
    EXPECT_EQ(Form1.ImgBtnMax->PicDown(), sprite.copy(76, 62, 25, 31));
    // The title strip keeps its 200-pixel ends at the new width.
    EXPECT_EQ(Form1.Image1->Picture().pixel(w - 100, 20), Form1.ImageTop->Picture().pixel(699, 20));
    // w - 50 lies in the right cap at 50 pixels from the edge, matching 799 - 50 = 749 in the
    // source.
    EXPECT_EQ(Form1.Image1->Picture().pixel(w - 62 + 12, 4), Form1.ImageTop->Picture().pixel(737 + 12, 4));

    // A double click on the title strip does what the button does.
    emit Form1.Image1->DblClick();
    Settle();
    EXPECT_FALSE(Form1.Maximized());
    EXPECT_EQ(Form1.geometry(), QRect(312, 129, 724, 534));
    EXPECT_EQ(Form1.ImgBtnMax->pos(), QPoint(662, 3));
    EXPECT_EQ(Form1.ImgBtnMax->Pic(), sprite.copy(25, 0, 25, 31));
    EXPECT_EQ(Form1.ImgBtnMax->PicUp(), sprite.copy(25, 31, 25, 31));
    EXPECT_EQ(Form1.Label1->pos(), QPoint(348, 510));
}

TEST_F(MainWindowTest, RoundedCornersShowInTheWindowPixels)
{
    ShowAndSettle();
    for (bool maximise : {false, true}) {
        if (maximise) {
            Form1.ImgBtnMaxClick();
            Settle();
        }
        // Rendering with the mask as the region draws only inside the mask, so a pixel left at
        // alpha 0 was cut away.
        QImage pixels(Form1.size(), QImage::Format_ARGB32);
        pixels.fill(Qt::transparent);
        Form1.render(&pixels, QPoint(), Form1.mask());
        const int r = pixels.width() - 1;
        const int b = pixels.height() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)}) {
            SCOPED_TRACE(std::to_string(corner.x()) + "," + std::to_string(corner.y()));
            // Mirrors the offsets inward for each corner, so one set of checks serves all four.
            auto at = [&](int dx, int dy) {
                const int x = corner.x() == 0 ? dx : r - dx;
                const int y = corner.y() == 0 ? dy : b - dy;
                return qAlpha(pixels.pixel(x, y));
            };
            // Two pixels of the first row and one of the second are cut; the next pixel along each
            // line is kept, matching the 2 and 1 in RoundedOutline.
            EXPECT_EQ(at(0, 0), 0);
            EXPECT_EQ(at(1, 0), 0);
            EXPECT_EQ(at(0, 1), 0);
            EXPECT_EQ(at(2, 0), 255);
            EXPECT_EQ(at(1, 1), 255);
            EXPECT_EQ(at(0, 2), 255);
        }
    }
}

// The caption's ink: the right-most white column and the number of rows it covers.
std::pair<int, int> CaptionInk(const QImage& title)
{
    // With no white pixel the result is {-1, -height}: bottom - top + 1 = -1 - height + 1.
    int right = -1, top = title.height(), bottom = -1;
    for (int y = 0; y < title.height(); ++y)
        for (int x = 34; x < 300; ++x) {
            const QRgb p = title.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200) {
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    return {right, bottom - top + 1};
}

TEST_F(MainWindowTest, TitleStaysBoldTwelvePointsThroughMaximiseAndRestore)
{
    ShowAndSettle();
    const QImage created = Form1.Image1->Picture().copy(TitleTextRect(33));
    const auto [createdRight, createdRows] = CaptionInk(Form1.Image1->Picture());
    // More than 10 rows of ink tells a 12-point caption from an 8-point one.
    EXPECT_GT(createdRows, 10) << "12 points, not 8";
    Form1.ImgBtnMaxClick();
    Settle();
    // The strip is a new bitmap after maximising; the same extents show that the caption was drawn
    // with the same font.
    EXPECT_EQ(CaptionInk(Form1.Image1->Picture()), std::make_pair(createdRight, createdRows));
    Form1.ImgBtnMaxClick();
    Settle();
    // After restoring, the caption area must match the first drawing pixel for pixel.
    EXPECT_EQ(Form1.Image1->Picture().copy(TitleTextRect(33)), created);
}

TEST_F(MainWindowTest, ConvertAndArrowOpenTheSameMenuAtConvertsCornerAfterAMove)
{
    ShowAndSettle();
    // After a move, the menu's place must follow the window instead of staying at fixed screen
    // coordinates.
    Form1.move(40, 30);
    Settle();
    // Convert's bottom-left corner in the window: x = 4 + 312 = 316 and y = 33 + 8 + 57 = 98.
    const QPoint expected = Form1.mapToGlobal(QPoint(316, 98));
    for (QToolButton* button : {Form1.SpeedButton11, Form1.SpeedButton2}) {
        SCOPED_TRACE(button->objectName().toStdString());
        button->click();
        Settle();
        ASSERT_TRUE(Form1.PopupMenu2->isVisible());
        EXPECT_EQ(Form1.PopupMenu2->pos(), expected);
        // Closing the menu without an entry starts nothing.
        Form1.PopupMenu2->close();
        Settle();
        EXPECT_FALSE(Form1.PopupMenu2->isVisible());
    }
    // Closing the menu without choosing an entry leaves no run, no dialog and no status text.
    EXPECT_EQ(Form1.Run()->LastReport().ending, RunReport::Ending::None);
    EXPECT_TRUE(Dialogs.Records().empty());
    EXPECT_TRUE(Form1.Label1->text().isEmpty());
    const QStringList entries = {QStringLiteral("to jpg"), QStringLiteral("to png"),
                                 QStringLiteral("to bmp")};
    QStringList shown;
    for (QAction* action : Form1.PopupMenu2->actions())
        shown << action->text();
    EXPECT_EQ(shown, entries);
}

TEST_F(MainWindowTest, HeaderFaceAndGreenBarFromTheirPixels)
{
    ShowAndSettle();
    QHeaderView* header = Form1.ListView1->header();
    const QImage face = header->grab().toImage();
    // A point 20 pixels inside section 3's right end, clear of its caption and edges.
    const int x = header->sectionPosition(3) + header->sectionSize(3) - 20;
    EXPECT_EQ(face.pixel(x, face.height() / 2), qRgb(220, 230, 244));

    Form1.ShowProgress(true);
    Form1.SetProgress(4, 2);
    Settle();
    // The 17-pixel bar takes the bottom of Panel2, at 396 - 17 = 379, and the list shrinks to
    // match.
    EXPECT_EQ(Geometry(Form1.ProgressBar1), QRect(0, 379, 716, 17));
    EXPECT_EQ(Geometry(Form1.ListView1), QRect(0, 0, 716, 379));
    const QImage bar = Form1.ProgressBar1->grab().toImage();
    int green = 0;
    // Only the left half is scanned; more than half of those pixels must be green.
    for (int px = 0; px < bar.width() / 2; ++px) {
        const QRgb p = bar.pixel(px, bar.height() / 2);
        green += qGreen(p) > 90 && qRed(p) < 60 && qBlue(p) < 60;
    }
    EXPECT_GT(green, bar.width() / 4);

    // The list shows its light blue picture, not white.
    const QImage list = Form1.ListView1->viewport()->grab().toImage();
    // Sampled 5 rows above the bottom, where no row of the empty list covers the background.
    const QRgb bk = list.pixel(list.width() / 2, list.height() - 5);
    EXPECT_NEAR(qRed(bk), 172, 2);
    EXPECT_NEAR(qGreen(bk), 212, 2);
    EXPECT_NEAR(qBlue(bk), 234, 2);
}

TEST_F(MainWindowTest, AHeaderSectionSinksOnScreenWhilePressedAndSortsOnRelease)
{
    ShowAndSettle();
    // grabWindow reads what is on screen, so the window must actually be exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form1));
    QHeaderView* header = Form1.ListView1->header();
    const int left = header->sectionViewportPosition(2);
    const QPoint inside(left + 30, header->height() / 2);
    // What the screen shows, not what a fresh render of the header would.
    const QPoint edge = header->viewport()->mapTo(&Form1, QPoint(left, inside.y()));
    const auto onScreen = [&] { return Form1.screen()->grabWindow(Form1.winId()).toImage().pixel(edge); };
    const QRgb shadow = header->palette().color(QPalette::Mid).rgb();
    const QRgb raised = onScreen();
    // If the up face already showed Mid there, the wait below would pass without any press.
    ASSERT_NE(raised, shadow);

    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, inside);
    // Polls for up to 5 seconds until the repaint reaches the screen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen() == shadow; }, 5000)) << "pressed in";
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, inside);
    EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen() == raised; }, 5000)) << "raised again";
    // The release, not the press, sorts the list by the pressed section.
    EXPECT_EQ(Form1.ListView1->SortColumn(), 2);
}

TEST_F(MainWindowTest, StopClearsTheStatusHidesTheBarAndSetsTheFlag)
{
    // Runs without showing the window; Stop works on the state alone.
    Form1.ShowProgress(true);
    Form1.SetStatus("Converting...");
    Form1.SpeedButton1->click();
    EXPECT_TRUE(Form1.ProgressBar1->isHidden());
    EXPECT_TRUE(Form1.Label1->text().isEmpty());
    EXPECT_TRUE(Form1.Run()->StopRequested());
}

TEST_F(MainWindowTest, HelpOpensTheManualBesideTheProgramElseTheInstalledOneElseNothing)
{
    const test::TempFolder prefix;
    const std::string bin = prefix.Folder("bin");
    prefix.Folder("share");
    prefix.Folder("share/doc");
    prefix.Folder("share/doc/paginox");
    Form1.SetProgramFolder(bin);
    // Neither manual exists yet, so Help opens nothing and shows no dialog.
    Form1.SpeedButton13->click();
    EXPECT_TRUE(Shell.Opened().empty());
    EXPECT_TRUE(Dialogs.Records().empty());

    const std::string installed = prefix.File("share/doc/paginox/paginox.html");
    // Only the installed manual exists, so it is the one opened.
    Form1.SpeedButton13->click();
    const std::string beside = prefix.File("bin/paginox.html");
    // With both present, the manual beside the program wins.
    Form1.SpeedButton13->click();
    Form1.SpeedButton14->click();
    EXPECT_EQ(Shell.Opened(), (std::vector<std::string>{installed, beside, TForm1::HomePage}));
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButtons held)
{
    // A move names no changing button; a press or release names the left one.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

TEST_F(MainWindowTest, DraggingTheTitleStripMovesTheWindowUnlessMaximised)
{
    ShowAndSettle();
    TImage* title = Form1.Image1;
    const QPoint start = Form1.pos();
    // Moves of our own are relative to the press, so the points are taken up front.
    const QPoint press(300, 15);
    const QPoint pressGlobal = title->mapToGlobal(press);
    auto drag = [&](QPoint delta) {
        QMouseEvent down(QEvent::MouseButtonPress, press, pressGlobal, Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(title, &down);
        // A one-pixel step first, then half the distance, then all of it.
        for (QPoint step : {QPoint(1, 0), delta / 2, delta}) {
            QMouseEvent move(QEvent::MouseMove, press + step, pressGlobal + step, Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(title, &move);
        }
        QMouseEvent up(QEvent::MouseButtonRelease, press + delta, pressGlobal + delta,
                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(title, &up);
        Settle();
    };
    drag(QPoint(-40, -25));
    EXPECT_EQ(Form1.pos(), start + QPoint(-40, -25));

    Form1.ImgBtnMaxClick();
    Settle();
    const QPoint maximised = Form1.pos();
    drag(QPoint(30, 30));
    // While maximised the same drag leaves the window where it is.
    EXPECT_EQ(Form1.pos(), maximised);
}

TEST_F(MainWindowTest, CloseButtonClosesTheWindow)
{
    ShowAndSettle();
    // Sent straight to the button, with no enter first, so the press gives PressedOutside; the
    // release inside still emits Click.
    SendMouse(Form1.ImgBtnClose, QEvent::MouseButtonPress, QPoint(12, 15), Qt::LeftButton);
    SendMouse(Form1.ImgBtnClose, QEvent::MouseButtonRelease, QPoint(12, 15), Qt::NoButton);
    Settle();
    EXPECT_FALSE(Form1.isVisible());
}


// Through Qt's own delivery of pointer events, which sends no leave while a button is held.
TEST_F(MainWindowTest, CaptionButtonDraggedOffWhilePressedDoesNotClick)
{
    ShowAndSettle();
    TImgBtn* button = Form1.ImgBtnClose;
    const QImage& sprite = Form1.ImageM->Picture();
    // Moving over the form lets Qt deliver the enter to the button, which shows its hover picture.
    QTest::mouseMove(&Form1, button->geometry().center());
    Settle();
    EXPECT_EQ(button->Picture(), sprite.copy(50, 31, 25, 31));  // hover
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(12, 15));
    EXPECT_EQ(button->Picture(), sprite.copy(50, 62, 25, 31));  // pressed
    // No leave arrives while the button is held; mouseMoveEvent sees the point outside and calls
    // MouseLeft.
    QTest::mouseMove(button, QPoint(-200, 60));
    EXPECT_EQ(button->Picture(), sprite.copy(50, 0, 25, 31));   // normal once off
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(-200, 60));
    Settle();
    // Released outside: no click, the state becomes Idle, and the normal picture stays.
    EXPECT_EQ(button->Picture(), sprite.copy(50, 0, 25, 31));
    EXPECT_TRUE(Form1.isVisible());  // no click
}

} // namespace
} // namespace paginox
