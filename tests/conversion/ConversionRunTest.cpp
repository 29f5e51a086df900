/*
 * Runs whole conversions of FConverter against the scripted office, list rows, view and settings
 * that RunHarness provides, and checks what each run leaves behind: the office calls in order, the
 * files in the output folder, the view's status, messages, progress and events, and the run's
 * report. The tests cover a clean run, failures when connecting, opening, on a page or on a
 * document, stop requests at set points in the event pumps, clashing file names, bad scales and
 * page sizes, and how names and page sizes are worked out. A document added with false as
 * AddDocument's third argument is an unticked row.
 */
#include "support/RunHarness.h"

#include "platform/automation/EOleException.h"
#include "platform/automation/WordInterface.h"
#include "platform/clipboard/Clipboard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace paginox;
using namespace paginox::test;
using Strings = std::vector<std::string>;

namespace {

// The calls that capture page n of a document of that many pages.
Strings PageCalls(int n, int pages)
{
    // The Document.Range call expected for page n takes n - 1 and n.
    const std::string start = std::to_string(n - 1);
    // Each page starts by activating the document, querying Selection.Information(4), going to
    // page n and moving to the next one.
    Strings calls = {
        "Application.Application get", "Application.ActiveDocument get",
        "Document.Activate method", "Application.Selection get", "Selection.Information property-get (4)",
        "Document.goto method (1, 1, &" + std::to_string(n) + ")", "Range.GoToNext method (1)",
        "Range.Start get", "Range.Start get",
    };
    std::string end = std::to_string(n);
    // On the last page alone, the whole document's range end is read and a Range.Start put
    // follows; the empty string in the list stands for that put, whose text is built here.
    if (n == pages)
        for (const char* call : {"Document.Range get", "Range.End get", ""})
            calls.push_back(*call ? call : "Range.Start put (" + std::to_string(pages) + ")");
    // The rest is the same for every page: select the range, copy it as a picture, then read the
    // four margins and the page size.
    for (const std::string& call : Strings{
             "Range.Start get", "Range.Start get", "Document.Range method (" + start + ", " + end + ")",
             "Range.Select method", "Application.Application get", "Application.Selection get",
             "Selection.Range get", "Range.CopyAsPicture method", "Application.ActiveDocument get",
             "Document.PageSetup get", "PageSetup.LeftMargin get", "PageSetup.RightMargin get",
             "PageSetup.TopMargin get", "PageSetup.BottomMargin get", "PageSetup.PageHeight get",
             "PageSetup.PageWidth get"})
        calls.push_back(call);
    return calls;
}

// The calls for one document: open it by its path, query Selection.Information(4) once, make every
// page's calls in order, then close its window.
Strings DocumentCalls(const std::string& path, int pages)
{
    Strings calls = {"Application.Documents get", "Documents.Open method (&" + path + ")",
                     "Application.Application get", "Application.Selection get",
                     "Selection.Information property-get (4)"};
    for (int n = 1; n <= pages; ++n)
        for (const std::string& call : PageCalls(n, pages))
            calls.push_back(call);
    calls.push_back("Application.ActiveWindow get");
    calls.push_back("Window.Close method");
    return calls;
}

} // namespace

// Being both a gtest test and a RunHarness, the fixture lets the tests reach FConverter, FWord,
// FView and the rest directly.
class ConversionRun : public testing::Test, public RunHarness {};

TEST_F(ConversionRun, TwoDocumentsMakeTheCallsInOrder)
{
    const std::string a = AddDocument("a.docx", {.pages = 3});
    AddDocument("skipped.docx", {}, false);
    const std::string b = AddDocument("b.docx", {.pages = 1});
    FConverter.ConvertDocuments(OutputFormat::Png);

    // Word is shown and its window state set once, before any document; the unticked row adds no
    // calls, and Word quits once after the last document.
    Strings expected = {"Application.Visible put (true)", "Application.WindowState put (2)"};
    for (const auto& [path, pages] : {std::pair{a, 3}, std::pair{b, 1}})
        for (const std::string& call : DocumentCalls(path, pages))
            expected.push_back(call);
    expected.push_back("Application.Quit method");
    EXPECT_EQ(FWord.FCalls, expected);
    // FilesInOutput lists the names sorted, as "a10.png" before "a2.png" shows further down.
    EXPECT_EQ(FilesInOutput(), (Strings{"a1.png", "a2.png", "a3.png", "b1.png"}));
    EXPECT_EQ(FWord.FStarted, 1);
}

