/*
 * Runs a TCP listener on the loopback address in its own thread and records the first line of each
 * connection. It also tests whether a port can be reached from inside another process's
 * namespaces. The constructor binds, listens, reads back the actual port and makes a stop pipe
 * before starting Serve. Serve accepts and records one connection at a time until Stop writes to
 * the pipe, then drains the backlog without blocking. The request list is guarded by a mutex
 * because Stop reads it from the test's thread.
 */
#include "support/LoopbackListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace paginox::test {

namespace {

sockaddr_in Loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// The first line a client sends, waiting a little for it.
std::string FirstLine(int connection)
{
    std::string line;
    char buffer[512];
    pollfd ready{connection, POLLIN, 0};
    // Reads until a newline, 4096 bytes, or a 500 ms poll with no data, so a silent client delays
    // the listener by at most half a second.
    while (line.find('\n') == std::string::npos && line.size() < 4096 && poll(&ready, 1, 500) > 0) {
        const ssize_t got = read(connection, buffer, sizeof buffer);
        if (got <= 0)
            break;
        line.append(buffer, static_cast<size_t>(got));
    }
    // Cuts at the first CR or LF: "GET / HTTP/1.1\r\n" gives "GET / HTTP/1.1"; nothing received
    // gives an empty string.
    return line.substr(0, line.find_first_of("\r\n"));
}

} // namespace

LoopbackListener::LoopbackListener(int port)
{
    FSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    // SO_REUSEADDR lets a fixed port be bound again while earlier connections on it linger in
    // TIME_WAIT.
    setsockopt(FSocket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address = Loopback(port);
    socklen_t length = sizeof address;
    // Any failure returns with FPort 0 and no thread, which is how a caller learns that a given
    // port was taken.
    if (FSocket < 0 || bind(FSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(FSocket, 16) != 0 || getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        pipe2(FStop, O_CLOEXEC) != 0)
        return;
    // With port 0 the kernel picks the port; getsockname reports which.
    FPort = ntohs(address.sin_port);
    FThread = std::thread([this] { Serve(); });
}

LoopbackListener::~LoopbackListener()
{
    Stop();
    for (const int fd : {FSocket, FStop[0], FStop[1]})
        if (fd >= 0)
            close(fd);
}

std::vector<std::string> LoopbackListener::Stop()
{
    if (FThread.joinable()) {
        // One byte on the pipe wakes Serve's poll; a second Stop finds no joinable thread and just
        // returns the records.
        [[maybe_unused]] ssize_t written = write(FStop[1], "x", 1);
        FThread.join();
    }
    std::lock_guard lock(FMutex);
    return FRequests;
}

void LoopbackListener::Serve()
{
    for (;;) {
        pollfd events[2] = {{FSocket, POLLIN, 0}, {FStop[0], POLLIN, 0}};
        // A failed poll, such as one interrupted by a signal, is simply retried.
        if (poll(events, 2, -1) < 0)
            continue;
        // The stop pipe is checked before accepting, so a connection arriving at the same moment
        // is left for the drain below.
        if (events[1].revents != 0)
            break;
        if (const int connection = accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC); connection >= 0)
            Record(connection);
    }
    // Connections the kernel has completed but nobody accepted yet count as well.
    fcntl(FSocket, F_SETFL, O_NONBLOCK);
    // With the socket non-blocking, accept4 fails as soon as the queue is empty, which ends the
    // drain.
    int connection;
    while ((connection = accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0)
        Record(connection);
}

void LoopbackListener::Record(int connection)
{
    const std::string line = FirstLine(connection);
    // The connection is closed right after its first line; the client gets no reply.
    close(connection);
    std::lock_guard lock(FMutex);
    FRequests.push_back(line);
}

// Exit codes from the forked child: 0 when the connection succeeds, 1 when it fails, and 2 when
// the namespaces could not be entered, which becomes an exception.
bool ConnectsFromNamespaceOf(pid_t pid, int port)
{
    const std::string folder = "/proc/" + std::to_string(pid) + "/ns/";
    struct stat theirs {}, ours {};
    // The user namespace is joined only when it differs from ours, since setns into one's own user
    // namespace fails.
    const bool ownUser = stat((folder + "user").c_str(), &theirs) == 0 && stat("/proc/self/ns/user", &ours) == 0 &&
                         theirs.st_ino != ours.st_ino;
    const int user = ownUser ? open((folder + "user").c_str(), O_RDONLY | O_CLOEXEC) : -1;
    const int net = open((folder + "net").c_str(), O_RDONLY | O_CLOEXEC);
    const sockaddr_in address = Loopback(port);
    // setns needs a process of one thread: a child of ours, which makes only system calls.
    const pid_t child = fork();
    // The user namespace is entered first because it gives the rights needed to enter the network
    // namespace.
    if (child == 0) {
        if ((ownUser && setns(user, CLONE_NEWUSER) != 0) || net < 0 || setns(net, CLONE_NEWNET) != 0)
            _exit(2);
        const int client = socket(AF_INET, SOCK_STREAM, 0);
        _exit(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 0 : 1);
    }
    for (const int fd : {user, net})
        if (fd >= 0)
            close(fd);
    int status = 0;
    // A failed fork or wait, an abnormal end or exit code 2 all throw; only exit codes 0 and 1
    // give an answer.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2)
        throw std::runtime_error("cannot enter the network namespace of process " + std::to_string(pid));
    return WEXITSTATUS(status) == 0;
}

} // namespace paginox::test
