/*
 * Checks what CliConsole writes for the events that CliView receives during a run. Paths of
 * written pages go to standard output, while progress, failures and the run's ending go to
 * standard error. Three modes are covered: plain lines, a terminal where one progress line is
 * redrawn below the lines that stay, and quiet. Several views can share one console, and a clock
 * handed to the console sets the rates and the times left.
 */
#include "cli/CliView.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace paginox;

namespace {

// One way a run can end: the report passed to RunFinished and the exact text expected on standard
// error.
struct EndingCase {
    const char* name;
    RunReport report;
    std::string expectedErr;
};

// Makes gtest print a case by its name.
void PrintTo(const EndingCase& c, std::ostream* out)
{
    *out << c.name;
}

class CliEnding : public ::testing::TestWithParam<EndingCase> {};

} // namespace

TEST(CliView, FollowsTheDocumentsAndTheirPages)
{
    std::ostringstream out, err;
    CliConsole console(out, err);
    CliView view(console);
    view.DocumentStarted("/in/report.docx", 2);
    view.SetStatus("/out/other.docx"); // texts say nothing to it
    view.SetProgress(2, 1);
    view.PageWritten("/in/report.docx", 1, "/out/report1.png");
    // A message box has no console form: nothing is written for it.
    view.ShowMessage("Successed!", "Congratulation");
    EXPECT_EQ(out.str(), "/out/report1.png\n");
    // In plain mode each progress step is one line naming the document's file name only.
    EXPECT_EQ(err.str(), "report.docx: page 1 of 2\n");
}

// Standard output and standard error on one terminal, and a clock the test moves.
TEST(CliView, OnATerminalProgressIsOneLineRedrawnBelowTheLinesThatStay)
{
    std::ostringstream terminal;
    std::chrono::steady_clock::time_point now;
    // Both streams are one stream here, so the test sees the order of everything written; the
    // lambda is the console's clock.
    CliConsole console(terminal, terminal, CliProgress::Terminal, [&now] { return now; });
    CliView view(console);
    const RunReport::Failure failure{"/in/report.docx", 2, 2, "disk full"};
    view.DocumentStarted("/in/report.docx", 3);
    view.SetProgress(3, 1);
    now += std::chrono::seconds(2);
    view.PageWritten("/in/report.docx", 1, "/out/report1.png");
    view.SetProgress(3, 2);
    view.DocumentFailed(failure);
    view.SetProgress(3, 3);
    view.PageWritten("/in/report.docx", 3, "/out/report3.png");
    console.RunFinished({RunReport::Ending::Completed, {"/out/report1.png", "/out/report3.png"}, {failure}});

    // draw is a carriage return plus the escape that turns line wrap off, drawn clears the rest of
    // the line and turns wrap back on, and clear wipes the line, so a line that stays first clears
    // the progress line, which is then drawn again under it.
    const std::string draw = "\r\x1b[?7l", drawn = "\x1b[K\x1b[?7h", clear = "\r\x1b[K";
    const std::string page1 = draw + "page 1 of 3: report.docx" + drawn;
    // After 2 seconds with one page written, the rate is 2 s/page and pages 2 and 3 are left,
    // giving 0:04; on page 3 the rate is still 2 s/page with one page left, giving 0:02.
    const std::string page2 = draw + "page 2 of 3, 2 s/page, 0:04 left: report.docx" + drawn;
    // The last page ends the document: its line is not drawn again.
    EXPECT_EQ(terminal.str(), page1 + clear + "/out/report1.png\n" + page1 +   //
                                  page2 + clear + "report.docx, page 2: disk full\n" + page2 +
                                  draw + "page 3 of 3, 2 s/page, 0:02 left: report.docx" + drawn + clear +
                                  "/out/report3.png\n"
                                  "Warning: 2 pages were written. These failed:\nreport.docx, page 2: disk full\n");
}