TEST_F(ConversionRun, CompletedRunReportsSuccessAndOpensTheFolder)
{
    AddDocument("report.docx", {.pages = 2});
    FConverter.ConvertDocuments(OutputFormat::Jpeg);
    // The second status is the output folder followed by the document's file name.
    EXPECT_EQ(FView.FStatus, (Strings{"Converting...", FSettings.FFolder + "/report.docx", "Successed!"}));
    EXPECT_EQ(FView.FMessages, Strings{"Congratulation: Successed!"});
    EXPECT_EQ(FView.FOpenedFolders, Strings{FSettings.FFolder});
    // Progress is kept as (pages, page) pairs, one for each page, and the bar is hidden once the
    // run ends.
    EXPECT_EQ(FView.FProgress, (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}}));
    EXPECT_FALSE(FView.FProgressVisible);
    EXPECT_EQ(FWord.FQuit, 1);
    EXPECT_EQ(FConverter.LastReport().ending, RunReport::Ending::Completed);
    EXPECT_EQ(FView.FEvents, (Strings{"started report.docx 2", "written report.docx 1 report1.jpg",
                                      "written report.docx 2 report2.jpg", "finished completed"}));
}

TEST_F(ConversionRun, EmptyListStillStartsAndQuitsWord)
{
    AddDocument("unchecked.docx", {}, false);
    FConverter.ConvertDocuments(OutputFormat::Png);
    EXPECT_EQ(FWord.FQuit, 1);
    EXPECT_EQ(FView.FMessages, Strings{"Congratulation: Successed!"});
    // Even with nothing ticked, Word starts and quits and the run counts as a success.
    EXPECT_EQ(FView.FOpenedFolders, Strings{""});
}

TEST_F(ConversionRun, ConnectFailureChangesNothing)
{
    // With the prog id unregistered, creating the office object fails before anything is shown.
    FRegistry.Unregister(WordProgId);
    AddDocument("a.docx", {});
    FConverter.ConvertDocuments(OutputFormat::Png);
    // The design's text, and the reason below it.
    EXPECT_EQ(FView.FMessages,
              Strings{"Error: Failed to connect Word. Please install Microsoft Word.\nInvalid class string"});
    EXPECT_TRUE(FView.FStatus.empty());
    EXPECT_FALSE(FView.FProgressVisible);
    EXPECT_EQ(FConverter.LastReport().ending, RunReport::Ending::ConnectFailed);
    EXPECT_EQ(FView.FEvents, Strings{"finished connect failed"});
    ASSERT_EQ(FConverter.LastReport().failures.size(), 1u);
    EXPECT_FALSE(FConverter.LastReport().failures[0].reason.empty());
}

TEST_F(ConversionRun, OpenFailureEndsTheRunKeepingEarlierFiles)
{
    AddDocument("first.docx", {.pages = 1});
    // This row skips AddDocument, so the scripted office has no document at that path and opening
    // it fails.
    FRows.FRows.push_back({true, "/docs/missing.docx"});
    AddDocument("later.docx", {.pages = 1});
    FConverter.ConvertDocuments(OutputFormat::Bmp);
    EXPECT_EQ(FView.FMessages,
              Strings{"Error: Failed to open the word document. If the Word version is below 2007, please update it.\n"
                      "Word could not open the document"});
    // The open failure clears the status and ends the run there: later.docx is never opened and
    // the folder is not opened.
    EXPECT_EQ(FView.FStatus.back(), "");
    EXPECT_FALSE(FView.FProgressVisible);
    EXPECT_EQ(FWord.FQuit, 1);
    EXPECT_EQ(FilesInOutput(), Strings{"first1.bmp"});
    EXPECT_TRUE(FView.FOpenedFolders.empty());
    EXPECT_EQ(FView.FEvents, (Strings{"started first.docx 1", "written first.docx 1 first1.bmp",
                                      "failed missing.docx: Word could not open the document", "finished open failed"}));
}

