#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace paginox {

// How far a run has come, for the progress line of a terminal.
struct ProgressFigures {
    int page = 0;                          // the page in progress, from 1
    int pages = 0;                         // of the document in progress
    int pagesWritten = 0;                  // in the run so far
    std::chrono::duration<double> elapsed; // since the run's first document started
};

// "page 3 of 12, 4.2 pages/s, 0:03 left: report.docx". The figures come first, so that
// a terminal too narrow for a long name cuts the name. The rate (over the run) and the
// time left for the document appear once a page has been written.
std::string ProgressText(const ProgressFigures& figures, const std::string& document);

// A document in progress among those converted side by side.
struct DocumentProgress {
    int page = 0;
    int pages = 0;
    std::string document;
};

// One document as above; several as "8.1 pages/s; page 3 of 12: a.docx; page 7 of 40:
// b.docx", the rate over the run and no time left, which no one document's pace tells.
std::string ProgressText(const std::vector<DocumentProgress>& documents, int pagesWritten,
                         std::chrono::duration<double> elapsed);

} // namespace paginox
