// The toolbar and the format menu: Setting, Convert and its drop-down, Stop, Help, Home.
#include "app/TForm1.h"

#include "app/Artwork.h"
#include "app/TForm1Handle.h"
#include "conversion/Converter.h"
#include "platform/QtText.h"
#include "platform/files/DirectoryEntry.h"
#include "platform/shell/Shell.h"
#include "settings/TForm2.h"
#include "skin/Fonts.h"
#include "skin/ToolbarButtonStyle.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <filesystem>

namespace paginox {

// Opened by Home through the shell.
const char* const TForm1::HomePage = "https://paginox.example.org/";

namespace {

// One toolbar button: the field that holds it, its name, place, texts, picture and handler.
struct ToolbarButton {
    // A pointer to the TForm1 member that receives the created button, so one table fills every
    // field.
    QToolButton* TForm1::*field;
    const char* name;
    int left;
    int width;
    const char* caption;
    const char* hint;
    const char* glyph;
    void (TForm1::*click)();
};

QToolButton* NewSpeedButton(QWidget* parent, const ToolbarButton& layout)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(layout.name));
    // Every toolbar button is 57 high at y 8, with a 32-pixel picture over its caption.
    button->setGeometry(layout.left, 8, layout.width, 57);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(QIcon(QPixmap::fromImage(Artwork(layout.glyph))));
    button->setIconSize(QSize(32, 32));
    button->setText(QLatin1String(layout.caption));
    button->setToolTip(QLatin1String(layout.hint));
    button->setFont(ToolbarCaptionFont());
    // No focus, so clicking a toolbar button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    UseToolbarButtonLook(*button);
    QPalette white = button->palette();
    white.setColor(QPalette::ButtonText, Qt::white);
    button->setPalette(white);
    return button;
}

QToolButton* NewSeparator(QWidget* parent, const char* name, int left)
{
    auto* line = new QToolButton(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(left, 16, 1, 35);
    line->setEnabled(false);
    line->setFocusPolicy(Qt::NoFocus);
    // A 1-pixel button shows only its edge: a thin light line on the dark toolbar.
    line->setStyleSheet(QStringLiteral("QToolButton { border: none; background: rgba(255, 255, 255, 110); }"));
    return line;
}

} // namespace

void TForm1::CreateToolbar()
{
    // Lefts leave room for the extras: Convert ends at 369 where the 9-pixel arrow SpeedButton2
    // starts at 368, Stop follows at 384, and the separators at 260 and 436 fall in the gaps after
    // Check and Stop.
    const ToolbarButton buttons[] = {
        {&TForm1::SpeedButton3, "SpeedButton3", 0, 49, "Add", "Add File", "add.png",
         &TForm1::SpeedButton3Click},
        {&TForm1::SpeedButton4, "SpeedButton4", 48, 49, "Adds", "Add Folder", "adds.png",
         &TForm1::SpeedButton4Click},
        {&TForm1::SpeedButton20, "SpeedButton20", 96, 49, "Remove", "Remove Selected", "remove.png",
         &TForm1::SpeedButton20Click},
        {&TForm1::SpeedButton5, "SpeedButton5", 144, 65, "Removes", "Remove All", "removes.png",
         &TForm1::SpeedButton5Click},
        {&TForm1::SpeedButton6, "SpeedButton6", 208, 49, "Check", "Select All", "check.png",
         &TForm1::SpeedButton6Click},
        {&TForm1::SpeedButton10, "SpeedButton10", 264, 49, "Setting", "Setting", "setting.png",
         &TForm1::SpeedButton10Click},
        {&TForm1::SpeedButton11, "SpeedButton11", 312, 57, "Convert", "Convert", "convert.png",
         &TForm1::SpeedButton11Click},
        {&TForm1::SpeedButton1, "SpeedButton1", 384, 49, "Stop", "Stop conversion", "stop.png",
         &TForm1::SpeedButton1Click},
        {&TForm1::SpeedButton13, "SpeedButton13", 440, 49, "Help", "Help", "help.png",
         &TForm1::SpeedButton13Click},
        {&TForm1::SpeedButton14, "SpeedButton14", 488, 49, "Home", "Homepage", "home.png",
         &TForm1::SpeedButton14Click},
    };
    for (const ToolbarButton& button : buttons) {
        // this->*field stores the new button in the member the table row names.
        this->*button.field = NewSpeedButton(Panel1, button);
        // Through Handle, an error leaving the click handler reaches the error box.
        Handle(this->*button.field, &QToolButton::clicked, button.click);
    }

    // The drop-down arrow beside Convert is built by hand, since it has no caption and a 10-pixel
    // picture.
    SpeedButton2 = new QToolButton(Panel1);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setGeometry(368, 8, 9, 57);
    SpeedButton2->setAutoRaise(true);
    SpeedButton2->setFocusPolicy(Qt::NoFocus);
    UseToolbarButtonLook(*SpeedButton2);
    SpeedButton2->setIcon(QIcon(QPixmap::fromImage(Artwork("arrow.png"))));
    SpeedButton2->setIconSize(QSize(10, 10));
    Handle(SpeedButton2, &QToolButton::clicked, &TForm1::SpeedButton2Click);

    SpeedButton18 = NewSeparator(Panel1, "SpeedButton18", 260);
    SpeedButton17 = NewSeparator(Panel1, "SpeedButton17", 436);
}

