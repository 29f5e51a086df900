#pragma once

#include "office/CallThread.h"
#include "office/OfficeOptions.h"
#include "office/Watchdog.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>

namespace paginox {

class OfficeInstance;

// The office as the server's objects see it: started on creation, restarted after a
// crash when a document is opened, ended by Quit or the destructor. Every call into
// it goes through Run, which guards it with the watchdog and turns its failures into
// EOleException.
class OfficeSession final {
public:
    explicit OfficeSession(OfficeOptions options);
    ~OfficeSession();
    OfficeSession(const OfficeSession&) = delete;
    OfficeSession& operator=(const OfficeSession&) = delete;

    const OfficeOptions& Options() const { return FOptions; }
    // Counts the offices started; objects of an earlier office are dead.
    unsigned Generation() const { return FGeneration; }

    // Runs work against the office of the given generation on the session's call
    // thread, while this thread waits in short ticks and calls the options' hook.
    // The activity completes "The office ... while ..." in messages ("page 4 was
    // drawn"). A call made from inside the hook, while another waits, is refused.
    void Run(unsigned generation, const std::string& activity, const std::function<void()>& work);
    // Raises what Run would before calling: for answers kept from an earlier call, so
    // that a dead office fails every call alike.
    void Check(unsigned generation);
    // The current office, for the work given to Run.
    OfficeInstance& Instance() const { return *FInstance; }

    // True while an office is usable; false once it died, was ended or quit.
    bool Alive();
    bool QuitDone() const { return FQuit; }
    // A fresh office in place of a dead one.
    void Restart();
    // Counts a document about to be opened while no other is open; an office that has
    // served OfficeOptions::documentsPerOffice documents is ended first and a fresh one
    // started.
    void RenewIfWorn();
    void Quit();

    // For tests and diagnostics: the current office's process and profile (-1 and ""
    // when there is none).
    pid_t ProcessId() const;
    std::string ProfileFolder() const;

private:
    void RefuseNested() const;
    void Await(const std::function<void()>& work);
    [[noreturn]] void Fail(const std::string& activity);
    void KillOffice();
    void DropInstance();
    void StartInstance();
    void EndInstance();

    OfficeOptions FOptions;
    std::unique_ptr<OfficeInstance> FInstance;
    unsigned FGeneration = 0;
    unsigned FDocumentsServed = 0; // by the current office
    bool FQuit = false;
    bool FCalling = false; // a call waits on the office
    std::mutex FInstanceMutex; // between the watchdog's kill and replacing the instance
    CallThread FCallThread;
    Watchdog FWatchdog; // last: its thread may kill FInstance's process until it stops
};

} // namespace paginox
