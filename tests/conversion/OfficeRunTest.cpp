// Whole runs over the real office on corpus documents.
#include "office/OfficeSession.h"
#include "office/WordApplication.h"
#include "support/Corpus.h"
#include "support/GeneratedDocument.h"
#include "support/WordTestSupport.h"
#include "support/OutputTestSupport.h"
#include "support/RunHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <iterator>

using namespace paginox;
using paginox::test::RecordingView;

namespace {

const std::string Corpus = PAGINOX_CORPUS_DIR;

// Page setups as Word reports them, in points (a document's twips over 20). The top and
// bottom margins reach the body text, past any header or footer.
struct Paper {
    double width, height;
};
constexpr Paper A4{595.3, 841.9}, A4Across{841.9, 595.3}, Letter{612, 792}, LetterAcross{792, 612};
struct Margins {
    double left, right, top, bottom;
};
// The page setup from its first page on, until the next section's.
struct Section {
    int firstPage;
    Paper paper;
    Margins margins;
};
struct CorpusDocument {
    std::string name;
    int pages; // the corpus README's; 53379.doc: its layout's, with the blank page the office inserts
    std::vector<Section> sections;
};

// Every document of the corpus that the office lays out.
const std::vector<CorpusDocument> GoodDocuments = {
    {"45690.docm", 2, {{1, Letter, {85.05, 42.5, 56.7, 56.7}}}},
    {"53379.doc", 30,
     {{1, Letter, {89.85, 89.85, 63.2, 62.65}},
      {11, LetterAcross, {62.65, 63.35, 90, 90}},
      {12, Letter, {90, 90, 63.35, 62.65}},
      {13, LetterAcross, {62.65, 63.35, 90, 90}},
      {14, Letter, {89.85, 89.85, 63.2, 62.65}},
      {21, LetterAcross, {62.65, 63.2, 89.85, 89.85}},
      {22, Letter, {89.85, 89.85, 63.2, 62.65}}, // blank, inserted by the office in the next page's style
      {24, A4, {85.05, 85.05, 72, 72}}}},
    {"55733.docx", 1, {{1, Letter, {72, 72, 72, 72}}}},
    {"60316.dotx", 1, {{1, Letter, {237.6, 36, 54, 54}}}},
    {"60329.docx", 3, {{1, LetterAcross, {7.2, 7.2, 7.2, 7.2}}}},
    {"Bug51170.docx", 7, {{1, A4, {89.85, 70.85, 106.35, 49.65}}}},
    {"Headers.docx", 3, {{1, A4, {85.05, 42.5, 56.7, 56.7}}, {2, A4, {85.05, 42.55, 56.7, 56.7}}}},
    {"IllustrativeCases.docx", 4, {{1, A4, {72, 72, 72, 45.1}}}},
    {"SimpleMacro.docm", 1, {{1, Letter, {72, 72, 72, 72}}}},
    {"Word95.doc", 1, {{1, Letter, {90, 90, 72, 72}}}},
    {"bug57031.docx", 14, {{1, Letter, {72, 72, 72, 72}}}},
    {"bug65649.docx", 180,
     {{1, A4, {85.05, 42.5, 56.7, 56.7}},
      {2, A4, {85.05, 42.55, 56.7, 63.8}},
      {21, A4Across, {56.7, 28.35, 28.35, 28.35}},
      {36, A4Across, {28.35, 28.35, 28.35, 28.35}},
      {54, A4Across, {56.7, 28.35, 28.35, 28.35}},
      {90, A4, {56.7, 42.55, 56.7, 56.7}},
      {95, A4Across, {56.7, 56.7, 56.7, 42.55}},
      {123, A4, {85.05, 42.5, 56.7, 56.7}},
      {137, A4Across, {56.7, 56.7, 49.65, 42.55}},
      {139, A4, {85.05, 42.55, 56.7, 56.7}},
      {140, A4Across, {56.7, 56.7, 85.05, 56.7}},
      {180, A4, {85.05, 56.7, 56.7, 56.7}}}},
    {"drawing.docx", 20, {{1, A4, {85.05, 42.5, 56.7, 56.7}}}},
    {"simple.doc", 1, {{1, Letter, {90, 90, 72, 72}}}},
    {"test.dotx", 1, {{1, A4, {85.05, 42.5, 56.7, 56.7}}}},
    {"testPictures.doc", 4, {{1, A4, {70.85, 42.5, 42.5, 70.85}}}},
    {"zero-length.docx", 1, {{1, A4, {56.7, 56.7, 84.65, 56.7}}}},
};

// Word's arithmetic: its numbers rounded to whole points, ties to even; the page scaled
// by the percentage, the division first; the margins around it unscaled.
int WordRound(long double value)
{
    return static_cast<int>(std::nearbyintl(value));
}

struct PageSize {
    int width, height;
};

PageSize ExpectedSize(const CorpusDocument& document, int page, long double scale)
{
    auto section = document.sections.begin();
    while (std::next(section) != document.sections.end() && std::next(section)->firstPage <= page)
        ++section;
    const Margins& m = section->margins;
    return {WordRound(scale / 100 * WordRound(section->paper.width)) + WordRound(m.left) + WordRound(m.right),
            WordRound(scale / 100 * WordRound(section->paper.height)) + WordRound(m.top) + WordRound(m.bottom)};
}

bool HasDarkPixels(const paginox::test::DecodedImage& image)
{
    for (const Rgb& p : image.pixels)
        if (p.red + p.green + p.blue < 3 * 128)
            return true;
    return false;
}

// Whole runs over the real office: one office for each run, every page written as PNG.
class OfficeRun : public ::testing::Test, public test::RunHarness {
protected:
    OfficeRun()
    {
        FRegistry.Unregister("Word.Application");
        RegisterWordApplication(FRegistry);
    }

