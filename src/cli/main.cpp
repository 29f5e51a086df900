/*
 * Runs the command-line converter. It parses the arguments, expands files, folders and an optional
 * list into absolute document paths, and keeps only those of the chosen shard. It then hands them
 * to ConvertSideBySide with one shared console. Bad arguments, missing inputs and unreadable lists
 * or folders surface as CliUsageError and exit with status 2. Afterwards, the outcome picks the
 * status: 128 plus the signal, 1 for an error or any failure, 0 when every page was written.
 */
#include "cli/CliJobs.h"
#include "cli/CliOptions.h"
#include "cli/CliView.h"
#include "cli/InputList.h"
#include "conversion/FixedInputs.h"
#include "doclist/FolderScan.h"
#include "platform/paths/DisplayText.h"
#include "platform/paths/Paths.h"
#include "platform/regional/RegionalSettings.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

using namespace paginox;

namespace {

// The inputs on the command line, then those of the list.
std::vector<std::string> InputsOf(const CliOptions& options)
{
    // Command-line inputs come first and list entries after, and the documents keep that order.
    std::vector<std::string> inputs = options.inputs;
    if (!options.filesFrom)
        return inputs;
    std::vector<std::string> listed;
    if (*options.filesFrom == "-") {
        listed = ReadInputList(std::cin, options.nulSeparated);
    } else {
        // Binary mode hands a NUL-separated list to ReadInputList byte for byte.
        std::ifstream list(*options.filesFrom, std::ios::binary);
        if (!list)
            throw CliUsageError("cannot read '" + *options.filesFrom + "': " + std::strerror(errno));
        listed = ReadInputList(list, options.nulSeparated);
    }
    inputs.insert(inputs.end(), listed.begin(), listed.end());
    return inputs;
}

// A document as the shards know it: its name as given, the same in every task that
// is given the same list, wherever the task runs.
struct Document {
    std::string given;
    std::string path; // absolute, for the office
};

// Files as given (made absolute for the office), folders as the documents inside them.
std::vector<Document> DocumentsOf(const std::vector<std::string>& inputs)
{
    std::vector<Document> documents;
    for (const std::string& input : inputs) {
        std::error_code error;
        // A failed conversion, a failed status or a missing path stops the whole command as a
        // usage error, before any document is converted.
        const std::filesystem::path path = std::filesystem::absolute(input, error);
        const auto status = std::filesystem::status(path, error);
        if (error || !std::filesystem::exists(status))
            throw CliUsageError("cannot find '" + input + "'");
        if (!std::filesystem::is_directory(status)) {
            documents.push_back({input, path.lexically_normal().string()});
            continue;
        }
        std::string unreadable;
        // Trailing slashes are dropped so that 'docs///' and 'docs' give the same given name,
        // 'docs/a.docx', and hence the same shard. The max keeps one character when the input is
        // all slashes.
        const std::string folder = input.substr(0, std::max<size_t>(input.find_last_not_of('/') + 1, 1));
        for (std::string& document : BatchDocuments(path.lexically_normal().string(), unreadable))
            documents.push_back({folder + "/" + ExtractFileName(document), std::move(document)});
        // Even when some of the folder's documents were found, an unreadable folder ends the
        // command with the message that BatchDocuments left.
        if (!unreadable.empty())
            throw CliUsageError(unreadable);
    }
    return documents;
}

// A terminal that can redraw a line in place gets one line of progress.
CliProgress ProgressFor(const CliOptions& options)
{
    if (options.quiet)
        return CliProgress::Quiet;
    const char* term = std::getenv("TERM");
    // Progress is drawn on one line only when standard error is a terminal and TERM is not 'dumb';
    // otherwise a line is written per page.
    const bool dumb = term && std::strcmp(term, "dumb") == 0;
    return isatty(STDERR_FILENO) && !dumb ? CliProgress::Terminal : CliProgress::Lines;
}

} // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    const ProcessRegionalSettings regional;
    const std::string separator = regional.Format().DecimalSeparator;

    CliOptions options;
    std::vector<std::string> documents;
    try {
        options = ParseCliOptions({argv + 1, argv + argc}, DefaultOutputFolder(), separator);
        if (options.help) {
            std::cout << CliUsage;
            return 0;
        }
        if (options.version) {
            std::cout << "paginox-convert " PAGINOX_VERSION "\n";
            return 0;
        }
        // The shard test hashes the name as given, not the absolute path, so the split does not
        // depend on the working folder.
        for (const Document& document : DocumentsOf(InputsOf(options)))
            if (!options.shard || InShard(document.given, *options.shard))
                documents.push_back(document.path);
    } catch (const CliUsageError& error) {
        std::cerr << "paginox-convert: " << DisplayText(error.what()) << "\n" << "Try 'paginox-convert --help'.\n";
        return 2;
    }
    if (documents.empty() && options.shard) {
        // Shards of a short list may be empty: a task with nothing to do has done it.
        if (!options.quiet)
            std::cerr << "paginox-convert: no documents in shard " << options.shard->index << "/"
                      << options.shard->count << "\n";
        return 0;
    }
    // Without a shard, finding nothing is a failure with status 1, not 2, because the arguments
    // were accepted.
    if (documents.empty()) {
        std::cerr << "paginox-convert: no documents found\n";
        return 1;
    }

    // Without --jobs, one run is started per processor this process may use.
    const unsigned jobs = options.jobs.value_or(AvailableProcessors());
    OfficeOptions office;
    // Without --timeout, the office keeps its own call ceiling. Below, the memory limit is split
    // among at most as many offices as there are documents, never under 1 GiB. An 8 GiB limit over
    // 4 jobs would give 2 GiB each, and 16 jobs over 3 documents divide by 3.
    if (options.timeout)
        office.callCeiling = *options.timeout;
    // The offices side by side share the memory that one would have had.
    office.memoryLimit = std::max<std::uint64_t>(office.memoryLimit / std::min<size_t>(jobs, documents.size()),
                                                 std::uint64_t(1) << 30);
    SettingsTexts settings;
    settings.FScale = options.scale;
    settings.FFolder = options.output;
    CliConsole console(std::cout, std::cerr, ProgressFor(options));
    CliView::InstallInterruptHandler();

    const JobsOutcome outcome =
        ConvertSideBySide(documents, jobs, options.format, settings, regional, office, console);
    // A second Ctrl+C or a SIGTERM returns 128 plus the signal: 130 for SIGINT, 143 for SIGTERM.
    if (outcome.signal) {
        console.ClearProgressLine();
        std::cerr << "Interrupted.\n";
        return 128 + *outcome.signal;
    }
    // An error outside every run's guards prints its message and returns before the report's
    // summary.
    if (outcome.error) {
        console.ClearProgressLine();
        try {
            std::rethrow_exception(outcome.error);
        } catch (const std::exception& error) {
            std::cerr << "paginox-convert: " << DisplayText(error.what()) << "\n";
        } catch (...) {
            std::cerr << "paginox-convert: an unknown error\n";
        }
        return 1;
    }

    const RunReport& report = outcome.report;
    console.RunFinished(report);
    if (!options.quiet) {
        std::cerr << report.writtenFiles.size() << (report.writtenFiles.size() == 1 ? " page" : " pages")
                  << " written to " << DisplayName(options.output);
        if (!report.failures.empty())
            std::cerr << "; " << report.failures.size() << (report.failures.size() == 1 ? " failure" : " failures");
        std::cerr << "\n";
    }
    // A stopped or failed ending, or any failed page, gives status 1 even when pages were written.
    const bool allWritten = report.ending == RunReport::Ending::Completed && report.failures.empty();
    return allWritten ? 0 : 1;
}
