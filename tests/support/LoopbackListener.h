#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace paginox::test {

// A TCP listener on 127.0.0.1 of the test's own that records every connection made to
// it, with the first line it was sent (an HTTP request line, for example).
class LoopbackListener final {
public:
    // On a port of the system's choosing, or on the port given (Port() is 0 when taken).
    explicit LoopbackListener(int port = 0);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    int Port() const { return FPort; }
    // Stops listening and gives every connection made, those still waiting included.
    std::vector<std::string> Stop();

private:
    void Serve();
    void Record(int connection);

    int FSocket = -1;
    int FPort = 0;
    int FStop[2] = {-1, -1};
    std::mutex FMutex;
    std::vector<std::string> FRequests;
    std::thread FThread;
};

// Whether a TCP connection to 127.0.0.1:port succeeds from inside the network namespace
// of process pid (and its user namespace, where it has one of its own).
bool ConnectsFromNamespaceOf(pid_t pid, int port);

} // namespace paginox::test
