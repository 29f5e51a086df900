#include "cli/CliOptions.h"
#include "cli/CliView.h"
#include "conversion/Converter.h"
#include "conversion/FixedInputs.h"
#include "doclist/FolderScan.h"
#include "office/WordApplication.h"
#include "platform/paths/DisplayText.h"
#include "platform/regional/RegionalSettings.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <unistd.h>

using namespace paginox;

namespace {

// Files as given (made absolute for the office), folders as the documents inside them.
std::vector<DocumentRow> RowsOf(const std::vector<std::string>& inputs)
{
    std::vector<DocumentRow> rows;
    for (const std::string& input : inputs) {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::absolute(input, error);
        const auto status = std::filesystem::status(path, error);
        if (error || !std::filesystem::exists(status))
            throw CliUsageError("cannot find '" + input + "'");
        if (!std::filesystem::is_directory(status)) {
            rows.push_back({true, path.lexically_normal().string()});
            continue;
        }
        std::string unreadable;
        for (std::string& document : BatchDocuments(path.lexically_normal().string(), unreadable))
            rows.push_back({true, std::move(document)});
        if (!unreadable.empty())
            throw CliUsageError(unreadable);
    }
    return rows;
}

// A terminal that can redraw a line in place gets one line of progress.
CliProgress ProgressFor(const CliOptions& options)
{
    if (options.quiet)
        return CliProgress::Quiet;
    const char* term = std::getenv("TERM");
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
    RowList rows;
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
        rows.FRows = RowsOf(options.inputs);
    } catch (const CliUsageError& error) {
        std::cerr << "paginox-convert: " << DisplayText(error.what()) << "\n" << "Try 'paginox-convert --help'.\n";
        return 2;
    }
    if (rows.FRows.empty()) {
        std::cerr << "paginox-convert: no documents found\n";
        return 1;
    }

    CliView view(std::cout, std::cerr, ProgressFor(options));
    OfficeOptions office;
    if (options.timeout)
        office.callCeiling = *options.timeout;
    office.whileCallWaits = [&view](const OfficeWait& wait) { view.ListenToSignals(wait.officeStopped); };
    RegisterWordApplication(ServerRegistry::Default(), office);
    SettingsTexts settings;
    settings.FScale = options.scale;
    settings.FFolder = options.output;
    PageHolders holders;
    Converter converter(view, rows, settings, regional, holders, ServerRegistry::Default());
    // A batch tool reports a document it cannot open and goes on with the next.
    converter.SetOpenFailureEndsRun(false);
    view.SetConverter(&converter);
    CliView::InstallInterruptHandler();

    try {
        converter.ConvertDocuments(options.format);
    } catch (const Interrupted& interruption) {
        // The office is ended and its files are gone; the written pages stay.
        std::cerr << "Interrupted.\n";
        return 128 + interruption.signal;
    } catch (const std::exception& error) {
        std::cerr << "paginox-convert: " << DisplayText(error.what()) << "\n";
        return 1;
    }

    const RunReport& report = converter.LastReport();
    if (!options.quiet) {
        std::cerr << report.writtenFiles.size() << (report.writtenFiles.size() == 1 ? " page" : " pages")
                  << " written to " << DisplayText(options.output);
        if (!report.failures.empty())
            std::cerr << "; " << report.failures.size() << (report.failures.size() == 1 ? " failure" : " failures");
        std::cerr << "\n";
    }
    const bool allWritten = report.ending == RunReport::Ending::Completed && report.failures.empty();
    return allWritten ? 0 : 1;
}
