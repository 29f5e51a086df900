#pragma once

#include "graphics/DrawnPage.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace paginox {

// Draws one page ahead on a thread of its own, from a poppler document of its own over
// the same bytes, so that a caller going through the pages in order finds the next
// one drawn while it works on the current one. One page at most waits here.
class DrawAhead final {
public:
    // The bytes must outlive this object.
    explicit DrawAhead(const std::vector<char>& bytes);
    // Waits for a page being drawn.
    ~DrawAhead();
    DrawAhead(const DrawAhead&) = delete;
    DrawAhead& operator=(const DrawAhead&) = delete;

    // Starts drawing that page at that size; one started before and not taken is dropped.
    void Start(int index, int width, int height);
    // That page at that size, waiting for it if it is the one started; nothing when
    // another was started or drawing it failed (the caller draws it then, and learns why).
    std::optional<DrawnPage> Take(int index, int width, int height);

private:
    struct Request {
        int index = -1, width = 0, height = 0;
        friend bool operator==(const Request&, const Request&) = default;
    };
    enum class State { Idle, Queued, Drawing, Done };

    void Loop();

    const std::vector<char>& FBytes;
    std::mutex FMutex;
    std::condition_variable FWake;
    Request FRequest;
    State FState = State::Idle;
    unsigned FGeneration = 0; // tells a dropped request's result from the current one's
    std::optional<DrawnPage> FPage;
    bool FStopping = false;
    std::thread FThread; // last: starts once the state above exists
};

} // namespace paginox
