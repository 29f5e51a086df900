#include "graphics/DrawAhead.h"

#include <poppler-document.h>

#include <utility>

namespace paginox {

DrawAhead::DrawAhead(const std::vector<char>& bytes) : FBytes(bytes), FThread([this] { Loop(); }) {}

DrawAhead::~DrawAhead()
{
    {
        std::lock_guard lock(FMutex);
        FStopping = true;
    }
    FWake.notify_all();
    FThread.join();
}

void DrawAhead::Start(int index, int width, int height)
{
    {
        std::lock_guard lock(FMutex);
        FRequest = {index, width, height};
        FState = State::Queued;
        ++FGeneration;
        FPage.reset();
    }
    FWake.notify_all();
}

std::optional<DrawnPage> DrawAhead::Take(int index, int width, int height)
{
    std::unique_lock lock(FMutex);
    if (FState == State::Idle || !(FRequest == Request{index, width, height}))
        return std::nullopt;
    FWake.wait(lock, [this] { return FState == State::Done; });
    FState = State::Idle;
    return std::exchange(FPage, std::nullopt);
}

void DrawAhead::Loop()
{
    // Poppler's objects are not shared between threads: this thread reads the bytes
    // through a document of its own.
    std::unique_ptr<poppler::document> document;
    std::unique_lock lock(FMutex);
    for (;;) {
        FWake.wait(lock, [this] { return FStopping || FState == State::Queued; });
        if (FStopping)
            return;
        const Request request = FRequest;
        const unsigned generation = FGeneration;
        FState = State::Drawing;
        lock.unlock();
        std::optional<DrawnPage> page;
        try {
            if (!document)
                document.reset(poppler::document::load_from_raw_data(FBytes.data(), static_cast<int>(FBytes.size())));
            if (document)
                page = DrawPdfPage(*document, request.index, request.width, request.height);
        } catch (...) {
            // Left to the caller, who draws the page itself and reports what fails.
        }
        lock.lock();
        if (generation != FGeneration)
            continue; // dropped meanwhile; a newer request may be queued
        FPage = std::move(page);
        FState = State::Done;
        FWake.notify_all();
    }
}

} // namespace paginox