// A page has two pumps before its capture: the progress's, then the capture's own.
enum class PageThreePump { Progress, Capture };

// Names the parameter in gtest output.
void PrintTo(PageThreePump pump, std::ostream* out)
{
    *out << (pump == PageThreePump::Progress ? "progress pump" : "capture pump");
}

class StopInThePumps : public ConversionRun, public testing::WithParamInterface<PageThreePump> {
protected:
    // Tells from what the view has recorded so far whether the current pump is the chosen one for
    // page 3.
    bool InThePump(PageThreePump pump) const
    {
        if (FView.FProgress.empty())
            return false;
        const int shown = FView.FProgress.back().second;
        // Page 2's capture pump also shows 2, so whether page 2's file exists tells the two pumps
        // apart.
        const bool pageTwoSaved = std::filesystem::exists(FSettings.FFolder + "/first2.png");
        // Page 3's progress pump comes once page 2 is saved; its capture pump shows page 3.
        return pump == PageThreePump::Progress ? shown == 2 && pageTwoSaved : shown == 3;
    }
};

TEST_P(StopInThePumps, OfPageThreeSavesItAndNothingAfter)
{
    AddDocument("first.docx", {.pages = 10});
    AddDocument("second.docx", {.pages = 2});
    FView.FOnPump = [&] {
        // The stop is requested inside a pump, where a click would be handled.
        if (InThePump(GetParam()))
            FConverter.RequestStop();
    };
    FConverter.ConvertDocuments(OutputFormat::Png);
    // Either way page 3 is finished and saved, and second.docx is never started.
    EXPECT_EQ(FilesInOutput(), (Strings{"first1.png", "first2.png", "first3.png"}));
    EXPECT_EQ(FView.FStatus.back(), "Stopped!");
    EXPECT_TRUE(FView.FMessages.empty());
    EXPECT_TRUE(FView.FOpenedFolders.empty());
    EXPECT_EQ(FWord.FQuit, 1);
    // The stop flag is cleared when the run ends, so the next run does not inherit it.
    EXPECT_FALSE(FConverter.StopRequested());
    EXPECT_EQ(FConverter.LastReport().ending, RunReport::Ending::Stopped);
    EXPECT_EQ(FView.FEvents.back(), "finished stopped");
}

INSTANTIATE_TEST_SUITE_P(Pumps, StopInThePumps, testing::Values(PageThreePump::Progress, PageThreePump::Capture));

TEST_F(ConversionRun, StopWithNoPageToFollowHasNoEffect)
{
    AddDocument("only.docx", {.pages = 1});
    AddDocument("unchecked.docx", {}, false);
    FView.FOnPump = [&] {
        // The pumps that run while only page 1's progress step is recorded request the stop.
        if (FView.FProgress.size() == 1)
            FConverter.RequestStop();
    };
    FConverter.ConvertDocuments(OutputFormat::Png); // the flag is read after page 1: it stops there
    EXPECT_EQ(FView.FStatus.back(), "Stopped!");

    // Every pump asks to stop, but the only row is unticked, so no page follows and the run ends
    // as a success.
    FView.FOnPump = [&] { FConverter.RequestStop(); };
    FRows.FRows = {{false, "/docs/unchecked.docx"}};
    FConverter.ConvertDocuments(OutputFormat::Png); // no page follows the click
    EXPECT_EQ(FView.FStatus.back(), "Successed!");
}

TEST_F(ConversionRun, EveryRowTickedOrNotHandlesPendingEvents)
{
    FConverter.ConvertDocuments(OutputFormat::Png);
    // A run with no rows is the baseline, whose pumps belong to no row.
    const int pumpsWithoutRows = FView.FPumps;

    FView.FPumps = 0;
    for (const char* name : {"a.docx", "b.docx", "c.docx"})
        AddDocument(name, {}, false);
    FConverter.ConvertDocuments(OutputFormat::Png);
    // Each row, ticked or not, adds exactly one pump.
    EXPECT_EQ(FView.FPumps - pumpsWithoutRows, 3);
}

