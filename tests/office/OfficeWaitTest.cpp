// A call that waits on the office: the caller's hook runs meanwhile, a busy office is left
// to work while a stopped or endless one is ended, and a caller that gives up ends it.
#include "support/GeneratedDocument.h"
#include "support/WordTestSupport.h"

#include "platform/automation/EOleException.h"
#include "platform/files/TemporaryFolder.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>

namespace paginox::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// What a caller throws to give up; on purpose no std::exception, as an interruption is not.
struct GivenUp {};

class OfficeWait : public ::testing::Test {
protected:
    // Long enough that opening it and counting its pages keeps the office busy for
    // seconds, on any machine these tests run on.
    static void SetUpTestSuite()
    {
        FFolder = std::make_unique<TemporaryFolder>("paginox-wait-");
        FLongDocument = FFolder->Entry("long.docx");
        WriteLongDocx(FLongDocument, 400);
        // Busy past three stall limits even where 400 pages load in under 3 s.
        FBusyDocument = FFolder->Entry("busy.docx");
        WriteLongDocx(FBusyDocument, BusyPages);
    }
    static void TearDownTestSuite() { FFolder.reset(); }

    static std::unique_ptr<TemporaryFolder> FFolder;
    static std::string FLongDocument;
    static constexpr int BusyPages = 1200;
    static std::string FBusyDocument;
};
std::unique_ptr<TemporaryFolder> OfficeWait::FFolder;
std::string OfficeWait::FLongDocument;
std::string OfficeWait::FBusyDocument;

std::string FailureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EOleException& error) {
        return error.Message();
    }
    return "no failure";
}

TEST_F(OfficeWait, ABusyOfficeOutlastsTheStallLimitWhileAStoppedOneIsEnded)
{
    OfficeOptions options;
    options.stallLimit = 1000ms;
    int waits = 0;
    options.whileCallWaits = [&](const paginox::OfficeWait&) { ++waits; };
    const WordUnderTest word(options);
    waits = 0; // those of the start

    const auto started = Clock::now();
    const OleObject document = word.Open(FBusyDocument);
    EXPECT_EQ(word.PageCount(), BusyPages);
    const auto busy = Clock::now() - started;
    EXPECT_GT(waits, 0); // the caller went on while the office worked
    if (busy < 3 * options.stallLimit)
        GTEST_SKIP() << "the office was too quick to show a busy call past the stall limit";

    const pid_t office = word.session->ProcessId();
    const std::string profile = word.session->ProfileFolder();
    ASSERT_TRUE(StopProcess(office));
    const std::string failure = FailureOf([&] { document.GetObject("PageSetup").Get("PageWidth"); });
    EXPECT_NE(failure.find("The office stopped responding while the page setup of page 1 was read: "
                           "it used no processor time for 1 s and was ended"),
              std::string::npos)
        << failure;
    EXPECT_FALSE(ProcessExists(office));
    EXPECT_FALSE(FolderExists(profile));
}

TEST_F(OfficeWait, ACallPastItsCeilingIsEndedHoweverBusy)
{
    OfficeOptions options;
    options.callCeiling = 1000ms;
    const WordUnderTest word(options);
    const pid_t office = word.session->ProcessId();
    const std::string failure = FailureOf([&] {
        word.Open(FLongDocument);
        word.PageCount();
    });
    EXPECT_NE(failure.find("The office did not finish within 1 s while"), std::string::npos) << failure;
    EXPECT_FALSE(ProcessExists(office));
}

TEST_F(OfficeWait, ACallerThatGivesUpEndsTheOfficeAndTheNextOpenStartsAnother)
{
    OfficeOptions options;
    bool giveUp = false;
    int waits = 0;
    options.whileCallWaits = [&](const paginox::OfficeWait&) {
        if (giveUp && ++waits == 10)
            throw GivenUp{};
    };
    const WordUnderTest word(options);
    const pid_t office = word.session->ProcessId();
    const std::string profile = word.session->ProfileFolder();
    giveUp = true;
    EXPECT_THROW(word.Open(FLongDocument), GivenUp);
    EXPECT_FALSE(ProcessExists(office));
    EXPECT_FALSE(FolderExists(profile));

    giveUp = false;
    word.Open(CorpusFile("simple.doc"));
    EXPECT_EQ(word.PageCount(), 1);
    EXPECT_NE(word.session->ProcessId(), office);
}

TEST_F(OfficeWait, ACallFromInsideTheHookIsRefusedAndTheWaitingCallGoesOn)
{
    OfficeOptions options;
    std::string refusal;
    const WordUnderTest* outer = nullptr;
    options.whileCallWaits = [&](const paginox::OfficeWait&) {
        if (refusal.empty() && outer)
            refusal = FailureOf([&] { outer->Open(CorpusFile("simple.doc")); });
    };
    const WordUnderTest word(options);
    outer = &word;
    word.Open(FLongDocument);
    EXPECT_NE(refusal.find("busy with another call"), std::string::npos) << refusal;
    EXPECT_EQ(word.PageCount(), 400);
}

TEST_F(OfficeWait, TheHookHearsThatTheOfficeIsStopped)
{
    OfficeOptions options;
    pid_t office = -1;
    bool stopSeen = false;
    options.whileCallWaits = [&](const paginox::OfficeWait& wait) {
        if (office > 0 && !stopSeen && ProcessState(office) != 'T')
            kill(office, SIGSTOP);
        if (wait.officeStopped) {
            stopSeen = true;
            throw GivenUp{};
        }
    };
    const WordUnderTest word(options);
    office = word.session->ProcessId();
    EXPECT_THROW(word.Open(FLongDocument), GivenUp);
    EXPECT_TRUE(stopSeen);
    EXPECT_FALSE(ProcessExists(office));
}

} // namespace
} // namespace paginox::test