// Two runs side by side on one terminal: one progress line shows both documents, and a
// document that ends leaves the other's progress.
TEST(CliView, RunsSideBySideShareOneProgressLine)
{
    std::ostringstream terminal;
    std::chrono::steady_clock::time_point now;
    CliConsole console(terminal, terminal, CliProgress::Terminal, [&now] { return now; });
    CliView first(console), second(console);
    first.DocumentStarted("/in/a.docx", 1);
    second.DocumentStarted("/in/b.docx", 5);
    first.SetProgress(1, 1);
    second.SetProgress(5, 2);
    now += std::chrono::seconds(1);
    first.PageWritten("/in/a.docx", 1, "/out/a1.png");
    second.PageWritten("/in/b.docx", 2, "/out/b2.png");

    const std::string draw = "\r\x1b[?7l", drawn = "\x1b[K\x1b[?7h", clear = "\r\x1b[K";
    // While both documents are in progress, their parts share the line, joined by "; ".
    const std::string both = draw + "page 1 of 1: a.docx; page 2 of 5: b.docx" + drawn;
    // Once a.docx ends, only b.docx's part is drawn, now with a rate and a time left.
    const std::string second2 = draw + "page 2 of 5, 1.0 pages/s, 0:04 left: b.docx" + drawn;
    EXPECT_EQ(terminal.str(), draw + "page 1 of 1: a.docx" + drawn + both + clear + "/out/a1.png\n" + second2 +
                                  clear + "/out/b2.png\n" + second2);
}

TEST(CliView, QuietShowsNoProgressButTheFilesFailuresAndEnding)
{
    std::ostringstream out, err;
    CliConsole console(out, err, CliProgress::Quiet);
    CliView view(console);
    view.DocumentStarted("/in/report.docx", 2);
    view.SetProgress(2, 1);
    view.PageWritten("/in/report.docx", 1, "/out/report1.png");
    view.SetProgress(2, 2);
    view.DocumentFailed({"/in/report.docx", 2, 2, "disk full"});
    console.RunFinished({RunReport::Ending::Stopped, {"/out/report1.png"}, {}});
    EXPECT_EQ(out.str(), "/out/report1.png\n");
    // Quiet drops the progress lines but keeps failures and the ending on standard error.
    EXPECT_EQ(err.str(), "report.docx, page 2: disk full\nStopped!\n");
}

// The ending alone, with no view: standard output stays empty.
TEST_P(CliEnding, SaysHowTheRunEnded)
{
    std::ostringstream out, err;
    CliConsole console(out, err);
    console.RunFinished(GetParam().report);
    EXPECT_EQ(err.str(), GetParam().expectedErr);
    EXPECT_EQ(out.str(), "");
}

// Completed with no failures and Error print nothing; pages 2 and 3 read "pages 2 to 3"; the open
// and connect failures print their fixed text with the reason on the next line. The last lambda
// names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Endings, CliEnding,
    ::testing::Values(
        EndingCase{"Completed", {RunReport::Ending::Completed, {"/o/a1.png"}, {}}, ""},
        EndingCase{"CompletedWithFailures",
                   {RunReport::Ending::Completed, {"/o/a1.png"}, {{"/in/a.docx", 2, 3, "disk full"}}},
                   "Warning: 1 page was written. These failed:\na.docx, pages 2 to 3: disk full\n"},
        EndingCase{"Stopped", {RunReport::Ending::Stopped, {"/o/a1.png"}, {}}, "Stopped!\n"},
        EndingCase{"OpenFailed",
                   {RunReport::Ending::OpenFailed, {}, {{"/in/b.docx", 0, 0, "Cannot open /in/b.docx"}}},
                   "Error: Failed to open the word document. If the Word version is below 2007, please update it.\n"
                   "Cannot open /in/b.docx\n"},
        EndingCase{"ConnectFailed",
                   {RunReport::Ending::ConnectFailed, {}, {{"", 0, 0, "Cannot start the office"}}},
                   "Error: Failed to connect Word. Please install Microsoft Word.\nCannot start the office\n"},
        EndingCase{"Error", {RunReport::Ending::Error, {}, {{"", 0, 0, "the office died"}}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });
