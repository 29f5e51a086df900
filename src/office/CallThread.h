#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace paginox {

// One persistent thread that runs one piece of work at a time for its owner, so that
// the owner's thread can go on with other things (its window's events, its signals)
// while the work waits on the office. The owner waits for every piece it started.
class CallThread final {
public:
    CallThread();
    ~CallThread();
    CallThread(const CallThread&) = delete;
    CallThread& operator=(const CallThread&) = delete;

    // Starts the work; it must stay alive until Finish or a WaitFor that returned true.
    void Start(const std::function<void()>& work);
    // Waits up to timeout; true once the work has ended.
    bool WaitFor(std::chrono::milliseconds timeout);
    // Waits however long the work takes.
    void Wait();
    // After the work has ended: raises what it raised.
    void Finish();

private:
    void Loop();

    std::mutex FMutex;
    std::condition_variable FWake;
    const std::function<void()>* FWork = nullptr;
    bool FBusy = false, FStopping = false;
    std::exception_ptr FError;
    std::thread FThread; // last: starts once the state above exists
};

} // namespace paginox
