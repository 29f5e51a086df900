// Pages as their author saw them: Word's fonts, no note icons, Word's lengths. The
// documents are written here as RTF, which Word and the office both read, so each one
// holds exactly what a test needs.
#include "PrintComparison.h"
#include "support/WordTestSupport.h"

#include "graphics/ClipboardPictures.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/files/TemporaryFolder.h"

#include <poppler-document.h>
#include <poppler-page.h>

#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace paginox::test {
namespace {

// An RTF document on Letter paper with 1-inch margins unless told otherwise; `fonts` is its
// font table (\f0, \f1 ...), `body` its paragraphs.
struct RtfDocument {
    std::vector<std::string> fonts{"Times New Roman"};
    std::string pageSetup = "\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt1440\\margb1440";
    std::string body;

    void Write(const std::string& path) const
    {
        std::ofstream out(path, std::ios::binary);
        out << "{\\rtf1\\ansi\\deff0{\\fonttbl";
        for (size_t i = 0; i < fonts.size(); ++i)
            out << "{\\f" << i << "\\fnil " << fonts[i] << ";}";
        out << "}\n" << pageSetup << "\n" << body << "}\n";
    }
};

// A paragraph in font n at 11 pt; text outside ASCII goes as \u escapes.
std::string Paragraph(int font, const std::u32string& text)
{
    std::string out = "\\pard\\plain\\f" + std::to_string(font) + "\\af" + std::to_string(font) + "\\fs22 ";
    for (const char32_t c : text)
        out += c < 0x80 ? std::string(1, static_cast<char>(c))
                        : "\\u" + std::to_string(c < 0x8000 ? static_cast<int>(c) : static_cast<int>(c) - 0x10000) + "?";
    return out + "\\par\n";
}

class PrintedPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { FWord = std::make_unique<WordUnderTest>(); }
    static void TearDownTestSuite() { FWord.reset(); }

    // Opens the document as a run does and selects its page.
    void OpenAtPage(const RtfDocument& rtf, const std::string& name, int page)
    {
        const std::string path = FFolder.Entry(name);
        rtf.Write(path);
        FWord->SelectPage(FWord->Open(path), page);
    }
    OleObject PageSetup() const { return FWord->app.GetObject("ActiveDocument").GetObject("PageSetup"); }
    TBitmap Picture() const { return FWord->CopySelectionAndDraw(612, 792); }
    // The office's PDF behind the pictures of the document open last.
    std::shared_ptr<const PdfDocument> Pdf() const
    {
        FWord->CopySelectionAndDraw(1, 1);
        TClipboard clipboard;
        return std::dynamic_pointer_cast<const MetafileClipData>(clipboard.GetData(ClipboardFormat::EnhMetafile))
            ->metafile.Document();
    }

    static std::unique_ptr<WordUnderTest> FWord;
    TemporaryFolder FFolder;
};
std::unique_ptr<WordUnderTest> PrintedPage::FWord;

// The font each page's text is drawn in, without the subset tag ("ABCDEF+").
std::vector<std::string> FontOfEachPage(const PdfDocument& pdf)
{
    std::unique_ptr<poppler::document> document(
        poppler::document::load_from_raw_data(pdf.Bytes().data(), static_cast<int>(pdf.Bytes().size())));
    std::vector<std::string> fonts;
    for (int i = 0; i < document->pages(); ++i) {
        std::unique_ptr<poppler::page> page(document->create_page(i));
        std::set<std::string> names;
        for (const poppler::text_box& box : page->text_list(poppler::page::text_list_include_font)) {
            const std::string name = box.get_font_name();
            names.insert(name.size() > 7 && name[6] == '+' ? name.substr(7) : name);
        }
        std::string joined;
        for (const std::string& name : names)
            joined += (joined.empty() ? "" : ", ") + name;
        fonts.push_back(joined);
    }
    return fonts;
}

