/*
 * Turns a run's report into the texts its boxes show: one line per failure, a message with its
 * reason below it, and a summary of written files followed by each failure, built through
 * DescribeFailure.
 */
#include "conversion/RunReport.h"

#include "platform/paths/Paths.h"

namespace paginox {

std::string DescribeFailure(const RunReport::Failure& failure)
{
    if (failure.document.empty())
        return failure.reason;
    std::string text = ExtractFileName(failure.document);
    // A range needs lastPage past firstPage: pages 2 and 3 give ", pages 2 to 3", pages 2 and 2 or
    // 2 and 0 give ", page 2", and firstPage 0 names the document alone.
    if (failure.firstPage > 0 && failure.lastPage > failure.firstPage)
        text += ", pages " + std::to_string(failure.firstPage) + " to " + std::to_string(failure.lastPage);
    else if (failure.firstPage > 0)
        text += ", page " + std::to_string(failure.firstPage);
    return text + ": " + failure.reason;
}

std::string WithReason(const std::string& text, const std::string& reason)
{
    return text + "\n" + reason;
}

std::string FailureSummary(const RunReport& report)
{
    const size_t written = report.writtenFiles.size();
    std::string text = std::to_string(written) + (written == 1 ? " page was written." : " pages were written.") +
                       " These failed:";
    for (const auto& failure : report.failures)
        text += "\n" + DescribeFailure(failure);
    return text;
}

} // namespace paginox
