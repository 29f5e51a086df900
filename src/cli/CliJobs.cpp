#include "cli/CliJobs.h"

#include "cli/CliView.h"
#include "conversion/Converter.h"
#include "conversion/DocumentQueue.h"
#include "conversion/FixedInputs.h"
#include "conversion/WrittenPages.h"
#include "office/WordApplication.h"
#include "platform/automation/ServerRegistry.h"

#include <algorithm>
#include <map>
#include <thread>

#include <sched.h>

namespace paginox {

namespace {

void RunJob(DocumentQueue& queue, WrittenPages& written, OutputFormat format, const ConversionSettings& settings,
            const RegionalSettings& regional, OfficeOptions office, CliConsole& console, JobsOutcome& result)
{
    CliView view(console);
    office.whileCallWaits = [&view](const OfficeWait& wait) { view.ListenToSignals(wait.officeStopped); };
    ServerRegistry servers;
    RegisterWordApplication(servers, office);
    PageHolders holders;
    const RowList noRows;
    Converter converter(view, noRows, settings, regional, holders, servers);
    // A batch tool reports a document it cannot open and goes on with the next.
    converter.SetOpenFailureEndsRun(false);
    converter.ShareBatch(queue, written);
    view.SetConverter(&converter);
    try {
        converter.ConvertDocuments(format);
    } catch (const Interrupted& interruption) {
        // The office is ended and its files are gone; the written pages stay.
        result.signal = interruption.signal;
    } catch (...) {
        result.error = std::current_exception();
    }
    result.report = converter.LastReport();
}

// One ending for the batch: the worst that a run met, a run that could not start its
// office counting as a failure while the others converted the documents.
RunReport::Ending MergedEnding(const std::vector<JobsOutcome>& results)
{
    const auto any = [&](RunReport::Ending ending) {
        return std::any_of(results.begin(), results.end(), [&](const auto& r) { return r.report.ending == ending; });
    };
    for (const auto ending : {RunReport::Ending::Error, RunReport::Ending::Stopped, RunReport::Ending::Completed,
                              RunReport::Ending::OpenFailed})
        if (any(ending))
            return ending;
    return results.front().report.ending;
}

// The report lists failures in the order the documents were given, whichever job took
// them; one without a document (an office that did not start) comes first.
void InInputOrder(std::vector<RunReport::Failure>& failures, const std::vector<std::string>& documents)
{
    std::map<std::string, size_t> position;
    for (size_t i = 0; i < documents.size(); ++i)
        position.emplace(documents[i], i + 1);
    const auto rank = [&](const RunReport::Failure& failure) {
        const auto it = position.find(failure.document);
        return it == position.end() ? 0 : it->second;
    };
    std::stable_sort(failures.begin(), failures.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

} // namespace

unsigned AvailableProcessors()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
}

JobsOutcome ConvertSideBySide(const std::vector<std::string>& documents, unsigned jobs, OutputFormat format,
                              const ConversionSettings& settings, const RegionalSettings& regional,
                              const OfficeOptions& office, CliConsole& console)
{
    DocumentQueue queue(documents);
    WrittenPages written;
    jobs = std::clamp<unsigned>(jobs, 1, static_cast<unsigned>(std::max<size_t>(documents.size(), 1)));
    std::vector<JobsOutcome> results(jobs);
    if (jobs == 1) {
        // No thread of its own: one run behaves as it always has.
        RunJob(queue, written, format, settings, regional, office, console, results[0]);
    } else {
        std::vector<std::jthread> threads;
        for (JobsOutcome& result : results)
            threads.emplace_back([&, &result = result] {
                RunJob(queue, written, format, settings, regional, office, console, result);
            });
    }

    JobsOutcome outcome;
    for (JobsOutcome& result : results) {
        auto& merged = outcome.report;
        merged.writtenFiles.insert(merged.writtenFiles.end(), result.report.writtenFiles.begin(),
                                   result.report.writtenFiles.end());
        merged.failures.insert(merged.failures.end(), result.report.failures.begin(), result.report.failures.end());
        if (!outcome.signal)
            outcome.signal = result.signal;
        if (!outcome.error)
            outcome.error = result.error;
    }
    InInputOrder(outcome.report.failures, documents);
    outcome.report.ending = MergedEnding(results);
    // No run could start its office: one failure, as one run reports it.
    if (outcome.report.ending == RunReport::Ending::ConnectFailed && outcome.report.failures.size() > 1)
        outcome.report.failures.resize(1);
    return outcome;
}

} // namespace paginox