TEST_F(PrintedPage, WordsFontsAreDrawnInTheirMetricCompatibleFamilies)
{
    struct Case {
        const char* wordFont;
        std::u32string sample;
        const char* drawnIn;
    };
    const std::vector<Case> cases = {
        {"Calibri", U"Calibri sample", "Carlito"},
        {"Cambria", U"Cambria sample", "Caladea-Regular"},
        {"Times New Roman", U"Times sample", "LiberationSerif"},
        {"Arial", U"Arial sample", "LiberationSans"},
        {"Courier New", U"Courier sample", "LiberationMono"},
        // Japanese, Simplified and Traditional Chinese, Korean in Word's own CJK faces.
        {"MS Mincho", U"日本語の文章です", "WenQuanYiMicroHei"},
        {"SimSun", U"简体中文的句子", "WenQuanYiMicroHei"},
        {"PMingLiU", U"繁體中文的句子", "WenQuanYiMicroHei"},
        {"Malgun Gothic", U"한국어 문장입니다", "WenQuanYiMicroHei"},
    };
    RtfDocument rtf;
    rtf.fonts.clear();
    for (size_t i = 0; i < cases.size(); ++i) {
        rtf.fonts.push_back(cases[i].wordFont);
        rtf.body += (i ? "\\page\n" : "") + Paragraph(static_cast<int>(i), cases[i].sample);
    }
    OpenAtPage(rtf, "fonts.doc", 1);
    const std::vector<std::string> fonts = FontOfEachPage(*Pdf());
    ASSERT_EQ(fonts.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(fonts[i], cases[i].drawnIn) << cases[i].wordFont;
}

TEST_F(PrintedPage, CalibriTextLaysOutOnThePagesCalibrisMetricsGive)
{
    // Calibri's advance widths (units of 2048 per em) make this line 79554 units, 427.3 pt at
    // 11 pt: one line within Letter's 468 pt between 1-inch margins (a wider fallback face
    // wraps it). Its line height, ascent 1536 + descent 512 + gap 452 = 2500 units, is
    // 13.43 pt, so 648 pt of page body hold 48 lines, and 120 one-line paragraphs fill
    // 48 + 48 + 24 lines: 3 pages.
    RtfDocument rtf;
    rtf.fonts = {"Calibri"};
    for (int i = 0; i < 120; ++i)
        rtf.body += Paragraph(0, U"The quick brown fox jumps over the lazy dog and then keeps on running all the way home again");
    OpenAtPage(rtf, "calibri.doc", 1);
    EXPECT_EQ(FWord->PageCount(), 3);
}

// One line of text with a comment anchored inside "paragraph", or the same line without it.
RtfDocument CommentedLine(bool withComment)
{
    const std::string comment =
        "{\\*\\atnid AU}{\\*\\atnauthor Author}\\chatn{\\*\\annotation{\\*\\atndate 0}\\pard\\plain A remark\\par}";
    RtfDocument rtf;
    rtf.body = "\\pard\\plain\\fs22 A comment is anchored in the middle of this para" +
               (withComment ? comment : std::string()) + "graph and of the page.\\par\n";
    return rtf;
}

TEST_F(PrintedPage, ACommentLeavesNoMarkOnThePage)
{
    // The same text with and without a comment: the page must be the same, the word whole,
    // and the office's PDF free of annotations.
    const RtfDocument plain = CommentedLine(false), commented = CommentedLine(true);

    OpenAtPage(plain, "plain.doc", 1);
    const TBitmap expected = Picture();
    OpenAtPage(commented, "commented.doc", 1);
    const TBitmap actual = Picture();
    const std::shared_ptr<const PdfDocument> pdf = Pdf();

    // The comment's anchor splits the line's text, which may move the glyphs after it by a
    // fraction of a pixel, so the line holds the same ink rather than the same pixels; an
    // icon covers words and reaches above and below the line.
    int top = expected.Height(), bottom = 0;
    for (int y = 0; y < expected.Height(); ++y)
        if (DarkPixels(expected, 0, y, expected.Width(), y + 1) > 0) {
            top = std::min(top, y);
            bottom = y + 1;
        }
    ASSERT_LT(top, bottom);
    const int ink = DarkPixels(expected, 0, top, expected.Width(), bottom);
    EXPECT_GT(ink, 500);
    EXPECT_NEAR(DarkPixels(actual, 0, top, actual.Width(), bottom), ink, ink / 50);
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; (y < top - 1 || y > bottom) && x < expected.Width(); ++x)
            ASSERT_EQ(actual.Pixel(x, y), expected.Pixel(x, y)) << x << ", " << y;
    EXPECT_EQ(std::string(pdf->Bytes().begin(), pdf->Bytes().end()).find("/Annot"), std::string::npos);
}

TEST_F(PrintedPage, LengthsAreWordsTwips)
{
    // 810 twips is 40.5 pt exactly, which Word rounds to 40; the office's 1429 hundredths of
    // a millimetre alone would give 40.507 and round to 41.
    RtfDocument rtf;
    rtf.pageSetup = "\\paperw11906\\paperh16838\\margl810\\margr1470\\margt750\\margb1134";
    rtf.body = Paragraph(0, U"Margins");
    OpenAtPage(rtf, "margins.doc", 1);
    const OleObject setup = PageSetup();
    EXPECT_EQ(setup.Get("LeftMargin").AsDouble(), 40.5);
    EXPECT_EQ(setup.Get("RightMargin").AsDouble(), 73.5);
    EXPECT_EQ(setup.Get("TopMargin").AsDouble(), 37.5);
    EXPECT_EQ(setup.Get("BottomMargin").AsDouble(), 56.7);
    EXPECT_EQ(setup.Get("PageWidth").AsDouble(), 595.3);
    EXPECT_EQ(setup.Get("PageHeight").AsDouble(), 841.9);
}

TEST_F(PrintedPage, PagesShowWhatTheOfficesPrintShows)
{
    // The office's own print of each page beside our picture, both drawn at 72 dpi: Word's
    // fonts (60316.dotx is set in Calibri), headers, floating pictures with comments, and a
    // comment anchored in a word, which a note icon would cover.
    CommentedLine(true).Write(FFolder.Entry("commented.doc"));
    for (const std::string& path : {CorpusFile("60316.dotx"), CorpusFile("Headers.docx"),
                                    CorpusFile("FloatingPictures.doc"), FFolder.Entry("commented.doc")}) {
        SCOPED_TRACE(path);
        const auto pages = CompareWithPrint(FWord->session, path, FFolder.Path());
        EXPECT_FALSE(pages.empty());
        for (const PrintedPageComparison& page : pages) {
            EXPECT_TRUE(page.sameSize) << "page " << page.page;
            EXPECT_LE(page.difference, PrintMatchLimit) << "page " << page.page;
        }
    }
}

} // namespace
} // namespace paginox::test
