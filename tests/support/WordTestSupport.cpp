/*
 * Helpers for tests that drive a real Word through automation and watch its process through
 * Linux's /proc. WordUnderTest opens documents, selects a page and draws the copied picture. The
 * free functions check, stop and inspect processes, and count dark pixels in a drawn result.
 */
#include "support/WordTestSupport.h"

#include "graphics/ClipboardPictures.h"
#include "office/WordApplication.h"
#include "platform/automation/WordInterface.h"
#include "platform/clipboard/Clipboard.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace paginox::test {

// The session is built first, since the header declares it before app, and the application is then
// created over it.
WordUnderTest::WordUnderTest(OfficeOptions options)
    : session(std::make_shared<OfficeSession>(std::move(options))), app(CreateWordApplication(session))
{
}

OleObject WordUnderTest::Open(const std::string& path) const
{
    Variant file(path);
    return OleObject(app.GetObject("Documents").Call("Open", {Variant::ByRef(file)}));
}

int WordUnderTest::PageCount() const
{
    return app.GetObject("Application").GetObject("Selection").GetProperty("Information", {wdNumberOfPagesInDocument}).AsInteger();
}

// For page 3 of 3, goto gives a range at the page's start and GoToNext stays there, so the range's
// end falls back to the document's end.
void WordUnderTest::SelectPage(const OleObject& document, int page) const
{
    Variant number(page);
    const OleObject r1(document.Call("goto", {1, 1, Variant::ByRef(number)}));
    const OleObject r2(r1.Call("GoToNext", {1}));
    if (r2.Get("Start").AsInteger() == r1.Get("Start").AsInteger())
        r2.Put("Start", document.GetObject("Range").Get("End"));
    OleObject(document.Call("Range", {r1.Get("Start"), r2.Get("Start")})).Call("Select");
}

// A missing metafile fails the test but still returns a bitmap of the requested size, left
// undrawn.
TBitmap WordUnderTest::CopySelectionAndDraw(int width, int height) const
{
    app.GetObject("Application").GetObject("Selection").GetObject("Range").Call("CopyAsPicture");
    TClipboard clipboard;
    const auto data = std::dynamic_pointer_cast<const MetafileClipData>(clipboard.GetData(ClipboardFormat::EnhMetafile));
    EXPECT_NE(data, nullptr);
    TBitmap bitmap(PixelFormat::Bits24);
    bitmap.SetSize(width, height);
    if (data)
        data->metafile.StretchDraw(bitmap, width, height);
    return bitmap;
}

// The state letter sits two characters after the last ')', as in "42 (a b) S ...". An unreadable
// or too-short line gives '?'.
char ProcessState(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto nameEnd = line.rfind(')'); // the name may hold spaces
    return nameEnd == std::string::npos || nameEnd + 2 >= line.size() ? '?' : line[nameEnd + 2];
}

bool ProcessExists(pid_t pid)
{
    // kill with signal 0 only probes. A pid of 0 or below would address process groups, so those
    // are refused.
    if (pid <= 0 || kill(pid, 0) != 0)
        return false;
    // A zombie waiting for its reaper has ended all the same.
    return ProcessState(pid) != 'Z';
}

bool StopProcess(pid_t pid)
{
    if (kill(pid, SIGSTOP) != 0)
        return false;
    // Every thread must report 'T' or 't'; an error while listing the threads counts as not
    // stopped.
    const auto allStopped = [pid] {
        std::error_code error;
        for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error))
            if (const char state = ProcessState(std::stoi(task.path().filename().string())); state != 'T' && state != 't')
                return false;
        return !error;
    };
    // Checks up to 500 times, 10 ms apart, for about five seconds in all.
    for (int tries = 0; tries < 500; ++tries) {
        if (allStopped())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool FolderExists(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

int DarkPixels(const TBitmap& bitmap)
{
    return DarkPixels(bitmap, 0, 0, bitmap.Width(), bitmap.Height());
}

int DarkPixels(const TBitmap& bitmap, int left, int top, int right, int bottom)
{
    int dark = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const Rgb pixel = bitmap.Pixel(x, y);
            // Dark means a channel sum below 384: (128, 128, 127) counts, while mid grey (128,
            // 128, 128) does not.
            if (pixel.red + pixel.green + pixel.blue < 3 * 128)
                ++dark;
        }
    return dark;
}

} // namespace paginox::test