    void ConvertAndCheckEveryPage(const std::vector<CorpusDocument>& documents, const char* scale)
    {
        FSettings.FScale = scale;
        std::vector<std::string> expectedFiles;
        for (const CorpusDocument& document : documents) {
            FRows.FRows.push_back({true, test::CorpusFile(document.name)});
            const std::string stem = document.name.substr(0, document.name.rfind('.'));
            for (int page = 1; page <= document.pages; ++page)
                expectedFiles.push_back(stem + std::to_string(page) + ".png");
        }
        FConverter.ConvertDocuments(OutputFormat::Png);
        ASSERT_EQ(FConverter.LastReport().ending, RunReport::Ending::Completed);
        EXPECT_TRUE(FConverter.LastReport().failures.empty());
        EXPECT_EQ(FView.FMessages, std::vector<std::string>{"Congratulation: Successed!"});
        std::sort(expectedFiles.begin(), expectedFiles.end());
        EXPECT_EQ(FilesInOutput(), expectedFiles);

        for (const CorpusDocument& document : documents) {
            const std::string stem = document.name.substr(0, document.name.rfind('.'));
            int blankPages = 0;
            for (int page = 1; page <= document.pages; ++page) {
                const std::string file = FSettings.FFolder + "/" + stem + std::to_string(page) + ".png";
                const auto image = paginox::test::DecodePng(paginox::test::ReadBytes(file));
                const PageSize expected = ExpectedSize(document, page, std::stold(scale));
                EXPECT_EQ(image.width, expected.width) << file;
                EXPECT_EQ(image.height, expected.height) << file;
                blankPages += HasDarkPixels(image) ? 0 : 1;
            }
            // A document may hold a blank page the office inserted, never only blank pages.
            EXPECT_LT(blankPages, document.pages) << document.name;
        }
    }
};

const CorpusDocument& Document(const std::string& name)
{
    return *std::find_if(GoodDocuments.begin(), GoodDocuments.end(),
                         [&](const CorpusDocument& document) { return document.name == name; });
}

} // namespace

TEST_F(OfficeRun, EveryPageOfTheCorpusIsWrittenAtItsSize)
{
    ConvertAndCheckEveryPage(GoodDocuments, "100");
}

// Half of A4's 595 points is 297.5, which Word rounds to the even 298.
TEST_F(OfficeRun, AtHalfScaleThePageShrinksAndTheMarginsDoNot)
{
    ConvertAndCheckEveryPage({Document("Headers.docx"), Document("60329.docx"), Document("simple.doc"),
                              Document("testPictures.doc")},
                             "50");
}

class OfficeBatch : public ::testing::Test, public test::RunHarness {
protected:
    OfficeBatch()
    {
        FRegistry.Unregister("Word.Application");
        RegisterWordApplication(FRegistry);
    }
};

TEST_F(OfficeBatch, ABrokenDocumentEndsTheRunAfterTheOnesBeforeIt)
{
    FRows.FRows = {{true, Corpus + "/simple.doc"},
                   {true, Corpus + "/truncated62886.docx"},
                   {true, Corpus + "/Headers.docx"}};
    FConverter.ConvertDocuments(OutputFormat::Jpeg);
    EXPECT_EQ(FConverter.LastReport().ending, RunReport::Ending::OpenFailed);
    ASSERT_EQ(FView.FMessages.size(), 1u);
    EXPECT_EQ(FView.FMessages[0].rfind("Error: Failed to open the word document. If the Word version is below 2007, "
                                       "please update it.\nCannot open " + Corpus + "/truncated62886.docx: ", 0),
              0u)
        << FView.FMessages[0];
    EXPECT_EQ(FilesInOutput(), std::vector<std::string>{"simple1.jpg"});
}