TEST_F(ConversionRun, PageGuardEndsThatDocumentAndTheRunGoesOn)
{
    AddDocument("broken.docx", {.pages = 3});
    AddDocument("fine.docx", {.pages = 1});
    FWord.FBeforeCall = [&](const std::string& call) {
        // Throws on broken.docx's page 2, whose progress step is (3, 2).
        if (call == "PageSetup.LeftMargin get" && FView.FProgress.back().second == 2 && FView.FProgress.back().first == 3)
            throw EOleException("page setup unavailable");
    };
    FConverter.ConvertDocuments(OutputFormat::Png);
    // The failing page and the rest of broken.docx fail as one entry, pages 2 to 3, and fine.docx
    // is still converted.
    EXPECT_EQ(FilesInOutput(), (Strings{"broken1.png", "fine1.png"}));
    EXPECT_EQ(FWord.FOpenNow, 0) << "both windows closed";
    ASSERT_EQ(FView.FMessages.size(), 1u);
    EXPECT_EQ(FView.FMessages[0],
              "Warning: 2 pages were written. These failed:\nbroken.docx, pages 2 to 3: page setup unavailable");
    // A run with failures shows them in one warning and still opens the folder.
    EXPECT_EQ(FView.FStatus.back(), "Finished with errors.");
    EXPECT_EQ(FView.FOpenedFolders, Strings{FSettings.FFolder});
    EXPECT_EQ(FView.FEvents, (Strings{"started broken.docx 3", "written broken.docx 1 broken1.png",
                                      "failed broken.docx, pages 2 to 3: page setup unavailable",
                                      "started fine.docx 1", "written fine.docx 1 fine1.png", "finished completed"}));
}

TEST_F(ConversionRun, DocumentGuardEndsTheRowsAndReportsIt)
{
    AddDocument("first.docx", {.pages = 1});
    AddDocument("second.docx", {.pages = 1});
    FWord.FBeforeCall = [](const std::string& call) {
        if (call == "Window.Close method")
            throw EOleException("window gone");
    };
    // Closing first.docx's window fails after its page is saved; the failure has no page numbers
    // and second.docx is never converted.
    FConverter.ConvertDocuments(OutputFormat::Png);
    EXPECT_EQ(FilesInOutput(), Strings{"first1.png"});
    EXPECT_EQ(FView.FMessages, Strings{"Warning: 1 page was written. These failed:\nfirst.docx: window gone"});
    EXPECT_EQ(FWord.FQuit, 1);
}

TEST_F(ConversionRun, UnwritableFolderIsNoSuccess)
{
    // A plain file stands where the output folder's parent should be, so the folder cannot be
    // created.
    std::ofstream(FTemp / "file") << "in the way";
    FSettings.FFolder = (FTemp / "file" / "Output").string();
    AddDocument("a.docx", {.pages = 2});
    AddDocument("b.docx", {.pages = 1});
    FConverter.ConvertDocuments(OutputFormat::Png);
    ASSERT_EQ(FView.FMessages.size(), 1u);
    // Every page of both documents fails, none is written, and the folder is not opened.
    EXPECT_EQ(FView.FMessages[0].rfind("Warning: 0 pages were written. These failed:\na.docx, pages 1 to 2: Cannot create folder", 0), 0u)
        << FView.FMessages[0];
    EXPECT_NE(FView.FMessages[0].find("\nb.docx, page 1: "), std::string::npos);
    EXPECT_TRUE(FView.FOpenedFolders.empty());
}

TEST_F(ConversionRun, MissingOutputFolderIsCreated)
{
    // The two missing levels above the folder are created along with it.
    FSettings.FFolder = (FTemp / "deep" / "er" / "Output").string();
    AddDocument("a.docx", {.pages = 1});
    FConverter.ConvertDocuments(OutputFormat::Png);
    EXPECT_TRUE(std::filesystem::exists(FTemp / "deep" / "er" / "Output" / "a1.png"));
    EXPECT_EQ(FView.FMessages, Strings{"Congratulation: Successed!"});
}

