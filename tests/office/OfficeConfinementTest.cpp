// The office kept to itself: its temporary files in its profile, no network.
#include "Probe.h"
#include "support/LoopbackListener.h"
#include "support/WordDocx.h"
#include "support/WordTestSupport.h"

#include "office/DocumentLoader.h"
#include "office/OfficeDocument.h"
#include "office/OfficeInstance.h"
#include "office/UnoText.h"
#include "platform/automation/EOleException.h"
#include "platform/files/TemporaryFolder.h"

#include <com/sun/star/beans/NamedValue.hpp>
#include <com/sun/star/configuration/theDefaultProvider.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

namespace paginox::test {
namespace {

using namespace std::chrono_literals;

// TMPDIR for the test's scope; each test runs in a process of its own.
class ScopedTemporaryFolder final {
public:
    // Keeps whether TMPDIR was set and its old value, then sets TMPDIR to path. An office started
    // within this scope inherits the new value.
    explicit ScopedTemporaryFolder(const std::string& path)
    {
        if (const char* old = std::getenv("TMPDIR"))
            FOld = old;
        setenv("TMPDIR", path.c_str(), 1);
    }
    // Restores the old value, or removes TMPDIR when there was none, rather than leaving it set
    // empty.
    ~ScopedTemporaryFolder() { FOld ? setenv("TMPDIR", FOld->c_str(), 1) : unsetenv("TMPDIR"); }

private:
    std::optional<std::string> FOld;
};

// A value of the office's configuration as the running office sees it, as text.
std::string OfficeSetting(OfficeSession& session, const char* node, const char* name)
{
    std::string text;
    session.Run(session.Generation(), "", [&] {
        const auto provider = css::configuration::theDefaultProvider::get(session.Instance().Context());
        // The node path is passed as the single "nodepath" named argument.
        const css::uno::Any path(css::beans::NamedValue("nodepath", css::uno::Any(OUString::createFromAscii(node))));
        const css::uno::Reference<css::container::XNameAccess> settings(
            provider->createInstanceWithArguments("com.sun.star.configuration.ConfigurationAccess",
                                                 css::uno::Sequence<css::uno::Any>(&path, 1)),
            css::uno::UNO_QUERY_THROW);
        const css::uno::Any value = settings->getByName(OUString::createFromAscii(name));
        bool flag = false;
        OUString string;
        if (value >>= flag)
            text = flag ? "true" : "false";
        else if (value >>= string)
            text = ToUtf8(string);
    });
    return text;
}

// Lists names only, one level deep. Without an error_code, a missing folder makes
// directory_iterator throw.
std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// symlink_status does not follow links, so a dangling link or a socket still counts. A path that
// cannot be inspected counts as absent.
bool AnyExists(const std::vector<std::string>& paths)
{
    std::error_code error;
    for (const std::string& path : paths)
        if (std::filesystem::exists(std::filesystem::symlink_status(path, error)))
            return true;
    return false;
}

TEST(OfficeTemporaryFiles, AKilledOfficeLeavesNothingInAnOddlyNamedTemporaryFolder)
{
    // Each of these once broke the office's start or made it use another profile.
    const TemporaryFolder temporary("paginox tmp #?%41 ");
    const ScopedTemporaryFolder scope(temporary.Path());
    std::vector<std::string> pipes;
    {
        const WordUnderTest word;
        const OleObject document = word.Open(CorpusFile("60329.docx"));
        ASSERT_EQ(word.PageCount(), 3);
        word.SelectPage(document, 1);
        EXPECT_GT(DarkPixels(word.CopySelectionAndDraw(200, 280)), 0);
        // The office runs on the profile we seeded, and keeps its own temporary files
        // (the unpacked document among them) inside it.
        EXPECT_EQ(OfficeSetting(*word.session, "/org.openoffice.Office.Common/Security/Scripting",
                                "DisableMacrosExecution"),
                  "true");
        const std::string profile = word.session->ProfileFolder();
        // rfind(prefix, 0) == 0 tests for a prefix. The trailing "/" keeps "/tmp/ab" from passing
        // for the folder "/tmp/a".
        EXPECT_EQ(profile.rfind(temporary.Path() + "/", 0), 0u) << profile;
        EXPECT_FALSE(Entries(profile + "/tmp").empty());
        // Saved before the kill, so the paths can be checked again after word has gone.
        pipes = word.session->Instance().PipeFiles();
        EXPECT_TRUE(AnyExists(pipes)) << "the office's pipes are not where we clean up";

        kill(word.session->ProcessId(), SIGKILL);
        ASSERT_TRUE(Eventually([&] { return !word.session->Alive(); }));
        // After the kill, a call through the document object must raise EOleException.
        EXPECT_THROW(word.PageCount(), EOleException);
    }
    // Once word is destroyed, the oddly named TMPDIR folder must be empty.
    EXPECT_EQ(Entries(temporary.Path()), std::vector<std::string>{});
    EXPECT_FALSE(AnyExists(pipes));
}

// The kernel's limit on the office's data, from /proc/<pid>/limits (0 when unlimited).
std::uint64_t DataLimitOf(pid_t pid)
{
    std::ifstream limits("/proc/" + std::to_string(pid) + "/limits");
    std::string line;
    while (std::getline(limits, line))
        if (line.rfind("Max data size", 0) == 0) {
            std::istringstream fields(line.substr(13));
            std::string soft;
            fields >> soft;
            return soft == "unlimited" ? 0 : std::stoull(soft);
        }
    return 0;
}

TEST(OfficeMemory, ADocumentThatNeedsMoreThanTheLimitIsReportedAsTooLarge)
{
    OfficeOptions options;
    options.memoryLimit = 300ull << 20;
    const auto session = std::make_shared<OfficeSession>(options);
    // 300 << 20 is 314572800 bytes, so the expected limit is 314572800 * 3 / 2 = 471859200.
    EXPECT_EQ(DataLimitOf(session->ProcessId()), options.memoryLimit * 3 / 2);
    // An ordinary document converts under the limit.
    const auto check = [&] {
        const auto document = LoadWordDocument(session, CorpusFile("60329.docx"));
        EXPECT_EQ(document->PageCount(), 3);
        EXPECT_GT(document->PictureOfPage(3).Width(), 0);
        document->Close();
    };
    check();

    // 75 KB that unpack to 20 MB of paragraphs, which the office takes some 600 MB to hold.
    const TemporaryFolder folder;
    DocxParts bomb;
    bomb.repeated = "<w:p><w:r><w:t>All work and no play makes a bomb of a document, paragraph after "
                    "paragraph.</w:t></w:r></w:p>";
    // 200000 copies of the paragraph above.
    bomb.repeatCount = 200000;
    const std::string path = folder.Entry("bomb.docx");
    std::ofstream(path, std::ios::binary) << DocxBytes(bomb);
    try {
        LoadWordDocument(session, path);
        ADD_FAILURE() << "opened";
    } catch (const EOleException& error) {
        // The message must name the file, the limit in megabytes (300 from 300 << 20) and the
        // reason.
        EXPECT_NE(error.Message().find(path), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find("limit of 300 MB"), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find("too large"), std::string::npos) << error.Message();
    }
    // Passing again proves the same session still converts after the refusal.
    check(); // in a new office
}

TEST(OfficeSandbox, TheOfficeReachesNoHostAndStillConverts)
{
    LoopbackListener listener;
    ASSERT_NE(listener.Port(), 0);
    // Our own process must reach the listener first; otherwise a failed connection from the
    // office's namespace would prove nothing.
    ASSERT_TRUE(ConnectsFromNamespaceOf(getpid(), listener.Port())) << "the probe itself does not work";
    const WordUnderTest word;
    EXPECT_FALSE(ConnectsFromNamespaceOf(word.session->ProcessId(), listener.Port()));
    const OleObject document = word.Open(CorpusFile("60329.docx"));
    ASSERT_EQ(word.PageCount(), 3);
    word.SelectPage(document, 1);
    EXPECT_GT(DarkPixels(word.CopySelectionAndDraw(200, 280)), 0);
}

// unshare maps the current user to root in a new user namespace, then sets both namespace limits
// to 0 inside it before exec'ing the probe's command through sh's "$0" "$@". The office must still
// start and report that it has network access. Killing the probe must then take the office and its
// profile with it.
TEST(OfficeSandbox, WhereTheKernelRefusesNamespacesTheOfficeRunsAndSaysSo)
{
    // A throwaway user namespace in which no further namespace may be made.
    const Probe probe = StartProbe(
        CorpusFile("simple.doc"),
        {"/usr/bin/unshare", "--user", "--map-root-user", "/bin/sh", "-c",
         "echo 0 >/proc/sys/user/max_net_namespaces && echo 0 >/proc/sys/user/max_user_namespaces && "
         "exec \"$0\" \"$@\""});
    ASSERT_NE(probe.office, -1) << probe.errors;
    EXPECT_NE(probe.errors.find("the office runs with network access"), std::string::npos) << probe.errors;
    kill(probe.process, SIGKILL);
    waitpid(probe.process, nullptr, 0);
    EXPECT_TRUE(Eventually([&] { return !ProcessExists(probe.office); }));
    EXPECT_TRUE(Eventually([&] { return !FolderExists(probe.profile); }));
}

} // namespace
} // namespace paginox::test
