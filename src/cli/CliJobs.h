#pragma once

#include "cli/CliConsole.h"
#include "conversion/OutputFormat.h"
#include "conversion/RunReport.h"
#include "office/OfficeOptions.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace paginox {

class ConversionSettings;
class RegionalSettings;

// What one run, or the runs side by side together, did.
struct JobsOutcome {
    RunReport report;             // every run's pages and failures; the batch's ending
    std::optional<int> signal;    // the signal that ended the command line at once
    std::exception_ptr error;     // the first error outside the runs' guards
};

// Converts the documents, in their order, with up to `jobs` runs side by side (the report
// lists their failures in that order, whichever run met them): each on
// a thread of its own (where its office's parent-death signal belongs), with its own
// office, page holders and clipboard, taking the next document from one shared queue.
// They share the console, the signals and the pages written, so that a page name
// another run wrote fails here as it would in one run.
JobsOutcome ConvertSideBySide(const std::vector<std::string>& documents, unsigned jobs, OutputFormat format,
                              const ConversionSettings& settings, const RegionalSettings& regional,
                              const OfficeOptions& office, CliConsole& console);

// The processors this process may run on.
unsigned AvailableProcessors();

} // namespace paginox