void TForm1::CreateFormatMenu()
{
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // Each entry starts a run in its format through StartRun.
    ojpg1 = PopupMenu2->addAction(QStringLiteral("to jpg"));
    ojpg1->setObjectName(QStringLiteral("ojpg1"));
    to1 = PopupMenu2->addAction(QStringLiteral("to png"));
    to1->setObjectName(QStringLiteral("to1"));
    tobmp1 = PopupMenu2->addAction(QStringLiteral("to bmp"));
    tobmp1->setObjectName(QStringLiteral("tobmp1"));
    Handle(ojpg1, &QAction::triggered, &TForm1::tojpg1Click);
    Handle(to1, &QAction::triggered, &TForm1::to1Click);
    Handle(tobmp1, &QAction::triggered, &TForm1::tobmp1Click);
}

void TForm1::SpeedButton10Click()
{
    // Modal; nothing happens before SetForm2 has given the dialog.
    if (FForm2)
        FForm2->exec();
}

void TForm1::SpeedButton11Click()
{
    // Convert itself opens the same format menu as its arrow.
    SpeedButton2->click();
}

void TForm1::SpeedButton2Click()
{
    // The bottom-left corner of Convert, converted to the screen at each click.
    const QPoint corner = SpeedButton11->mapTo(this, QPoint(0, SpeedButton11->height()));
    PopupMenu2->popup(mapToGlobal(corner));
}

void TForm1::SpeedButton1Click()
{
    // The status line and bar clear at once, though the run ends only after the page in progress.
    if (FConverter)
        FConverter->RequestStop();
    SetStatus(std::string());
    ShowProgress(false);
}

std::string TForm1::HelpFilePath() const
{
    // Beside the program where it was built or copied; under share/doc where it is
    // installed beside a bin folder.
    const std::filesystem::path folder(FProgramFolder);
    // The first candidate that exists wins; lexically_normal folds the dots, so a program in
    // /usr/bin looks for /usr/share/doc/paginox/paginox.html.
    for (const std::filesystem::path& manual :
         {folder / "paginox.html", (folder / "../share/doc/paginox/paginox.html").lexically_normal()})
        if (FindEntry(manual.string()))
            return manual.string();
    // Empty when neither exists; SpeedButton13Click then opens nothing.
    return {};
}

void TForm1::SpeedButton13Click()
{
    // A missing manual is not worth the desktop's "cannot open" message either.
    const std::string path = HelpFilePath();
    if (!path.empty())
        FShell.Open(path);
}

void TForm1::SpeedButton14Click()
{
    FShell.Open(HomePage);
}

void TForm1::StartRun(OutputFormat format)
{
    // A run asked for while one is active does nothing.
    if (!FConverter || FConverter->Active())
        return;
    // Cleared before the run, so a Stop pressed earlier, which reaches the run even when none is
    // active, does not end this one.
    FConverter->ClearStop();
    FConverter->ConvertDocuments(format);
}

void TForm1::tojpg1Click()
{
    // Each menu entry maps to one OutputFormat; StartRun ignores it while a run is active.
    StartRun(OutputFormat::Jpeg);
}

void TForm1::to1Click()
{
    StartRun(OutputFormat::Png);
}

void TForm1::tobmp1Click()
{
    StartRun(OutputFormat::Bmp);
}

} // namespace paginox
