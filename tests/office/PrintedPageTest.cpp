// Pages as their author saw them: Word's fonts, no note icons, Word's lengths. The
// documents are written here in Word's own format, so each one holds exactly what a test
// needs.
#include "PrintComparison.h"
#include "support/WordDocx.h"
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

// A .docx on Letter paper with 1-inch margins unless told otherwise; `body` its paragraphs.
struct TestDocument {
    std::string pageSetup = "<w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" "
                            "w:bottom=\"1440\" w:left=\"1440\" w:header=\"0\" w:footer=\"0\" w:gutter=\"0\"/>";
    std::string body;
    DocxParts parts; // anything else it holds

    void Write(const std::string& path) const
    {
        DocxParts all = parts;
        all.section = pageSetup;
        all.body = body;
        std::ofstream(path, std::ios::binary) << DocxBytes(all);
    }
};

std::string Utf8(const std::u32string& text)
{
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// A run of text in a font at 11 pt, for every script.
std::string TextRun(const std::string& font, const std::u32string& text)
{
    return "<w:r><w:rPr><w:rFonts w:ascii=\"" + font + "\" w:hAnsi=\"" + font + "\" w:eastAsia=\"" + font +
           "\" w:cs=\"" + font + "\"/><w:sz w:val=\"22\"/><w:szCs w:val=\"22\"/></w:rPr><w:t xml:space=\"preserve\">" +
           Utf8(text) + "</w:t></w:r>";
}

// A paragraph without spacing around it, on a new page when told.
std::string Paragraph(const std::string& runs, bool newPage = false)
{
    return std::string("<w:p><w:pPr>") + (newPage ? "<w:pageBreakBefore/>" : "") +
           "<w:spacing w:before=\"0\" w:after=\"0\"/></w:pPr>" + runs + "</w:p>";
}

class PrintedPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { FWord = std::make_unique<WordUnderTest>(); }
    static void TearDownTestSuite() { FWord.reset(); }

    // Opens the document as a run does and selects its page.
    void OpenAtPage(const TestDocument& document, const std::string& name, int page)
    {
        const std::string path = FFolder.Entry(name);
        document.Write(path);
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
    TestDocument document;
    for (size_t i = 0; i < cases.size(); ++i)
        document.body += Paragraph(TextRun(cases[i].wordFont, cases[i].sample), i > 0);
    OpenAtPage(document, "fonts.docx", 1);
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
    TestDocument document;
    for (int i = 0; i < 120; ++i)
        document.body += Paragraph(
            TextRun("Calibri", U"The quick brown fox jumps over the lazy dog and then keeps on running all the way home again"));
    OpenAtPage(document, "calibri.docx", 1);
    EXPECT_EQ(FWord->PageCount(), 3);
}

// One line of text with a comment anchored inside "paragraph", or the same line without it.
TestDocument CommentedLine(bool withComment)
{
    const std::string font = "Times New Roman";
    TestDocument document;
    document.body = Paragraph(TextRun(font, U"A comment is anchored in the middle of this para") +
                              (withComment ? "<w:r><w:commentReference w:id=\"0\"/></w:r>" : "") +
                              TextRun(font, U"graph and of the page."));
    if (withComment) {
        document.parts.relationships = Relationship("rIdC", RelationshipType("comments"), "comments.xml");
        document.parts.contentTypes = "<Override PartName=\"/word/comments.xml\" ContentType=\"application/"
                                      "vnd.openxmlformats-officedocument.wordprocessingml.comments+xml\"/>";
        document.parts.parts.emplace_back(
            "word/comments.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:comments "
            "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:comment w:id=\"0\" "
            "w:author=\"Author\" w:initials=\"AU\"><w:p><w:r><w:t>A remark</w:t></w:r></w:p></w:comment>"
            "</w:comments>");
    }
    return document;
}

TEST_F(PrintedPage, ACommentLeavesNoMarkOnThePage)
{
    // The same text with and without a comment: the page must be the same, the word whole,
    // and the office's PDF free of annotations.
    const TestDocument plain = CommentedLine(false), commented = CommentedLine(true);

    OpenAtPage(plain, "plain.docx", 1);
    const TBitmap expected = Picture();
    OpenAtPage(commented, "commented.docx", 1);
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
    TestDocument document;
    document.pageSetup = "<w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"750\" w:right=\"1470\" "
                         "w:bottom=\"1134\" w:left=\"810\" w:header=\"0\" w:footer=\"0\" w:gutter=\"0\"/>";
    document.body = Paragraph(TextRun("Times New Roman", U"Margins"));
    OpenAtPage(document, "margins.docx", 1);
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
    CommentedLine(true).Write(FFolder.Entry("commented.docx"));
    for (const std::string& path : {CorpusFile("60316.dotx"), CorpusFile("Headers.docx"),
                                    CorpusFile("FloatingPictures.doc"), FFolder.Entry("commented.docx")}) {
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
