#include "office/OfficeInstance.h"

#include "office/ChildSandbox.h"
#include "office/FileUrl.h"
#include "office/OfficeLocale.h"
#include "office/ProcessSample.h"
#include "office/UnoBootstrap.h"
#include "office/UnoText.h"
#include "office/WordFormat.h"
#include "platform/automation/EOleException.h"

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>

#include <rtl/digest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace paginox {

namespace {

// A first start in a new profile may ask to be started again with this status.
constexpr int RestartRequested = 81;
constexpr int MaxStarts = 3;

std::string UniquePipeName()
{
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    return "paginox-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + "-" +
           std::to_string(random());
}

// The office's build, as its versionrc next to the program gives it ("" when absent).
std::string BuildIdOf(const std::string& program)
{
    std::ifstream file(std::filesystem::path(program).parent_path() / "versionrc");
    std::string line;
    while (std::getline(file, line))
        if (line.rfind("buildid=", 0) == 0)
            return line.substr(8);
    return {};
}

std::string TemporaryFilesOf(const std::string& profile)
{
    return profile + "/tmp";
}

std::string SetupItem(const char* path, const char* name, const std::string& value)
{
    return std::string("<item oor:path=\"") + path + "\"><prop oor:name=\"" + name +
           "\" oor:op=\"fuse\"><value>" + value + "</value></prop></item>\n";
}

// A fresh profile costs seconds of first-start work without the last version on record,
// and a restart (status 81) when its extension folder does not name the office's build.
// Macro execution is also switched off at the profile level, behind the per-load setting.
void SeedProfile(const std::string& folder, const OfficeOptions& options)
{
    std::filesystem::create_directories(folder + "/user");
    std::filesystem::create_directories(TemporaryFilesOf(folder));
    const std::string items =
        SetupItem("/org.openoffice.Setup/Product", "ooSetupLastVersion", options.productVersion) +
        SetupItem("/org.openoffice.Office.Common/Security/Scripting", "DisableMacrosExecution", "true") +
        SetupItem("/org.openoffice.Office.Common/Security/Scripting", "MacroSecurityLevel", "3") +
        SetupItem("/org.openoffice.Office.Common/Security/Scripting", "BlockUntrustedRefererLinks", "true") +
        SetupItem("/org.openoffice.Inet/Settings", "ooInetProxyType", "2") +
        SetupItem("/org.openoffice.Inet/Settings", "ooInetHTTPProxyName", "127.0.0.1") +
        SetupItem("/org.openoffice.Inet/Settings", "ooInetHTTPProxyPort", "9") +
        SetupItem("/org.openoffice.Inet/Settings", "ooInetHTTPSProxyName", "127.0.0.1") +
        SetupItem("/org.openoffice.Inet/Settings", "ooInetHTTPSProxyPort", "9") +
        SetupItem("/org.openoffice.Inet/Settings", "ooInetFTPProxyName", "127.0.0.1") +
        SetupItem("/org.openoffice.Inet/Settings", "ooInetFTPProxyPort", "9");
    if (const std::string build = BuildIdOf(options.programPath); !build.empty()) {
        std::filesystem::create_directories(folder + "/user/extensions");
        std::ofstream(folder + "/user/extensions/buildid") << build;
    }
    std::ofstream file(folder + "/user/registrymodifications.xcu");
    file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
            "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
         << items << "</oor:items>\n";
    if (!file.flush())
        throw EOleException("The office cannot be started: cannot write its profile in " + folder);
}

// Our environment, but with the office's temporary files in its profile: they go with
// it, even when the office is killed mid-document.
std::vector<std::string> OfficeEnvironment(const std::string& temporaryFolder)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        const std::string_view name = text.substr(0, text.find('='));
        if (name != "TMPDIR" && name != "TMP" && name != "TEMP")
            environment.emplace_back(text);
    }
    for (const char* name : {"TMPDIR=", "TMP=", "TEMP="})
        environment.push_back(name + temporaryFolder);
    return WithUtf8CharacterType(std::move(environment));
}

// The name of the pipe by which an office keeps a profile to itself: an MD5 of the
// profile's address (as UTF-16), in hexadecimal digits without leading zeros.
std::string SingleInstancePipeName(const std::string& profileUrl)
{
    const OUString url = ToOUString(profileUrl);
    const auto* data = reinterpret_cast<const sal_uInt8*>(url.getStr());
    const sal_uInt32 size = static_cast<sal_uInt32>(url.getLength()) * sizeof(sal_Unicode);
    std::vector<sal_uInt8> digest(RTL_DIGEST_LENGTH_MD5);
    rtl_digest_MD5(data, size, digest.data(), RTL_DIGEST_LENGTH_MD5);
    std::string name = "SingleOfficeIPC_";
    char hex[4];
    for (const sal_uInt8 byte : digest) {
        std::snprintf(hex, sizeof hex, "%x", byte);
        name += hex;
    }
    return name;
}

// Where the office puts its named pipes; a killed office leaves the files behind.
std::vector<std::string> PipeFilesOf(const std::string& pipeName, const std::string& profile)
{
    std::vector<std::string> files;
    for (const std::string& pipe : {pipeName, SingleInstancePipeName(FileUrl(profile))})
        for (const char* folder : {"/tmp/", "/var/tmp/"})
            files.push_back(folder + ("OSL_PIPE_" + std::to_string(getuid()) + "_") + pipe);
    return files;
}

// The bridge's threads write to the office's pipe without MSG_NOSIGNAL, so an office that
// dies under a write would end us with SIGPIPE. Threads start with the signal mask of the
// thread that makes them: with SIGPIPE blocked while the bridge is made, such a write fails
// with EPIPE instead, and the bridge reports the office as gone.
class SigpipeBlockedForNewThreads final {
public:
    SigpipeBlockedForNewThreads()
    {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, &FOld);
    }
    ~SigpipeBlockedForNewThreads() { pthread_sigmask(SIG_SETMASK, &FOld, nullptr); }
    SigpipeBlockedForNewThreads(const SigpipeBlockedForNewThreads&) = delete;
    SigpipeBlockedForNewThreads& operator=(const SigpipeBlockedForNewThreads&) = delete;

private:
    sigset_t FOld;
};

} // namespace

OfficeInstance::OfficeInstance(const OfficeOptions& options)
    : FPipeName(UniquePipeName()), FProfile("paginox-office-"), FJanitor([this] {
          std::vector<std::string> paths{FProfile.Path()};
          for (std::string& file : PipeFilesOf(FPipeName, FProfile.Path()))
              paths.push_back(std::move(file));
          return paths;
      }())
{
    try {
        SeedProfile(FProfile.Path(), options);
        Connect(options);
    } catch (...) {
        // No destructor runs for a half-made instance: end what was started here.
        Release();
        throw;
    }
}

OfficeInstance::~OfficeInstance()
{
    Release();
}

void OfficeInstance::Release()
{
    FDesktop.clear();
    FContext.clear();
    FProcess.reset();
    RemovePipeFiles();
    FProfile.Remove(); // before the janitor is told that all is clean
}

std::vector<std::string> OfficeInstance::PipeFiles() const
{
    return PipeFilesOf(FPipeName, FProfile.Path());
}

void OfficeInstance::RemovePipeFiles() const
{
    for (const std::string& path : PipeFiles())
        unlink(path.c_str());
}

void OfficeInstance::StartProcess(const OfficeOptions& options)
{
    RemovePipeFiles(); // an office asking to be restarted may leave its pipe behind
    FProcess.reset();
    FProcess = std::make_unique<OfficeProcess>(
        options.programPath,
        std::vector<std::string>{"-env:UserInstallation=" + FileUrl(FProfile.Path()), "--headless", "--invisible",
                                 "--nologo", "--nodefault", "--norestore", "--nolockcheck",
                                 "--accept=pipe,name=" + FPipeName + ";urp;StarOffice.ComponentContext"},
        OfficeEnvironment(TemporaryFilesOf(FProfile.Path())),
        // The data limit stops a runaway office between two looks of the watchdog, which
        // ends it at the memory limit itself and says why.
        ChildSandbox(options.withoutNetwork, options.memoryLimit + options.memoryLimit / 2));
    FJanitor.Watch(FProcess->Pid());
}

void OfficeInstance::Connect(const OfficeOptions& options)
{
    const auto deadline = std::chrono::steady_clock::now() + options.startTimeLimit;
    const auto resolver = css::bridge::UnoUrlResolver::create(LocalUnoContext());
    const OUString url = ToOUString("uno:pipe,name=" + FPipeName + ";urp;StarOffice.ComponentContext");
    int starts = 0;
    StartProcess(options);
    ++starts;
    for (;;) {
        try {
            {
                const SigpipeBlockedForNewThreads bridgeThreads;
                FContext.set(resolver->resolve(url), css::uno::UNO_QUERY_THROW);
            }
            FDesktop = css::frame::Desktop::create(FContext);
            if (!OfficeReadsWord(FContext))
                throw EOleException("The office cannot read Word documents: LibreOffice Writer is missing "
                                    "(install libreoffice-writer)");
            return;
        } catch (const css::connection::NoConnectException&) {
            // not listening yet
        } catch (const css::uno::Exception& e) {
            if (FProcess->Running())
                throw EOleException("The office cannot be started: " + ToUtf8(e.Message));
        }
        if (!FProcess->Running()) {
            const std::optional<int> status = FProcess->Status();
            const bool restart = status && WIFEXITED(*status) && WEXITSTATUS(*status) == RestartRequested;
            if (!restart || starts >= MaxStarts)
                throw EOleException("The office cannot be started: " + options.programPath + " " +
                                    FProcess->Describe());
            StartProcess(options);
            ++starts;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            throw EOleException("The office cannot be started: it did not accept a connection within " +
                                std::to_string(options.startTimeLimit.count() / 1000) + " s");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // A start is a wait on the office like any call: the caller's hook goes on.
        if (options.whileCallWaits)
            options.whileCallWaits(OfficeWait{ProcessStopped(FProcess->Pid())});
    }
}

void OfficeInstance::Terminate()
{
    FDesktop->terminate();
}

} // namespace paginox
