// The engine against documents and offices that go wrong, with a real office.
#include "Probe.h"
#include "support/WordTestSupport.h"

#include "office/DocumentLoader.h"
#include "office/OfficeDocument.h"
#include "office/WordApplication.h"
#include "platform/automation/EOleException.h"
#include "platform/files/TemporaryFolder.h"

#include <com/sun/star/document/XEmbeddedScripts.hpp>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace paginox::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Writes content in binary mode and returns the path, so callers can pass the result straight to
// Open.
std::string Write(const TemporaryFolder& folder, const std::string& name, const std::string& content)
{
    const std::string path = folder.Entry(name);
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

struct OpenFailureCase {
    const char* document;
    const char* reason; // what the message says
};

// One WordUnderTest serves every case, so each failed open must leave it usable for the next.
class OfficeOpenFailures : public ::testing::TestWithParam<OpenFailureCase> {
protected:
    static void SetUpTestSuite() { FWord = std::make_unique<WordUnderTest>(); }
    static void TearDownTestSuite() { FWord.reset(); }
    static std::unique_ptr<WordUnderTest> FWord;
};
std::unique_ptr<WordUnderTest> OfficeOpenFailures::FWord;

// "missing" resolves to a corpus path expected not to exist. Names not listed here are taken from
// the corpus as they are.
std::string PathFor(const std::string& name, const TemporaryFolder& scratch)
{
    if (name == "missing")
        return CorpusFile("no-such-document.docx");
    if (name == "zero-byte")
        return Write(scratch, "empty.docx", "");
    if (name == "text-renamed")
        return Write(scratch, "notes.docx", "Just a few lines of plain text.\nNot a Word document at all.\n");
    // Formats the office reads with loaders of their own, refused before they load.
    if (name == "rtf-renamed")
        return Write(scratch, "letter.doc", "{\\rtf1\\ansi An RTF letter.\\par}");
    if (name == "html-renamed")
        return Write(scratch, "page.doc", "<html><body><p>A web page.</p></body></html>");
    return CorpusFile(name);
}

TEST_P(OfficeOpenFailures, OpenRaisesQuicklyAndTheOfficeStaysUsable)
{
    const TemporaryFolder scratch;
    const auto started = Clock::now();
    try {
        FWord->Open(PathFor(GetParam().document, scratch));
        ADD_FAILURE() << "opened";
    } catch (const EOleException& error) {
        // Each case's reason must appear somewhere in the message.
        EXPECT_NE(error.Message().find(GetParam().reason), std::string::npos) << error.Message();
    }
    EXPECT_LT(Clock::now() - started, 10s);
    // No document may be left active after a failed open.
    EXPECT_THROW(FWord->app.Get("ActiveDocument"), EOleException);
    EXPECT_TRUE(FWord->session->Alive());
}

INSTANTIATE_TEST_SUITE_P(Documents, OfficeOpenFailures,
                         ::testing::Values(OpenFailureCase{"missing", "does not exist"},
                                           OpenFailureCase{"zero-byte", "empty"},
                                           OpenFailureCase{"text-renamed", "not a Word document"},
                                           OpenFailureCase{"rtf-renamed", "reads it as a .rtf file"},
                                           OpenFailureCase{"html-renamed", "reads it as a .html file"},
                                           OpenFailureCase{"PasswordProtected.doc", "protected by a password"},
                                           OpenFailureCase{"bug53475-password-is-pass.docx", "Cannot open"},
                                           OpenFailureCase{"ExternalEntityInText.docx", "Cannot open"},
                                           OpenFailureCase{"clusterfuzz-testcase-minimized-POIXWPFFuzzer-4791943399604224.docx", "Cannot open"},
                                           OpenFailureCase{"crash-517626e815e0afa9decd0ebb6d1dee63fb9907dd.docx", "Cannot open"},
                                           OpenFailureCase{"truncated62886.docx", "Cannot open"}),
                         [](const auto& info) {
                             // Keeps at most 24 characters and turns each non-alphanumeric one
                             // into '_'. "bug53475-password-is-pass.docx" becomes
                             // "bug53475_password_is_pas".
                             std::string name;
                             for (const char* c = info.param.document; *c && name.size() < 24; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// Documents that once brought the office down while loading hidden: they convert now,
// or at worst fail with the office restarted.
class OfficeFormerCrashers : public ::testing::TestWithParam<const char*> {};

// Every page is selected and drawn. An exception still fails the test, but it also checks that the
// session is alive afterwards.
TEST_P(OfficeFormerCrashers, ConvertOrFailWithTheOfficeRestarted)
{
    const WordUnderTest word;
    try {
        const OleObject document = word.Open(CorpusFile(GetParam()));
        const int pages = word.PageCount();
        EXPECT_GT(pages, 0);
        for (int page = 1; page <= pages; ++page) {
            word.SelectPage(document, page);
            word.CopySelectionAndDraw(100, 100);
        }
    } catch (const EOleException& error) {
        ADD_FAILURE() << "failed: " << error.Message();
        EXPECT_TRUE(word.session->Alive());
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, OfficeFormerCrashers,
                         ::testing::Values("FloatingPictures.doc", "Fuzzed.doc", "comment.docx"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('.')); });

TEST(OfficeSafety, MacroDocumentsOpenWithMacrosForbidden)
{
    // One session for both macro documents; each is closed before the next is loaded.
    const auto session = std::make_shared<OfficeSession>(OfficeOptions{});
    for (const char* name : {"SimpleMacro.docm", "45690.docm"}) {
        SCOPED_TRACE(name);
        const auto document = LoadWordDocument(session, CorpusFile(name));
        bool allowed = true;
        session->Run(session->Generation(), "", [&] {
            css::uno::Reference<css::document::XEmbeddedScripts> scripts(document->Model(), css::uno::UNO_QUERY_THROW);
            // Read inside session->Run, like every model call in these tests.
            allowed = scripts->getAllowMacroExecution();
        });
        EXPECT_FALSE(allowed);
        document->Close();
    }
}

TEST(OfficeProcessHandling, QuitEndsTheOfficeAndRemovesItsProfile)
{
    WordUnderTest word;
    word.Open(CorpusFile("simple.doc"));
    const pid_t office = word.session->ProcessId();
    const std::string profile = word.session->ProfileFolder();
    ASSERT_TRUE(ProcessExists(office));
    ASSERT_TRUE(FolderExists(profile));
    // Quit goes through the application object. The process and the profile must be gone as soon
    // as the call returns, with no waiting.
    word.app.Call("Quit");
    EXPECT_FALSE(ProcessExists(office));
    EXPECT_FALSE(FolderExists(profile));
    EXPECT_THROW(word.PageCount(), EOleException);
}

TEST(OfficeProcessHandling, ReleasingTheObjectEndsTheOffice)
{
    ServerRegistry registry;
    RegisterWordApplication(registry);
    auto session = std::make_shared<OfficeSession>(OfficeOptions{});
    const pid_t office = session->ProcessId();
    const std::string profile = session->ProfileFolder();
    {
        // The session is moved into the application object, so this block's end releases the last
        // reference held here. The office must be gone right after.
        const OleObject app(CreateWordApplication(std::move(session)));
        Variant file(CorpusFile("simple.doc"));
        // Documents.Open takes the file name as a by-reference Variant.
        app.GetObject("Documents").Call("Open", {Variant::ByRef(file)});
    }
    EXPECT_FALSE(ProcessExists(office));
    EXPECT_FALSE(FolderExists(profile));
}

TEST(OfficeProcessHandling, KilledOfficeFailsTheNextCallAtOnceAndTheNextOpenRestartsIt)
{
    const WordUnderTest word;
    const OleObject document = word.Open(CorpusFile("60329.docx"));
    ASSERT_EQ(word.PageCount(), 3);
    const pid_t office = word.session->ProcessId();
    const std::string profile = word.session->ProfileFolder();
    kill(office, SIGKILL);
    // Its threads may outlive the main one for a moment; wait until it is reaped.
    ASSERT_TRUE(Eventually([&] { return !word.session->Alive(); }));

    // The clock covers both failing calls, which together must raise within a second rather than
    // wait out a timeout.
    const auto started = Clock::now();
    EXPECT_THROW(word.PageCount(), EOleException);
    EXPECT_THROW(document.GetObject("PageSetup").Get("PageWidth"), EOleException);
    EXPECT_LT(Clock::now() - started, 1s);
    EXPECT_FALSE(FolderExists(profile));

    // A new document gets a new office.
    word.Open(CorpusFile("simple.doc"));
    EXPECT_EQ(word.PageCount(), 1);
    EXPECT_NE(word.session->ProcessId(), office);
    EXPECT_THROW(document.Get("Range"), EOleException); // the old document went with its office
}

// The threads that write to the office's pipe, and whether each has SIGPIPE blocked.
std::vector<std::pair<std::string, bool>> BridgeThreads()
{
    std::vector<std::pair<std::string, bool>> threads;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        std::string line, name;
        unsigned long long blocked = 0;
        while (std::getline(status, line)) {
            if (line.rfind("Name:\t", 0) == 0)
                name = line.substr(6);
            else if (line.rfind("SigBlk:\t", 0) == 0)
                blocked = std::stoull(line.substr(8), nullptr, 16);
        }
        if (name.rfind("binaryurp", 0) == 0)
            threads.emplace_back(name, (blocked >> (SIGPIPE - 1)) & 1);
    }
    return threads;
}

TEST(OfficeProcessHandling, AnOfficeDyingUnderAWriteCannotEndUsWithSigpipe)
{
    const WordUnderTest word;
    word.Open(CorpusFile("simple.doc"));
    const auto threads = BridgeThreads();
    // At least one such thread must exist once a document is open, or the check below would pass
    // vacuously.
    ASSERT_FALSE(threads.empty());
    for (const auto& [name, blocked] : threads)
        EXPECT_TRUE(blocked) << name;
}

TEST(OfficeProcessHandling, AFreshOfficeTakesOverAfterItsShareOfDocumentsWhenNoneIsOpen)
{
    OfficeOptions options;
    // With documentsPerOffice at 2, the third open after two opens and closes gets a new process,
    // and the first office and its profile must be gone.
    options.documentsPerOffice = 2;
    const WordUnderTest word(options);
    const auto openAndClose = [&](const char* name) {
        word.Open(CorpusFile(name));
        EXPECT_EQ(word.PageCount(), 1) << name;
        word.app.GetObject("ActiveWindow").Call("Close");
    };
    const pid_t first = word.session->ProcessId();
    const std::string firstProfile = word.session->ProfileFolder();
    openAndClose("simple.doc");
    openAndClose("Word95.doc");
    EXPECT_EQ(word.session->ProcessId(), first);
    openAndClose("simple.doc");
    const pid_t second = word.session->ProcessId();
    EXPECT_NE(second, first);
    EXPECT_FALSE(ProcessExists(first));
    EXPECT_FALSE(FolderExists(firstProfile));

    // An open document keeps its office, however many follow it.
    word.Open(CorpusFile("simple.doc"));
    // Held open while two more documents come and go. The office must stay the same and this
    // document must still answer.
    const OleObject kept = word.app.GetObject("ActiveDocument");
    openAndClose("Word95.doc");
    openAndClose("simple.doc");
    EXPECT_EQ(word.session->ProcessId(), second);
    EXPECT_NO_THROW(kept.GetObject("PageSetup").Get("PageWidth"));
}

TEST(OfficeProcessHandling, NothingRemainsWhenOurProcessOrItsWholeGroupIsKilled)
{
    // SIGKILL to our process alone, and Ctrl+C in a terminal, which reaches the whole group.
    for (const bool wholeGroup : {false, true}) {
        const Probe probe = StartProbe(CorpusFile("simple.doc"));
        ASSERT_NE(probe.office, -1) << "the probe did not start its office";
        ASSERT_TRUE(ProcessExists(probe.office));
        ASSERT_TRUE(FolderExists(probe.profile));

        if (wholeGroup)
            kill(-probe.process, SIGINT);
        else
            kill(probe.process, SIGKILL);
        waitpid(probe.process, nullptr, 0);
        EXPECT_TRUE(Eventually([&] { return !ProcessExists(probe.office); })) << wholeGroup;
        EXPECT_TRUE(Eventually([&] { return !FolderExists(probe.profile); })) << wholeGroup;
    }
}

TEST(OfficeStart, FirstStartThatAsksForARestartIsStartedAgain)
{
    // Without the build's versionrc beside the program the profile cannot be fully
    // seeded, and the office's first start ends with status 81 asking to be restarted.
    const auto folder = std::filesystem::temp_directory_path() / ("paginox-office-link-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(OfficeOptions{}.programPath, folder / "soffice.bin");
    OfficeOptions options;
    options.programPath = (folder / "soffice.bin").string();
    try {
        const WordUnderTest word(options);
        word.Open(CorpusFile("simple.doc"));
        EXPECT_EQ(word.PageCount(), 1);
        // The second start keeps the profile: nothing cleans it up while an office uses it.
        std::this_thread::sleep_for(200ms);
        EXPECT_TRUE(FolderExists(word.session->ProfileFolder()));
    } catch (const EOleException& error) {
        ADD_FAILURE() << error.Message();
    }
    // Reached whether or not the office raised, since the catch handles EOleException.
    std::filesystem::remove_all(folder);
}

TEST(OfficeStart, MissingOrBrokenOfficeRaisesAnErrorThatSaysWhy)
{
    struct Case {
        const char* program;
        const char* expected;
    };
    // One program path that does not exist, and one that runs but exits with status 1; Create must
    // raise with a message saying which.
    for (const Case& c : {Case{"/nonexistent/program/soffice.bin", "was not found"},
                          Case{"/bin/false", "exited with status 1"}}) {
        SCOPED_TRACE(c.program);
        ServerRegistry registry;
        OfficeOptions options;
        options.programPath = c.program;
        RegisterWordApplication(registry, options);
        try {
            registry.Create("Word.Application");
            ADD_FAILURE() << "created";
        } catch (const EOleException& error) {
            EXPECT_NE(error.Message().find(c.expected), std::string::npos) << error.Message();
        }
    }
}

} // namespace
} // namespace paginox::test
