// The list's commands on a folder of many documents: scanning, adding, sorting by each
// column, removing half the rows, and the copy a run takes. Medians of wall time.
#include "doclist/DocumentListView.h"
#include "doclist/FolderScan.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/regional/RegionalSettings.h"
#include "support/DialogRecorder.h"
#include "support/ShellRecorder.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace paginox;
using paginox::test::DialogRecorder;
using paginox::test::ShellRecorder;

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Takes the upper of the two middle values for an even count: {1, 2, 3, 4} gives 3.
    return values[values.size() / 2];
}

// Runs prepare untimed, then step timed, repetitions times.
void Measure(const char* name, int repetitions, const std::function<void()>& prepare,
             const std::function<void()>& step)
{
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        prepare();
        const auto start = Clock::now();
        step();
        // Each step's time is kept in milliseconds.
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::printf("%-28s %9.2f ms\n", name, Median(times));
}

// A folder of that many documents of assorted sizes and one other file.
void FillFolder(const TemporaryFolder& folder, int files)
{
    for (int i = 0; i < files; ++i) {
        // Names are numbered out of creation order, and every third file, i divisible by 3, gets
        // the upper-case .DOC ending; contents run from 0 to 4999 bytes.
        const std::string name = folder.Entry("Document " + std::to_string(i * 7919 % files) + (i % 3 ? ".docx" : ".DOC"));
        std::ofstream(name) << std::string(static_cast<size_t>(i % 5000), 'x');
    }
    std::ofstream(folder.Entry("notes.txt")) << "not a document";
}

} // namespace

int main(int argc, char** argv)
{
    const int rows = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int repetitions = argc > 2 ? std::atoi(argv[2]) : 5;
    // Without a platform chosen by the caller, Qt uses offscreen so no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program name; the row count and repetitions are not passed to it.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    const TemporaryFolder folder("paginox-bench-");
    FillFolder(folder, rows);
    DialogRecorder dialogs;
    ShellRecorder shell;
    const ProcessRegionalSettings regional;
    DocumentListView list(dialogs, shell, regional);
    std::printf("%d rows, median of %d\n", rows, repetitions);

    std::vector<DocumentEntry> entries;
    // The scanned entries are kept for the removal step, which refills the list from them.
    Measure("scan folder", repetitions, [] {}, [&] { entries = ScanFolder(folder.Path(), regional); });
    // The list is emptied and the folder queued on the shell recorder before each timed AddFolder.
    Measure("add folder", repetitions, [&] { list.RemoveAll(); shell.QueueFolder(folder.Path()); },
            [&] { list.AddFolder(); });
    for (int column = 0; column < 5; ++column) {
        const std::string name = "sort by column " + std::to_string(column);
        // An untimed click on the next column, with column 4 wrapping to 0, puts the list in the
        // same state before each timed click.
        Measure(name.c_str(), repetitions, [&] { list.ListView1ColumnClick((column + 1) % 5); },
                [&] { list.ListView1ColumnClick(column); });
    }
    Measure("remove every other row", repetitions,
            [&] {
                list.RemoveAll();
                for (const DocumentEntry& entry : entries)
                    list.AppendEntry(entry);
                // Selects positions 0, 2, 4 and so on: of 5000 rows, 2500.
                for (int position = 0; position < list.Count(); position += 2)
                    list.SetSelected(position, true);
            },
            [&] { list.RemoveSelected(); });
    // With no preparation, successive repetitions invert the marks back and forth.
    Measure("invert check marks", repetitions, [] {}, [&] { list.InvertChecks(); });
    Measure("rows for a run", repetitions, [] {}, [&] { (void)list.Rows(); });
    return 0;
}
