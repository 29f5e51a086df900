#include "office/OfficeSession.h"

#include "office/OfficeInstance.h"
#include "office/ProcessSample.h"
#include "office/UnoText.h"
#include "platform/FlagScope.h"
#include "platform/automation/EOleException.h"

#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/uno/Exception.hpp>

#include <cstdio>

namespace paginox {

namespace {

constexpr std::chrono::milliseconds TerminateLimit{5000};
constexpr std::chrono::milliseconds DyingLimit{1000};
// How long the calling thread waits between calls of its hook: short enough for a
// window to stay smooth and a second Ctrl+C to be heard at once.
constexpr std::chrono::milliseconds CallTick{25};

std::string Seconds(std::chrono::milliseconds duration)
{
    char text[32];
    if (duration.count() % 1000 == 0)
        std::snprintf(text, sizeof text, "%lld s", static_cast<long long>(duration.count() / 1000));
    else
        std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(duration.count()) / 1000);
    return text;
}

std::string Joined(const std::string& activity)
{
    return activity.empty() ? std::string() : " " + activity;
}

} // namespace

OfficeSession::OfficeSession(OfficeOptions options)
    : FOptions(std::move(options)), FWatchdog([this] { KillOffice(); })
{
    StartInstance();
}

OfficeSession::~OfficeSession()
{
    Quit();
}

void OfficeSession::KillOffice()
{
    std::lock_guard lock(FInstanceMutex);
    if (FInstance)
        FInstance->Process().Kill();
}

// A dead office's process and profile go at once, not at the next start or at Quit.
void OfficeSession::DropInstance()
{
    std::unique_ptr<OfficeInstance> dead;
    std::lock_guard lock(FInstanceMutex);
    dead = std::move(FInstance);
}

bool OfficeSession::Alive()
{
    return FInstance && FInstance->Process().Running();
}

void OfficeSession::Check(unsigned generation)
{
    if (FQuit)
        throw EOleException("The office has been quit", OleError::ServerUnavailable);
    if (generation != FGeneration)
        throw EOleException("The office that held this document has stopped; the document is closed",
                            OleError::ServerUnavailable);
    if (!Alive())
        Fail("");
}

// The hook may run the window's events, and one of them may reach for the office: the
// office serves one call at a time, and the call under way owns it until it returns.
void OfficeSession::RefuseNested() const
{
    if (FCalling)
        throw EOleException("The office is busy with another call and cannot take this one now");
}

void OfficeSession::Run(unsigned generation, const std::string& activity, const std::function<void()>& work)
{
    RefuseNested();
    Check(generation);
    const FlagScope calling(FCalling);
    try {
        const Watchdog::Scope guard(FWatchdog, {FOptions.stallLimit, FOptions.callCeiling, FOptions.memoryLimit},
                                    ProcessId());
        Await(work);
    } catch (const css::lang::DisposedException& e) {
        // Most often the connection broke because the office is ending: give it a moment
        // to be reaped, so the error says so and the next open starts a new office.
        if (FInstance)
            FInstance->Process().WaitFor(DyingLimit);
        if (FWatchdog.Fired() != Watchdog::Verdict::None || !Alive())
            Fail(activity);
        throw EOleException("The office reported an error: " + ToUtf8(e.Message));
    } catch (const css::uno::Exception& e) {
        if (FWatchdog.Fired() != Watchdog::Verdict::None || !Alive())
            Fail(activity);
        throw EOleException("The office reported an error: " + ToUtf8(e.Message));
    }
}

void OfficeSession::Await(const std::function<void()>& work)
{
    FCallThread.Start(work);
    while (!FCallThread.WaitFor(CallTick)) {
        if (!FOptions.whileCallWaits)
            continue;
        try {
            FOptions.whileCallWaits(OfficeWait{ProcessStopped(ProcessId())});
        } catch (...) {
            // The caller gives up on the call: end the office, whose death ends the call,
            // and clean up before the reason goes on.
            KillOffice();
            FCallThread.Wait();
            DropInstance();
            throw;
        }
    }
    FCallThread.Finish();
}

void OfficeSession::Fail(const std::string& activity)
{
    std::string what;
    switch (FWatchdog.Fired()) {
    case Watchdog::Verdict::Stalled:
        what = "stopped responding" + Joined(activity) + ": it used no processor time for " +
               Seconds(FOptions.stallLimit) + " and was ended";
        break;
    case Watchdog::Verdict::OverCeiling:
        what = "did not finish within " + Seconds(FOptions.callCeiling) + Joined(activity) + ", and was ended";
        break;
    case Watchdog::Verdict::OverMemory:
        what = "needed more than its limit of " + std::to_string(FOptions.memoryLimit >> 20) + " MB of memory" +
               Joined(activity) + ", and was ended: the document is too large";
        break;
    case Watchdog::Verdict::None:
        what = (FInstance ? FInstance->Process().Describe() : std::string("is not running")) + Joined(activity);
        break;
    }
    DropInstance();
    throw EOleException("The office " + what, OleError::ServerUnavailable);
}

void OfficeSession::StartInstance()
{
    auto instance = std::make_unique<OfficeInstance>(FOptions);
    std::lock_guard lock(FInstanceMutex);
    FInstance = std::move(instance);
    ++FGeneration;
    FDocumentsServed = 0;
}

// Asks a running office to end, kills what remains, and removes its files.
void OfficeSession::EndInstance()
{
    if (FInstance && FInstance->Process().Running()) {
        try {
            const Watchdog::Scope guard(FWatchdog, {TerminateLimit, TerminateLimit}, ProcessId());
            FInstance->Terminate();
        } catch (const css::uno::Exception&) {
            // a dying office: killed below
        }
        FInstance->Process().WaitFor(TerminateLimit);
    }
    DropInstance();
}

void OfficeSession::Restart()
{
    if (FQuit)
        throw EOleException("The office has been quit", OleError::ServerUnavailable);
    RefuseNested();
    DropInstance(); // the dead office's profile goes before a new one is made
    StartInstance();
}

void OfficeSession::RenewIfWorn()
{
    if (FQuit || FCalling)
        return;
    if (FOptions.documentsPerOffice > 0 && FDocumentsServed >= FOptions.documentsPerOffice && Alive()) {
        EndInstance();
        StartInstance();
    }
    ++FDocumentsServed;
}

void OfficeSession::Quit()
{
    if (FQuit)
        return;
    FQuit = true;
    if (FCalling) {
        // Quit from inside the hook: the call under way still uses the office, so end
        // the office and let that call fail and clean up.
        KillOffice();
        return;
    }
    EndInstance();
    ++FGeneration;
}

pid_t OfficeSession::ProcessId() const
{
    return FInstance ? FInstance->Process().Pid() : -1;
}

std::string OfficeSession::ProfileFolder() const
{
    return FInstance ? FInstance->ProfileFolder() : std::string();
}

} // namespace paginox