TEST_F(ConversionRun, ErrorOutsideTheGuardsQuitsWordAndRestoresTheWindow)
{
    AddDocument("a.docx", {.pages = 1});
    FWord.FBeforeCall = [](const std::string& call) {
        // This query comes right after Open, outside the page and document guards, so the
        // exception leaves ConvertDocuments.
        if (call == "Selection.Information property-get (4)")
            throw EOleException("the office died");
    };
    EXPECT_THROW(FConverter.ConvertDocuments(OutputFormat::Png), EOleException);
    // Even so, Word quits, the bar is hidden, the status is cleared, the converter is no longer
    // active, and the report carries the reason.
    EXPECT_EQ(FWord.FQuit, 1);
    EXPECT_FALSE(FView.FProgressVisible);
    EXPECT_EQ(FView.FStatus.back(), "");
    EXPECT_FALSE(FConverter.Active());
    EXPECT_EQ(FView.FEvents, Strings{"finished error"});
    ASSERT_EQ(FConverter.LastReport().failures.size(), 1u);
    EXPECT_EQ(FConverter.LastReport().failures[0].reason, "the office died");
}

TEST_F(ConversionRun, NoContentPageIsNotWrittenUnderTheWrongName)
{
    AddDocument("a.docx", {.pages = 3});
    FWord.FBeforeCall = [&](const std::string& call) {
        // The copy fails only for page 2.
        if (call == "Range.CopyAsPicture method" && FView.FProgress.back().second == 2)
            throw EOleException("copy failed");
    };
    FConverter.ConvertDocuments(OutputFormat::Png);
    // Page 3 keeps its own number in its name, and page 2 leaves no file.
    EXPECT_EQ(FilesInOutput(), (Strings{"a1.png", "a3.png"}));
    EXPECT_EQ(FView.FMessages,
              (Strings{"Warning: No content.", "Warning: 2 pages were written. These failed:\na.docx, page 2: No content."}));
    // The clipboard is empty after the failed copy too.
    EXPECT_TRUE(TClipboard().Formats().empty());
    EXPECT_EQ(FView.FEvents[2], "failed a.docx, page 2: No content.");
}

TEST_F(ConversionRun, ClipboardIsEmptyAfterEveryCapture)
{
    AddDocument("a.docx", {.pages = 2});
    FConverter.ConvertDocuments(OutputFormat::Png);
    EXPECT_TRUE(TClipboard().Formats().empty());
}

TEST_F(ConversionRun, ABadScaleFailsThePageWithAClearError)
{
    AddDocument("a.docx", {.pages = 1});
    // Text, a value too large and zero each fail the page, and the reason quotes the scale as
    // given.
    for (const char* scale : {"abc", "500", "0"}) {
        FSettings.FScale = scale;
        FConverter.ConvertDocuments(OutputFormat::Png);
        ASSERT_EQ(FConverter.LastReport().failures.size(), 1u) << scale;
        EXPECT_NE(FConverter.LastReport().failures[0].reason.find(scale), std::string::npos)
            << FConverter.LastReport().failures[0].reason;
    }
    // None of the three runs writes a file.
    EXPECT_TRUE(FilesInOutput().empty());
}

TEST_F(ConversionRun, TheScaleIsReadWithTheGivenDecimalSeparator)
{
    // With a comma as the separator, "62,5" is 62.5 percent; zero side margins leave the scaled
    // page as the whole width.
    FRegional.SetFormat({.DecimalSeparator = ","});
    AddDocument("a.docx", {.pageWidth = 612, .pageHeight = 792, .leftMargin = 0, .rightMargin = 0});
    FSettings.FScale = "62,5";
    FConverter.ConvertDocuments(OutputFormat::Bmp);
    EXPECT_EQ(FHolders.FPageBitmap.Page().Width(), 382); // 612 x 0.625 = 382.5, ties to even

    // The dot form is then refused, and the reason quotes its text.
    FSettings.FScale = "62.5";
    FConverter.ConvertDocuments(OutputFormat::Bmp);
    ASSERT_EQ(FConverter.LastReport().failures.size(), 1u);
    EXPECT_NE(FConverter.LastReport().failures[0].reason.find("62.5"), std::string::npos);
}

