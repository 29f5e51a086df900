/*
 * Starts the office as a forked child that enters its sandbox and execs the program, with failures
 * before exec sent back through a close-on-exec pipe. The constructor reads that pipe until it
 * closes and throws if the child reported a failure. The wait status is cached once under a mutex
 * by Reap, which Running, Status and Describe call without blocking. Kill signals only an unreaped
 * process.
 */
#include "office/OfficeProcess.h"

#include "office/ChildSandbox.h"
#include "platform/automation/EOleException.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace paginox {

namespace {

// What the child tells us through the error pipe before its exec closes it.
enum class ChildStep : int { NoNamespace, NoIdMap, Exec };
// Written as raw bytes in one write; the reading loop stops at any read shorter than the whole
// struct.
struct ChildReport {
    ChildStep step;
    int error;
};

// The write result is dropped: a failing child has no other channel and exits right after.
void Report(int errorPipe, ChildStep step, int error)
{
    const ChildReport report{step, error};
    [[maybe_unused]] ssize_t written = write(errorPipe, &report, sizeof report);
}

// Only async-signal-safe calls between fork and exec: this process has other threads.
[[noreturn]] void RunChild(pid_t parent, const ChildSandbox& sandbox, const char* program, char* const* argv,
                           char* const* envp, int errorPipe)
{
    // A group of its own: Ctrl+C in a terminal reaches the whole foreground group, and
    // must ask our run to stop after its page, not kill the office under it.
    setpgid(0, 0);
    // Unmapped is fatal, while Refused is reported and the child goes on without a namespace of
    // its own.
    const ChildSandbox::Result sandboxed = sandbox.Enter();
    if (sandboxed.outcome == ChildSandbox::Outcome::Unmapped) {
        Report(errorPipe, ChildStep::NoIdMap, sandboxed.error);
        _exit(127);
    }
    if (sandboxed.outcome == ChildSandbox::Outcome::Refused)
        Report(errorPipe, ChildStep::NoNamespace, sandboxed.error);
    // After the namespaces: new credentials may clear the parent-death signal.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl, the death signal would never arrive, so the child checks
    // and ends itself.
    if (getppid() != parent)
        _exit(127); // the parent is already gone
    // If /dev/null cannot be opened, the inherited descriptors stay.
    const int devNull = open("/dev/null", O_RDWR);
    if (devNull >= 0) {
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
    }
    // execve returns only on failure, and errno then says why.
    execve(program, argv, envp);
    Report(errorPipe, ChildStep::Exec, errno);
    _exit(127);
}

// Builds a null-terminated array of pointers into the strings' buffers for execve. The strings
// must outlive it unchanged, and it is built before fork because the child may not allocate.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (auto& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// std::call_once makes the warning appear once per process, however many offices start.
void WarnOnceOfNetwork(int error)
{
    static std::once_flag once;
    std::call_once(once, [error] {
        std::fprintf(stderr, "paginox: the office runs with network access: the kernel gives it no network "
                             "namespace of its own (%s)\n", std::strerror(error));
    });
}

} // namespace

OfficeProcess::OfficeProcess(const std::string& program, const std::vector<std::string>& arguments,
                             std::vector<std::string> environment, const ChildSandbox& sandbox)
{
    // Checked before forking, so a missing program gives a clear message rather than a failed
    // exec.
    if (access(program.c_str(), X_OK) != 0)
        throw EOleException("The office cannot be started: " + program + " " +
                            (errno == ENOENT ? "was not found (install libreoffice-writer)" : std::strerror(errno)));

    std::vector<std::string> strings{program};
    strings.insert(strings.end(), arguments.begin(), arguments.end());
    const std::vector<char*> argv = Pointers(strings);
    const std::vector<char*> envp = Pointers(environment);

    // The child reports through this pipe; a successful exec closes it.
    int errorPipe[2];
    // O_CLOEXEC makes a successful exec close the child's write end, which the parent sees as end
    // of file.
    if (pipe2(errorPipe, O_CLOEXEC) != 0)
        throw EOleException(std::string("The office cannot be started: ") + std::strerror(errno));
    const pid_t parent = getpid();
    FPid = fork();
    if (FPid == 0)
        RunChild(parent, sandbox, program.c_str(), argv.data(), envp.data(), errorPipe[1]);
    // Saved before close can overwrite errno.
    const int forkError = errno;
    // The parent must drop its own write end, or its read would never see end of file.
    close(errorPipe[1]);
    if (FPid < 0) {
        close(errorPipe[0]);
        throw EOleException(std::string("The office cannot be started: ") + std::strerror(forkError));
    }
    std::optional<ChildReport> failure;
    for (;;) {
        ChildReport report;
        // Reads reports until end of file. NoNamespace only warns; any other report is kept as the
        // failure.
        const ssize_t got = read(errorPipe[0], &report, sizeof report);
        if (got < 0 && errno == EINTR)
            continue;
        if (got != sizeof report)
            break;
        if (report.step == ChildStep::NoNamespace)
            WarnOnceOfNetwork(report.error);
        else
            failure = report;
    }
    close(errorPipe[0]);
    if (!failure)
        return;
    // A failed child has called _exit(127), so the blocking reap returns soon.
    Reap(true);
    if (failure->step == ChildStep::NoIdMap)
        throw EOleException(std::string("The office cannot be started: cannot map our user in its namespace: ") +
                            std::strerror(failure->error));
    throw EOleException("The office cannot be started: " + program + ": " + std::strerror(failure->error));
}

// Kill does nothing once the process is reaped; the blocking reap then collects the zombie.
OfficeProcess::~OfficeProcess()
{
    Kill();
    Reap(true);
}

// FStatus is set once, and every later call returns at once. A non-blocking wait on a live child
// returns 0 and leaves FStatus empty; an error other than EINTR stores -1.
void OfficeProcess::Reap(bool block)
{
    std::lock_guard lock(FMutex);
    if (FStatus)
        return;
    int status = 0;
    pid_t result;
    while ((result = waitpid(FPid, &status, block ? 0 : WNOHANG)) < 0 && errno == EINTR) {
    }
    if (result == FPid)
        FStatus = status;
    else if (result < 0)
        FStatus = -1; // not our child any more: nothing left to wait for
}

bool OfficeProcess::Running()
{
    Reap(false);
    std::lock_guard lock(FMutex);
    return !FStatus;
}

std::optional<int> OfficeProcess::Status()
{
    Reap(false);
    std::lock_guard lock(FMutex);
    return FStatus;
}

std::string OfficeProcess::Describe()
{
    const std::optional<int> status = Status();
    if (!status)
        return "is running";
    if (WIFEXITED(*status))
        return "exited with status " + std::to_string(WEXITSTATUS(*status));
    if (WIFSIGNALED(*status))
        return "ended with signal " + std::to_string(WTERMSIG(*status)) + " (" + strsignal(WTERMSIG(*status)) + ")";
    return "ended";
}

// Uses the same mutex as Reap, so a status cannot be stored between the check and the signal.
void OfficeProcess::Kill()
{
    // Never signal a reaped process id: it may belong to another process by now.
    std::lock_guard lock(FMutex);
    if (!FStatus)
        kill(FPid, SIGKILL);
}

// Polls every 10 ms. With a zero timeout it returns at once, true only if the process has already
// ended.
bool OfficeProcess::WaitFor(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (Running()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace paginox
