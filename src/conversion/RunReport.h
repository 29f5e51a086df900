#pragma once

#include <string>
#include <vector>

namespace paginox {

// What one run did: the files it wrote and the pages or documents that failed.
struct RunReport {
    struct Failure {
        std::string document; // full path; empty when Word could not be started
        int firstPage = 0; // 1-based; 0 when the document itself failed
        int lastPage = 0;  // the last page left unwritten by this failure
        std::string reason;
    };
    enum class Ending { None, ConnectFailed, OpenFailed, Stopped, Completed, Error };

    Ending ending = Ending::None;
    std::vector<std::string> writtenFiles;
    std::vector<Failure> failures;
};

// "report.docx, pages 2 to 3: reason", "report.docx, page 2: reason", "report.docx: reason",
// or the reason alone when no document was concerned.
std::string DescribeFailure(const RunReport::Failure& failure);

// A message of the run with the real reason on the line below it: the design's texts
// speak of Word and its versions, the reason of what failed here.
std::string WithReason(const std::string& text, const std::string& reason);

// How many pages were written and every failure, one a line: the text of the box
// that ends a run in which something failed.
std::string FailureSummary(const RunReport& report);

} // namespace paginox
