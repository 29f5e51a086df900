#include "support/DialogRecorder.h"

namespace paginox::test {

// Records the open dialog with its filter and no title, then answers with the oldest queued list,
// or an empty list once the queue runs out.
std::vector<std::string> DialogRecorder::ChooseOpenFiles(const std::string& filter)
{
    FRecords.push_back({Kind::OpenFiles, filter, {}});
    if (FOpenAnswers.empty())
        return {};
    std::vector<std::string> files = std::move(FOpenAnswers.front());
    FOpenAnswers.pop_front();
    return files;
}

} // namespace paginox::test
