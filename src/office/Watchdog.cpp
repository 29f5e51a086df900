#include "office/Watchdog.h"

#include "office/ProcessSample.h"

#include <algorithm>

namespace paginox {

namespace {

using namespace std::chrono_literals;

// Often enough to see a stall within an eighth of its limit, and an office that grows
// by tens of megabytes a second before it has grown much past its memory limit; seldom
// enough to cost nothing.
std::chrono::milliseconds SamplePeriodFor(std::chrono::milliseconds stall)
{
    return std::clamp(stall / 8, std::chrono::milliseconds(10ms), std::chrono::milliseconds(250ms));
}

} // namespace

Watchdog::Watchdog(std::function<void()> onExpiry)
    : FOnExpiry(std::move(onExpiry)), FThread([this] { Run(); })
{
}

Watchdog::~Watchdog()
{
    {
        std::lock_guard lock(FMutex);
        FStopping = true;
    }
    FWake.notify_all();
    FThread.join();
}

Watchdog::Scope::Scope(Watchdog& watchdog, Limits limits, pid_t process) : FWatchdog(watchdog)
{
    FWatchdog.Arm(limits, process);
}

Watchdog::Scope::~Scope()
{
    FWatchdog.Disarm();
}

void Watchdog::Arm(Limits limits, pid_t process)
{
    const std::optional<ProcessSample> start = SampleProcess(process);
    {
        std::lock_guard lock(FMutex);
        FArmed = true;
        FVerdict = Verdict::None;
        FLimits = limits;
        FProcess = process;
        FPeriod = SamplePeriodFor(limits.stall);
        FLastSample = std::chrono::steady_clock::now();
        FWatched = FIdle = {};
        FTicks = start ? start->processorTicks : 0;
    }
    FWake.notify_all();
}

void Watchdog::Disarm()
{
    std::lock_guard lock(FMutex);
    FArmed = false;
}

Watchdog::Verdict Watchdog::Fired()
{
    std::lock_guard lock(FMutex);
    return FVerdict;
}

void Watchdog::Run()
{
    std::unique_lock lock(FMutex);
    while (!FStopping) {
        if (!FArmed) {
            FWake.wait(lock);
            continue;
        }
        if (FWake.wait_until(lock, FLastSample + FPeriod) == std::cv_status::timeout && FArmed)
            Sample();
    }
}

// Called with the lock held, once a period has passed.
void Watchdog::Sample()
{
    const auto now = std::chrono::steady_clock::now();
    // A late wake-up means our own process was held up; that time is nobody's.
    const auto passed = std::min<std::chrono::nanoseconds>(now - FLastSample, 2 * FPeriod);
    FLastSample = now;
    FWatched += passed;
    const std::optional<ProcessSample> sample = SampleProcess(FProcess);
    if (sample && sample->processorTicks == FTicks)
        FIdle += passed;
    else
        FIdle = {};
    if (sample)
        FTicks = sample->processorTicks;

    if (sample && FLimits.memory > 0 && sample->residentBytes > FLimits.memory)
        FVerdict = Verdict::OverMemory;
    else if (FIdle >= FLimits.stall)
        FVerdict = Verdict::Stalled;
    else if (FWatched >= FLimits.ceiling)
        FVerdict = Verdict::OverCeiling;
    else
        return;
    FArmed = false;
    FOnExpiry();
}

} // namespace paginox