TEST_F(ConversionRun, ASecondRunCannotStartWhileOneIsActive)
{
    AddDocument("a.docx", {.pages = 2});
    bool nested = false;
    // The nested call comes while the outer run is active, so it starts nothing: Word starts once
    // and no BMP is written.
    FView.FOnPump = [&] {
        if (!nested) {
            nested = true;
            FConverter.ConvertDocuments(OutputFormat::Bmp);
            FRows.FRows.clear(); // the run reads the rows it copied at its start
        }
    };
    FConverter.ConvertDocuments(OutputFormat::Png);
    EXPECT_EQ(FWord.FStarted, 1);
    EXPECT_EQ(FilesInOutput(), (Strings{"a1.png", "a2.png"}));
}

// A pair of documents whose pages share file names, with what the run should leave behind.
struct ClashCase {
    std::string first;
    int firstPages;
    std::string second;
    int secondPages;
    Strings files;       // what the output folder holds after the run
    int clashingPage;    // the second document's first page that clashes
    int firstDocumentPage; // the page of the first document written there
};

void PrintTo(const ClashCase& c, std::ostream* out)
{
    *out << c.first << " and " << c.second;
}

class ClashingNames : public ConversionRun, public testing::WithParamInterface<ClashCase> {};

// Two documents of one run whose pages get one file name: the later page is not
// written over the earlier one but fails, naming the document that wrote it; every
// page counted as written is a file. A second run replaces the first run's files.
TEST_P(ClashingNames, TheLaterPageFailsAndNamesTheDocumentThatWroteIt)
{
    const ClashCase& c = GetParam();
    const std::string first = AddDocument(c.first, {.pages = c.firstPages});
    AddDocument(c.second, {.pages = c.secondPages});
    // The second run finds the first run's files in the folder and replaces them rather than
    // reporting them as clashes.
    for (int run = 1; run <= 2; ++run) {
        FConverter.ConvertDocuments(OutputFormat::Png);
        const RunReport& report = FConverter.LastReport();
        EXPECT_EQ(FilesInOutput(), c.files) << "run " << run;
        // Every page counted as written is a file in the folder.
        EXPECT_EQ(report.writtenFiles.size(), c.files.size()) << "run " << run;
        ASSERT_FALSE(report.failures.empty()) << "run " << run;
        const RunReport::Failure& failure = report.failures.front();
        // The first failure is the second document's first clashing page, and its reason names the
        // first document and its page.
        EXPECT_EQ(failure.document, "/docs/" + c.second);
        EXPECT_EQ(failure.firstPage, c.clashingPage);
        EXPECT_NE(failure.reason.find("It holds page " + std::to_string(c.firstDocumentPage) + " of " + first +
                                      ", written earlier in this run."),
                  std::string::npos)
            << failure.reason;
        // Each page is either written or a failure of its own, so the two counts add up to the
        // pages of both documents.
        EXPECT_EQ(report.writtenFiles.size() + report.failures.size(), size_t(c.firstPages + c.secondPages));
    }
}

// report.doc and report.docx both give report1.png and report2.png, so report.docx's pages 1 and 2
// fail and its page 3 is written; a1.docx's pages 1 and 2 become a11.png and a12.png, the names of
// a.docx's pages 11 and 12.
INSTANTIATE_TEST_SUITE_P(Cases, ClashingNames,
                         testing::Values(ClashCase{"report.doc", 2, "report.docx", 3,
                                                   {"report1.png", "report2.png", "report3.png"}, 1, 1},
                                         ClashCase{"a.docx", 12, "a1.docx", 2,
                                                   {"a1.png", "a10.png", "a11.png", "a12.png", "a2.png", "a3.png",
                                                    "a4.png", "a5.png", "a6.png", "a7.png", "a8.png", "a9.png"},
                                                   1, 11}));

