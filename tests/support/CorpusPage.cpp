/*
 * Renders corpus document pages as the application composes them. Each document is turned into PDF
 * by an external office process once per name and cached. A page is then drawn at one pixel a
 * point into a 24-bit bitmap and placed inside a 72-pixel margin. All conversions share one
 * scratch folder that holds both the PDFs and the office profile.
 */
#include "support/CorpusPage.h"

#include "graphics/PdfDocument.h"
#include "platform/files/TemporaryFolder.h"
#include "support/Corpus.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>

namespace paginox::test {

namespace {

namespace fs = std::filesystem;

// Each embedded quote becomes '\'' (close, escaped quote, reopen), so a'b becomes 'a'\''b'.
std::string Quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::shared_ptr<const PdfDocument> ConvertToPdf(const std::string& document)
{
    // Static, so the profile and PDFs persist across calls for the life of the process.
    static const TemporaryFolder scratch("paginox-corpus-");
    const fs::path source = CorpusFile(document);
    const fs::path pdf = scratch.Entry(fs::path(document).replace_extension(".pdf").string());
    const std::string command = PAGINOX_OFFICE_PROGRAM_DIR "/soffice.bin -env:UserInstallation=file://" +
                                scratch.Entry("profile") +
                                " --headless --invisible --nologo --nodefault --norestore --nolockcheck"
                                " --convert-to pdf --outdir " +
                                Quoted(scratch.Path()) + " " + Quoted(source.string()) + " >/dev/null 2>&1";
    // A first start with a fresh profile may end early (status 81): start again.
    for (int attempt = 0; attempt < 3 && !fs::exists(pdf); ++attempt)
        (void)std::system(command.c_str());
    // Success is decided by whether the PDF exists, not by the exit status of the command.
    std::ifstream in(pdf, std::ios::binary);
    if (!in)
        throw std::runtime_error("LibreOffice made no PDF of " + document);
    return PdfDocument::Load(std::vector<char>(std::istreambuf_iterator<char>(in), {}));
}

} // namespace

TBitmap ComposedCorpusPage(const std::string& document, int pageIndex)
{
    // operator[] inserts an empty pointer for a new name, which triggers the single conversion for
    // that document.
    static std::map<std::string, std::shared_ptr<const PdfDocument>> documents;
    auto& pdf = documents[document];
    if (!pdf)
        pdf = ConvertToPdf(document);

    constexpr int Margin = 72;
    const PageSize size = pdf->SizeOfPage(pageIndex);
    // The page size in points is rounded to whole pixels, one pixel per point.
    const int width = static_cast<int>(std::lround(size.width));
    const int height = static_cast<int>(std::lround(size.height));
    TBitmap scaled(PixelFormat::Bits24);
    scaled.SetSize(width, height);
    pdf->DrawPage(pageIndex, scaled, width, height);

    TBitmap composed;
    // A 612 x 792 point page gives 612 + 144 by 792 + 144, that is 756 x 936.
    composed.SetSize(width + 2 * Margin, height + 2 * Margin);
    composed.Draw(Margin, Margin, scaled);
    return composed;
}

} // namespace paginox::test
