#include "cli/ProgressText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace paginox {

namespace {

std::string Fixed(double value, int decimals)
{
    // A full stop whatever the locale, like every other figure the command line prints.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
}

std::string RateText(double pagesPerSecond)
{
    if (pagesPerSecond >= 9.95)
        return Fixed(pagesPerSecond, 0) + " pages/s";
    if (pagesPerSecond >= 0.95)
        return Fixed(pagesPerSecond, 1) + " pages/s";
    // Slow pages read better as seconds each than as a tenth of a page.
    return Fixed(1 / pagesPerSecond, 0) + " s/page";
}

std::string DurationText(double seconds)
{
    const long total = std::lround(std::ceil(seconds));
    char text[32];
    if (total >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    return text;
}

} // namespace

std::string ProgressText(const ProgressFigures& figures, const std::string& document)
{
    std::string text = "page " + std::to_string(figures.page) + " of " + std::to_string(figures.pages);
    const double seconds = figures.elapsed.count();
    if (figures.pagesWritten > 0 && seconds > 0) {
        const double rate = figures.pagesWritten / seconds;
        // The page in progress is not done yet: it counts among those left.
        const int left = figures.pages - figures.page + 1;
        text += ", " + RateText(rate) + ", " + DurationText(left / rate) + " left";
    }
    return text + ": " + document;
}

} // namespace paginox

namespace paginox {

std::string ProgressText(const std::vector<DocumentProgress>& documents, int pagesWritten,
                         std::chrono::duration<double> elapsed)
{
    if (documents.size() == 1)
        return ProgressText({documents[0].page, documents[0].pages, pagesWritten, elapsed}, documents[0].document);
    std::string text;
    if (pagesWritten > 0 && elapsed.count() > 0)
        text = RateText(pagesWritten / elapsed.count());
    for (const DocumentProgress& progress : documents)
        text += (text.empty() ? "" : "; ") + std::string("page ") + std::to_string(progress.page) + " of " +
                std::to_string(progress.pages) + ": " + progress.document;
    return text;
}

} // namespace paginox
