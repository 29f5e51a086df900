/*
 * Runs one function at a time on a single thread started in the constructor. Start stores a
 * pointer to the caller's function and marks it busy; Loop takes it, runs it without the lock,
 * keeps any exception and clears busy. WaitFor and Wait block on the same condition variable until
 * busy clears, and Finish rethrows the kept exception once.
 */
#include "office/CallThread.h"

#include <utility>

namespace paginox {

CallThread::CallThread() : FThread([this] { Loop(); }) {}

CallThread::~CallThread()
{
    {
        std::lock_guard lock(FMutex);
        FStopping = true;
    }
    FWake.notify_all();
    FThread.join();
}

void CallThread::Start(const std::function<void()>& work)
{
    {
        std::lock_guard lock(FMutex);
        FWork = &work;
        FBusy = true;
        FError = nullptr;
    }
    FWake.notify_all();
}

bool CallThread::WaitFor(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(FMutex);
    return FWake.wait_for(lock, timeout, [this] { return !FBusy; });
}

void CallThread::Wait()
{
    std::unique_lock lock(FMutex);
    FWake.wait(lock, [this] { return !FBusy; });
}

void CallThread::Finish()
{
    std::exception_ptr error;
    {
        std::lock_guard lock(FMutex);
        error = std::exchange(FError, nullptr);
    }
    if (error)
        std::rethrow_exception(error);
}

void CallThread::Loop()
{
    std::unique_lock lock(FMutex);
    for (;;) {
        FWake.wait(lock, [this] { return FStopping || FWork; });
        if (FStopping)
            return;
        // Cleared under the lock, so each Start runs the work once.
        const std::function<void()>* work = std::exchange(FWork, nullptr);
        lock.unlock();
        std::exception_ptr error;
        try {
            (*work)();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        // Set even when null, so a success replaces nothing stale.
        FError = error;
        FBusy = false;
        FWake.notify_all();
    }
}

} // namespace paginox
