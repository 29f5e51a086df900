// Times whole conversion runs inside the process against the floor of the same work:
// the office's layout, its PDF export, drawing each page and encoding it. Also reports
// the process's own peak resident memory (the office is another process).
// Usage: paginox_bench_convert [--format png|jpg|bmp]... DOCUMENT...
#include "conversion/Converter.h"
#include "conversion/FixedInputs.h"
#include "graphics/ClipboardPictures.h"
#include "graphics/TBitmap.h"
#include "office/WordApplication.h"
#include "platform/automation/OleObject.h"
#include "platform/automation/ServerRegistry.h"
#include "platform/automation/WordInterface.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/regional/RegionalSettings.h"

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace paginox;

namespace {

using Clock = std::chrono::steady_clock;

// Elapsed time on the steady clock as fractional seconds, so phases shorter than a second keep
// their fraction.
double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Counts the written pages and tells what failed; the run's texts and boxes are not shown.
class QuietView final : public RunView {
public:
    // The display and dialog callbacks are empty, so the timed run does no window, status or
    // progress work of its own.
    void RepaintWindow() override {}
    void ProcessMessages() override {}
    void SetStatus(const std::string&) override {}
    void ShowProgress(bool) override {}
    void SetProgress(int, int) override {}
    void ShowMessage(const std::string&, const std::string&) override {}
    void OpenFolder(const std::string&) override {}
    // Each written page adds one; main reads FPages after the run as the row's page count and
    // divides it by the run's time for pages/s.
    void PageWritten(const std::string&, int, const std::string&) override { ++FPages; }
    void DocumentFailed(const RunReport::Failure& failure) override
    {
        std::fprintf(stderr, "%s\n", DescribeFailure(failure).c_str());
    }
    // On this ending the last entry of failures is printed, so such a report is expected to carry
    // at least one failure.
    void RunFinished(const RunReport& report) override
    {
        // A document's failures came as they happened; an office that would not start comes here.
        if (report.ending == RunReport::Ending::ConnectFailed)
            std::fprintf(stderr, "%s\n", report.failures.back().reason.c_str());
    }

    int FPages = 0;
};

// Seconds per phase of one document; only the four phases summed by Total are compared with a run.
struct Floor {
    int pages = 0;
    double layout = 0, pdf = 0, draw = 0, encode = 0;
    double start = 0, quit = 0; // office start and end: part of a run, not of the floor
    // For example, layout 1.2 + pdf 0.8 + draw 2.0 + encode 0.5 gives a floor of 4.5 s; start and
    // quit stay out.
    double Total() const { return layout + pdf + draw + encode; }
};

int Rounded(const Variant& v)
{
    // nearbyint follows the current rounding mode, which by default rounds halves to even: 72.5
    // gives 72 and 73.5 gives 74.
    return static_cast<int>(std::nearbyint(v.AsDouble()));
}

// The unavoidable work of one document: layout and page count, the PDF export (the
// first copy), then every page drawn at 100 % with its margins and encoded.
Floor MeasureFloor(ServerRegistry& registry, const std::string& path, OutputFormat format, const std::string& folder)
{
    Floor floor;
    auto start = Clock::now();
    // Creating the office through the registry is timed alone as start, which is printed after the
    // row.
    const OleObject word(registry.Create(WordProgId));
    floor.start = SecondsSince(start);
    start = Clock::now();
    Variant file(path);
    word.GetObject("Documents").Call("Open", {Variant::ByRef(file)});
    // Opening and asking for the page count share one timed span, reported as layout.
    floor.pages = Rounded(word.GetObject("Selection").GetProperty("Information", {wdNumberOfPagesInDocument}));
    floor.layout = SecondsSince(start);

    start = Clock::now();
    const OleObject doc = word.GetObject("ActiveDocument");
    // Only the range from 0 to 1 is selected; copying it and reading the metafile back from the
    // clipboard are timed together as pdf.
    OleObject(doc.Call("Range", {0, 1})).Call("Select");
    word.GetObject("Selection").GetObject("Range").Call("CopyAsPicture");
    TClipboard clipboard;
    const auto data = std::dynamic_pointer_cast<const MetafileClipData>(clipboard.GetData(ClipboardFormat::EnhMetafile));
    floor.pdf = SecondsSince(start);
    const OleObject setup = doc.GetObject("PageSetup");
    // The margins and page size set the composed size: a 595 by 842 page with 72 on each side
    // gives a 739 by 986 bitmap.
    const int left = Rounded(setup.Get("LeftMargin")), right = Rounded(setup.Get("RightMargin"));
    const int top = Rounded(setup.Get("TopMargin")), bottom = Rounded(setup.Get("BottomMargin"));
    const int width = Rounded(setup.Get("PageWidth")), height = Rounded(setup.Get("PageHeight"));

    PageHolders holders;
    // Any format other than Jpeg or Png, which from main means Bmp, takes the bitmap holder.
    TGraphic& holder = format == OutputFormat::Jpeg ? static_cast<TGraphic&>(holders.FJpegImage)
                       : format == OutputFormat::Png ? static_cast<TGraphic&>(holders.FPngImage)
                                                     : static_cast<TGraphic&>(holders.FPageBitmap);
    // Pages are counted from 0 here; each page is drawn from the one metafile document taken
    // above.
    for (int page = 0; page < floor.pages; ++page) {
        start = Clock::now();
        TBitmap scaled(PixelFormat::Bits24);
        scaled.SetSize(width, height);
        data->metafile.Document()->DrawPage(page, scaled, width, height);
        TBitmap composed;
        composed.SetSize(width + left + right, height + top + bottom);
        // The page is placed at the left and top margins inside the larger bitmap, leaving the
        // margins around it.
        composed.Draw(left, top, scaled);
        holder.TakePage(composed);
        floor.draw += SecondsSince(start);
        start = Clock::now();
        // Every page writes the same floor file, with the extension's leading dot after "floor",
        // so each write replaces the previous one.
        holder.WriteImageFile(folder + "/floor" + ExtensionOf(format));
        floor.encode += SecondsSince(start);
    }
    start = Clock::now();
    // Quit is timed apart and shown after the row together with start.
    word.Call("Quit");
    floor.quit = SecondsSince(start);
    return floor;
}

double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes; it covers this
    // process only.
    return usage.ru_maxrss / 1024.0;
}

