#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <sys/types.h>
#include <thread>

namespace paginox {

// Tells a busy office from a hung one while a call waits on it: a thread that, once
// armed, samples the office's processor time and memory and runs the given action
// (ending the office) when the office has used no processor time for the stall limit,
// when the call passes its ceiling, or when the office holds more memory than allowed.
// The thread only watches and acts; the call runs elsewhere.
class Watchdog final {
public:
    struct Limits {
        std::chrono::milliseconds stall;   // no processor time for this long: stopped or stuck
        std::chrono::milliseconds ceiling; // the longest any call may take
        std::uint64_t memory = 0;          // resident bytes allowed; 0: no limit
    };
    enum class Verdict { None, Stalled, OverCeiling, OverMemory };

    explicit Watchdog(std::function<void()> onExpiry);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Keeps the watchdog armed over one process for a scope.
    class Scope final {
    public:
        Scope(Watchdog& watchdog, Limits limits, pid_t process);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Watchdog& FWatchdog;
    };

    // Why the action ran since the last Arm, if it did.
    Verdict Fired();

private:
    void Arm(Limits limits, pid_t process);
    void Disarm();
    void Run();
    void Sample();

    std::function<void()> FOnExpiry;
    std::mutex FMutex;
    std::condition_variable FWake;
    bool FArmed = false, FStopping = false;
    Verdict FVerdict = Verdict::None;
    Limits FLimits{};
    pid_t FProcess = -1;
    std::chrono::milliseconds FPeriod{};
    std::chrono::steady_clock::time_point FLastSample;
    // Watched time counts only what the watchdog saw pass, so a pause of our own
    // process (Ctrl+Z) is not blamed on the office.
    std::chrono::nanoseconds FWatched{}, FIdle{};
    std::uint64_t FTicks = 0;
    std::thread FThread; // last: starts once the state above exists
};

} // namespace paginox
