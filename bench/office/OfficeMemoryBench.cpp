// The office's resident memory over a long batch: a conversion run over the documents
// given, repeated until the batch holds as many as asked, with the office's resident
// size read as each document starts and at its peak. It shows how the office
// grows from document to document and how a fresh office after every N documents
// bounds it. Usage: paginox_bench_office_memory [--documents N] [--renew N] DOCUMENT...
#include "conversion/Converter.h"
#include "conversion/ConversionSettings.h"
#include "conversion/FixedInputs.h"
#include "office/OfficeSession.h"
#include "office/ProcessSample.h"
#include "office/WordApplication.h"
#include "platform/automation/ServerRegistry.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/paths/Paths.h"
#include "platform/regional/RegionalSettings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace paginox;

namespace {

// The resident size of a process in MiB, 0 when it is gone.
double ResidentMiB(pid_t pid)
{
    const std::optional<ProcessSample> sample = SampleProcess(pid);
    return sample ? static_cast<double>(sample->residentBytes) / (1 << 20) : 0;
}

// Reads the office's size at every pump and as each document starts.
class MemoryView final : public RunView {
public:
    explicit MemoryView(const std::shared_ptr<OfficeSession>& session) : FSession(session) {}

    void RepaintWindow() override {}
    void ProcessMessages() override
    {
        if (FSession)
            FPeak = std::max(FPeak, ResidentMiB(FSession->ProcessId()));
    }
    void SetStatus(const std::string&) override {}
    void ShowProgress(bool) override {}
    void SetProgress(int, int) override {}
    void ShowMessage(const std::string&, const std::string&) override {}
    void OpenFolder(const std::string&) override {}
    void DocumentStarted(const std::string& document, int pages) override
    {
        const double now = ResidentMiB(FSession->ProcessId());
        FPeak = std::max(FPeak, now);
        std::printf("%4d  %-28s %5d pages  office %7.1f MiB (pid %d), peak so far %7.1f MiB\n", ++FDocuments,
                    ExtractFileName(document).c_str(), pages, now, static_cast<int>(FSession->ProcessId()), FPeak);
        std::fflush(stdout);
    }
    void DocumentFailed(const RunReport::Failure& failure) override
    {
        std::fprintf(stderr, "%s\n", DescribeFailure(failure).c_str());
    }

private:
    const std::shared_ptr<OfficeSession>& FSession;
    int FDocuments = 0;
    double FPeak = 0;
};

// A folder of its own for each document, so that a document given again is written again.
class FolderPerDocument final : public ConversionSettings {
public:
    explicit FolderPerDocument(std::string base) : FBase(std::move(base)) {}
    std::string ScaleText() const override { return "30"; }
    std::string OutputFolder() const override { return FBase + "/" + std::to_string(++FDocuments); }

private:
    std::string FBase;
    mutable int FDocuments = 0;
};

} // namespace

int main(int argc, char** argv)
{
    int documents = 100;
    OfficeOptions options;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--documents") == 0 && i + 1 < argc)
            documents = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--renew") == 0 && i + 1 < argc)
            options.documentsPerOffice = static_cast<unsigned>(std::atoi(argv[++i]));
        else
            files.emplace_back(argv[i]);
    }
    if (files.empty() || documents < 1) {
        std::fprintf(stderr, "Usage: paginox_bench_office_memory [--documents N] [--renew N] DOCUMENT...\n");
        return 2;
    }

    std::shared_ptr<OfficeSession> session;
    ServerRegistry registry;
    registry.Register("Word.Application", [&] {
        session = std::make_shared<OfficeSession>(options);
        return CreateWordApplication(session);
    });
    RowList rows;
    for (int i = 0; i < documents; ++i)
        rows.FRows.push_back({true, files[static_cast<size_t>(i) % files.size()]});
    const TemporaryFolder output("paginox-memory-bench-");
    const FolderPerDocument settings(output.Path());
    const ProcessRegionalSettings regional;
    PageHolders holders;
    MemoryView view(session);
    Converter converter(view, rows, settings, regional, holders, registry);
    converter.SetOpenFailureEndsRun(false); // a broken document among them is passed over
    std::printf("%d documents, a fresh office after every %u (0: one office)\n", documents,
                options.documentsPerOffice);
    converter.ConvertDocuments(OutputFormat::Jpeg);
    std::printf("%zu pages written, %zu failures\n", converter.LastReport().writtenFiles.size(),
                converter.LastReport().failures.size());
    return 0;
}