TEST_F(OfficeBatch, OfficeCrashesAreReportedNotSuccessful)
{
    // Documents that once brought the office down: each converts or fails on its own.
    for (const char* name : {"FloatingPictures.doc", "Fuzzed.doc", "comment.docx"}) {
        FRows.FRows = {{true, Corpus + "/" + name}};
        FView.FMessages.clear();
        FConverter.ConvertDocuments(OutputFormat::Png);
        const RunReport& report = FConverter.LastReport();
        if (report.ending == RunReport::Ending::Completed && report.failures.empty())
            EXPECT_FALSE(report.writtenFiles.empty()) << name;
        else
            EXPECT_FALSE(FView.FMessages.empty()) << name;
    }
}

// An office killed or stopped during the first of three documents ends that document
// alone: its window is closed, the next document gets a new office, and the report names
// the failed pages once, with the reason.
struct DyingOffice {
    const char* name;
    bool stop; // SIGSTOP, or else SIGKILL
    const char* reason;
};

void PrintTo(const DyingOffice& office, std::ostream* out)
{
    *out << office.name;
}

class OfficeDyingInABatch : public ::testing::TestWithParam<DyingOffice>, public test::RunHarness {};

TEST_P(OfficeDyingInABatch, EndsOneDocumentAndTheRunGoesOn)
{
    OfficeOptions options;
    options.stallLimit = std::chrono::milliseconds(1000);
    std::shared_ptr<OfficeSession> session;
    FRegistry.Unregister("Word.Application");
    FRegistry.Register("Word.Application", [&] {
        session = std::make_shared<OfficeSession>(options);
        return CreateWordApplication(session);
    });
    const std::string first = (FTemp / "first.docx").string();
    test::WriteLongDocx(first, 6);
    FRows.FRows = {{true, first}, {true, Corpus + "/simple.doc"}, {true, Corpus + "/60329.docx"}};
    pid_t victim = -1;
    FView.FOnPump = [&] {
        const auto& events = FView.FEvents;
        if (victim > 0 || std::find(events.begin(), events.end(), "written first.docx 1 first1.jpg") == events.end())
            return;
        victim = session->ProcessId();
        if (GetParam().stop)
            ASSERT_TRUE(test::StopProcess(victim));
        else
            kill(victim, SIGKILL);
    };
    FConverter.ConvertDocuments(OutputFormat::Jpeg);

    const RunReport& report = FConverter.LastReport();
    EXPECT_EQ(report.ending, RunReport::Ending::Completed);
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].document, first);
    EXPECT_EQ(report.failures[0].firstPage, 2);
    EXPECT_EQ(report.failures[0].lastPage, 6);
    EXPECT_NE(report.failures[0].reason.find(GetParam().reason), std::string::npos) << report.failures[0].reason;
    EXPECT_EQ(FilesInOutput(),
              (std::vector<std::string>{"603291.jpg", "603292.jpg", "603293.jpg", "first1.jpg", "simple1.jpg"}));
    EXPECT_EQ(FView.FMessages, std::vector<std::string>{"Warning: " + FailureSummary(report)});
    EXPECT_FALSE(test::ProcessExists(victim));
}

INSTANTIATE_TEST_SUITE_P(Signals, OfficeDyingInABatch,
                         ::testing::Values(DyingOffice{"Killed", false, "The office ended with signal 9"},
                                           DyingOffice{"Stopped", true, "The office stopped responding"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each page is drawn on another thread while the page before it is saved. The files are
// byte for byte those of drawing every page when it is asked for, on documents with pages
// of several sizes, a blank page the office inserts, drawings and pictures.
TEST_F(OfficeBatch, PagesDrawnAheadAreTheBytesOfPagesDrawnOneByOne)
{
    for (const char* name : {"53379.doc", "drawing.docx", "testPictures.doc"})
        FRows.FRows.push_back({true, Corpus + "/" + name});
    FConverter.ConvertDocuments(OutputFormat::Png);
    const std::vector<std::string> files = FConverter.LastReport().writtenFiles;
    ASSERT_EQ(files.size(), 30u + 20 + 4);

    const std::string ahead = FSettings.FFolder;
    FSettings.FFolder = (FTemp / "one by one").string();
    OfficeOptions oneByOne;
    oneByOne.drawAhead = false;
    FRegistry.Unregister("Word.Application");
    RegisterWordApplication(FRegistry, oneByOne);
    FConverter.ConvertDocuments(OutputFormat::Png);
    ASSERT_EQ(FConverter.LastReport().writtenFiles.size(), files.size());

    for (const std::string& file : files) {
        const std::string name = file.substr(ahead.size());
        EXPECT_EQ(test::ReadBytes(file), test::ReadBytes(FSettings.FFolder + name)) << name;
    }
}
