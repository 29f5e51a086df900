/*
 * Records each folder chooser start, even a cancelled one, and answers from the queue in order;
 * once the queue runs out it returns an empty string.
 */
#include "support/ShellRecorder.h"

namespace paginox::test {

std::string ShellRecorder::ChooseFolder(const std::string& initialFolder)
{
    FChooserStarts.push_back(initialFolder);
    if (FFolderAnswers.empty())
        return {};
    std::string folder = std::move(FFolderAnswers.front());
    FFolderAnswers.pop_front();
    return folder;
}

} // namespace paginox::test
