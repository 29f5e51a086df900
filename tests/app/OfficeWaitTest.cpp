// The window while a call waits on the office: it repaints, shows a busy list, and a
// Stop click made then ends the run after the page in progress, its light gone with
// the pointer.
#include "MainWindowFixture.h"

#include "conversion/Converter.h"
#include "doclist/DocumentListView.h"
#include "office/OfficeSession.h"
#include "office/WordApplication.h"
#include "settings/TLabeledEdit.h"
#include "support/GeneratedDocument.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace paginox {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Counts the paint events of one widget.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    std::atomic<int> Paints{0};

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

class OfficeWaitTest : public test::MainWindowFixture {
protected:
    bool ListLooksBusy() const
    {
        return Form1.ListView1->testAttribute(Qt::WA_SetCursor) &&
               Form1.ListView1->cursor().shape() == Qt::BusyCursor;
    }
};

TEST_F(OfficeWaitTest, TheWindowRepaintsWithABusyListWhileACallTakesTwoSeconds)
{
    OfficeOptions options;
    options.whileCallWaits = [this](const OfficeWait&) { Form1.WhileOfficeCallWaits(); };
    OfficeSession office(options);
    ShowAndSettle();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !ListLooksBusy(); }, 10000)) << "after the start";

    PaintCounter counter(*Form1.Label1);
    bool busyWhilePainting = true;
    QTimer exposures;
    QObject::connect(&exposures, &QTimer::timeout, &Form1, [&] {
        busyWhilePainting = busyWhilePainting && ListLooksBusy();
        Form1.SetStatus("still working");
    });
    exposures.start(50);
    // The scripted call lasts two seconds, and on until the window has painted a few
    // times: a window that cannot paint keeps it waiting to its limit.
    office.Run(office.Generation(), "a scripted call waited", [&counter] {
        const auto start = Clock::now();
        while (Clock::now() - start < 2s || (counter.Paints < 5 && Clock::now() - start < 15s))
            std::this_thread::sleep_for(20ms);
    });
    exposures.stop();

    EXPECT_GE(counter.Paints, 5);
    EXPECT_TRUE(busyWhilePainting);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !ListLooksBusy(); }, 10000))
        << "the busy cursor goes once the calls stop waiting";
}

// A run through the office whose calls run the window's hook, as the program sets it up.
class RunWaitTest : public OfficeWaitTest {
protected:
    RunWaitTest()
    {
        OfficeOptions options;
        options.whileCallWaits = [this](const OfficeWait&) {
            if (WhileCallWaits)
                WhileCallWaits();
            Form1.WhileOfficeCallWaits();
        };
        RegisterWordApplication(Servers, options);
    }
    std::function<void()> WhileCallWaits;
};

TEST_F(RunWaitTest, StopClickedDuringAPagesCallEndsTheRunOnceThatPageIsSaved)
{
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    const std::string document = output.filePath(QStringLiteral("long.docx")).toStdString();
    test::WriteLongDocx(document, 40);
    Form2.LabeledEdit2->setText(output.filePath(QStringLiteral("pages")));
    Form1.ListView1->AddDocumentFile(document);
    ShowAndSettle();
    Form1.ShowProgress(true);
    Form1.SetProgress(7, 7); // the last run's full bar
    Form1.ShowProgress(false);

    QToolButton& stop = *Form1.SpeedButton1;
    const auto stopLook = [&] { return Form1.grab(QRect(stop.mapTo(&Form1, QPoint()), stop.size())).toImage(); };
    const QImage stopIdle = stopLook();
    int barAtFirstSight = -1;
    bool clicked = false;
    WhileCallWaits = [&] {
        if (barAtFirstSight < 0 && Form1.ProgressBar1->isVisible())
            barAtFirstSight = Form1.ProgressBar1->value();
        // Once the document is open (the status line names it), its first page is
        // drawn: the office exports the whole document then, which takes many ticks.
        if (clicked || !Form1.Label1->text().endsWith(QLatin1String("long.docx")))
            return;
        clicked = true;
        // Handled by the window's hook, like the user's pointing and clicking.
        QTimer::singleShot(0, &Form1, [this, &stop] {
            QTest::mouseMove(&stop, stop.rect().center());
            QTest::mouseClick(&stop, Qt::LeftButton, {}, stop.rect().center());
            QTest::mouseMove(Form1.ListView1->viewport(), QPoint(100, 100));
        });
    };

    Form1.to1->trigger();

    EXPECT_TRUE(clicked);
    EXPECT_EQ(barAtFirstSight, Form1.ProgressBar1->minimum()) << "each run starts with an empty bar";
    EXPECT_EQ(Form1.Run()->LastReport().ending, RunReport::Ending::Stopped);
    EXPECT_EQ(QDir(output.filePath(QStringLiteral("pages"))).entryList(QDir::Files).join(u' ').toStdString(),
              "long1.png");
    EXPECT_EQ(Form1.Label1->text(), QStringLiteral("Stopped!"));
    EXPECT_FALSE(stop.underMouse());
    EXPECT_EQ(stopLook(), stopIdle) << "Stop's light went with the pointer";
}

} // namespace
} // namespace paginox
