#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace paginox {

// The documents of a batch in their order, taken one at a time by runs side by side.
class DocumentQueue final {
public:
    explicit DocumentQueue(std::vector<std::string> documents) : FDocuments(std::move(documents)) {}

    // The next document, or nothing when every one is taken.
    std::optional<std::string> Take()
    {
        const std::lock_guard lock(FMutex);
        if (FNext == FDocuments.size())
            return std::nullopt;
        return FDocuments[FNext++];
    }

private:
    std::mutex FMutex;
    std::vector<std::string> FDocuments;
    size_t FNext = 0;
};

} // namespace paginox