// A page of no width or height is no image: it fails instead of becoming an empty
// file counted as written, and the pages around it are written.
TEST_F(ConversionRun, APageOfNoSizeFailsWithAReason)
{
    // One page is flat in both directions; the other is 100 wide but has no height, since its top
    // and bottom margins are zero as well.
    for (const ScriptedDocument flat : {ScriptedDocument{.pageWidth = 0, .pageHeight = 0, .leftMargin = 0, .rightMargin = 0,
                                                         .topMargin = 0, .bottomMargin = 0},
                                        ScriptedDocument{.pageWidth = 100, .pageHeight = 0, .topMargin = 0, .bottomMargin = 0}}) {
        FRows.FRows.clear();
        AddDocument("flat.docx", flat);
        FConverter.ConvertDocuments(OutputFormat::Jpeg);
        EXPECT_TRUE(FilesInOutput().empty());
        EXPECT_TRUE(FConverter.LastReport().writtenFiles.empty());
        ASSERT_EQ(FConverter.LastReport().failures.size(), 1u);
        // The reason starts with fixed text, followed by the size.
        EXPECT_EQ(FConverter.LastReport().failures[0].reason.rfind("The page has no size (", 0), 0u)
            << FConverter.LastReport().failures[0].reason;
    }
}

struct NameCase {
    std::string folder, document;
    int pages;
    std::string expectedLast;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.folder << " + " << c.document << " page " << c.pages;
}

class OutputNames : public ConversionRun, public testing::WithParamInterface<NameCase> {};

TEST_P(OutputNames, FollowTheDocumentAndThePage)
{
    const NameCase& c = GetParam();
    FSettings.FFolder = (FTemp / c.folder).string();
    // The folder then ends in two slashes, and the expected path is that folder followed by the
    // file name, with no slash added.
    if (c.folder.back() == '/')
        FSettings.FFolder += "/";
    AddDocument(c.document, {.pages = c.pages});
    FConverter.ConvertDocuments(OutputFormat::Jpeg);
    EXPECT_EQ(FConverter.LastReport().writtenFiles.back(), (FTemp / c.folder).string() + c.expectedLast);
}

// A name is the document's name without its last extension, then the page number, then the
// format's extension: "a.b.docx" gives "a.b2.jpg", a name with no extension stays whole, and page
// 12 gives "12".
INSTANTIATE_TEST_SUITE_P(Cases, OutputNames,
                         testing::Values(NameCase{"Output", "a.b.docx", 2, "/a.b2.jpg"},
                                         NameCase{"Output", "notes", 1, "/notes1.jpg"},
                                         NameCase{"Output/", "report.docx", 1, "/report1.jpg"},
                                         NameCase{"Output", "report.docx", 12, "/report12.jpg"}));

struct GeometryCase {
    ScriptedDocument document;
    std::string scale;
    int width, height;
};

void PrintTo(const GeometryCase& c, std::ostream* out)
{
    *out << c.document.pageWidth << " x " << c.document.pageHeight << " margins " << c.document.leftMargin
         << " at " << c.scale << "%";
}

class PageGeometry : public ConversionRun, public testing::WithParamInterface<GeometryCase> {};

TEST_P(PageGeometry, ComposedPageHasTheScaledPageAndItsMargins)
{
    const GeometryCase& c = GetParam();
    AddDocument("a.docx", c.document);
    FSettings.FScale = c.scale;
    FConverter.ConvertDocuments(OutputFormat::Bmp);
    const TBitmap& page = FHolders.FPageBitmap.Page();
    EXPECT_EQ(page.Width(), c.width);
    EXPECT_EQ(page.Height(), c.height);
    // The composed page has 32 bits per pixel, and the JPEG holder's page shares its pixels rather
    // than holding its own.
    EXPECT_EQ(page.BitsPerPixel(), 32);
    EXPECT_TRUE(FHolders.FJpegImage.Page().SharesPixelsWith(page));
}

// In the 612 x 792 cases the composed page is 144 larger than the page in each direction; at 75%
// the page shrinks to 459 x 594 while the added 144 stays the same. With zero side margins the
// width is the page alone: 593 at 50% is 296.5, which becomes 296.
INSTANTIATE_TEST_SUITE_P(Cases, PageGeometry,
                         testing::Values(GeometryCase{{}, "100", 739, 986},
                                         GeometryCase{{}, "50", 442, 565},
                                         GeometryCase{{.pageWidth = 612, .pageHeight = 792}, "100", 756, 936},
                                         GeometryCase{{.pageWidth = 612, .pageHeight = 792}, "75", 459 + 144, 594 + 144},
                                         GeometryCase{{.pageWidth = 593, .leftMargin = 0, .rightMargin = 0}, "50", 296, 565}));