const char* FormatName(OutputFormat format)
{
    // Skips the first character of the extension, e.g. ".png" becomes "png".
    return ExtensionOf(format) + 1;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<OutputFormat> formats;
    std::vector<std::string> documents;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A trailing --format with no value is taken as a document; any name other than jpg or bmp
        // selects Png.
        if (arg == "--format" && i + 1 < argc) {
            const std::string name = argv[++i];
            formats.push_back(name == "jpg" ? OutputFormat::Jpeg : name == "bmp" ? OutputFormat::Bmp : OutputFormat::Png);
        } else {
            // Documents are made absolute against the current directory before any run.
            documents.push_back(std::filesystem::absolute(arg).string());
        }
    }
    if (documents.empty()) {
        std::fprintf(stderr, "usage: paginox_bench_convert [--format png|jpg|bmp]... DOCUMENT...\n");
        return 2;
    }
    // With no --format, every document is measured in png, jpg and bmp, in that order.
    if (formats.empty())
        formats = {OutputFormat::Png, OutputFormat::Jpeg, OutputFormat::Bmp};

    ServerRegistry registry;
    RegisterWordApplication(registry);
    const ProcessRegionalSettings regional;
    const TemporaryFolder output("paginox-bench-convert-");
    const std::filesystem::path folder = output.Entry("Output");
    std::printf("(office start and quit are part of a run, not of the floor; they follow each row)\n");
    std::printf("%-22s %-4s %6s %9s %9s %8s %8s %8s %8s %7s  start/quit\n", "document", "fmt", "pages", "run s", "pages/s",
                "floor s", "layout", "pdf", "draw+enc", "run/fl");
    for (const std::string& document : documents) {
        for (OutputFormat format : formats) {
            // The output folder is emptied before each document and format pair, so the floor and
            // the run that follows it share a fresh folder.
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            const Floor floor = MeasureFloor(registry, document, format, folder.string());

            QuietView view;
            RowList rows;
            // One checked row holding just this document.
            rows.FRows = {{true, document}};
            SettingsTexts settings;
            settings.FFolder = folder.string();
            PageHolders holders;
            // A new view, row list, settings, holders and converter for each row; only the
            // registry and regional settings are shared.
            Converter converter(view, rows, settings, regional, holders, registry);
            const auto start = Clock::now();
            converter.ConvertDocuments(format);
            const double run = SecondsSince(start);
            const int pages = view.FPages;
            // Names are cut to 22 characters to fit the column; run/fl is the run's time over the
            // floor's Total.
            std::printf("%-22s %-4s %6d %9.3f %9.1f %8.3f %8.3f %8.3f %8.3f %7.2f  %.3f/%.3f\n",
                        std::filesystem::path(document).filename().string().substr(0, 22).c_str(), FormatName(format),
                        pages, run, pages / run, floor.Total(), floor.layout, floor.pdf, floor.draw + floor.encode,
                        run / floor.Total(), floor.start, floor.quit);
        }
    }
    std::printf("peak resident memory of this process: %.1f MB\n", PeakResidentMegabytes());
    return 0;
}
