// A document reaches nothing outside itself: no host is contacted and no local file is
// read, whatever kind of link it holds. The office runs with the network here, so what
// is shown is what its settings and our checks stop without the namespace.
#include "support/LoopbackListener.h"
#include "support/WordDocx.h"
#include "support/ZipWriter.h"
#include "support/WordTestSupport.h"

#include "office/DocumentLoader.h"
#include "office/OfficeDocument.h"
#include "office/FileUrl.h"
#include "office/UnoProperties.h"
#include "office/UnoText.h"
#include "platform/automation/EOleException.h"
#include "platform/files/TemporaryFolder.h"

#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/text/XTextDocument.hpp>

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace paginox::test {
namespace {

// The canary picture's colour: nothing else in these documents is magenta.
constexpr unsigned char CanaryRed = 255, CanaryGreen = 0, CanaryBlue = 255;
// Written into canary.txt and canary.docx, then searched for in the opened document's text, so
// finding it there means a linked file's content was read in.
constexpr const char* CanaryText = "CANARYTEXT";

// Records every opening or reading of the files in a folder.
class FolderWatch final {
public:
    // Non-blocking, so Events can drain what has queued and return instead of waiting.
    // Close-on-exec keeps the descriptor out of programs started by exec after the watch exists.
    explicit FolderWatch(const std::string& folder)
        : FFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // Only the folder itself is watched, not subfolders. IN_OPEN fires on a bare open of any
        // entry even if nothing is read, and IN_ACCESS on any read.
        inotify_add_watch(FFd, folder.c_str(), IN_OPEN | IN_ACCESS);
    }
    ~FolderWatch() { close(FFd); }
    // Copying is deleted because each copy would close the same descriptor in its destructor.
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Reads until read returns 0 or -1 (with IN_NONBLOCK an empty queue gives -1), then walks each
    // batch record by record. A record is a fixed inotify_event header plus len bytes of name, so
    // the next one starts sizeof(inotify_event) + len further on. An event on the folder itself
    // has len 0 and is listed as ".".
    std::vector<std::string> Events()
    {
        std::vector<std::string> names;
        // Aligned for inotify_event so the header at the start of each record can be read through
        // the reinterpret_cast below.
        alignas(inotify_event) char buffer[4096];
        ssize_t got;
        while ((got = read(FFd, buffer, sizeof buffer)) > 0)
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                names.push_back(event->len ? event->name : ".");
                at += sizeof(inotify_event) + event->len;
            }
        return names;
    }

private:
    int FFd;
};

// What a test document may link to: the listener's address and the canary files.
struct Targets {
    std::string http;   // "http://127.0.0.1:port/"
    std::string folder; // the canary folder, holding canary.png, canary.txt, canary.docx
    std::string FileUrl(const std::string& name) const { return "file://" + folder + "/" + name; }
    std::string Path(const std::string& name) const { return folder + "/" + name; }
};

std::string Paragraph(const std::string& runs)
{
    return "<w:p>" + runs + "</w:p>";
}

// An inline DrawingML picture 1828800 EMU square, which is 2 inches at 914400 EMU per inch.
// blipAttribute decides whether its data is embedded (r:embed) or linked (r:link) through a
// relationship id.
std::string Picture(const std::string& blipAttribute)
{
    return Paragraph(
        "<w:r><w:drawing><wp:inline><wp:extent cx=\"1828800\" cy=\"1828800\"/><wp:docPr id=\"1\" name=\"P\"/>"
        "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic>"
        "<pic:nvPicPr><pic:cNvPr id=\"1\" name=\"P\"/><pic:cNvPicPr/></pic:nvPicPr>"
        "<pic:blipFill><a:blip " + blipAttribute + "/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
        "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"1828800\" cy=\"1828800\"/></a:xfrm>"
        "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>"
        "</wp:inline></w:drawing></w:r>");
}

// A complex field in begin / instruction / separate / end runs. Its stored result is the literal
// word "result", so text from the target appears only if the office evaluates the instruction.
std::string Field(const std::string& instruction)
{
    return Paragraph("<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> " +
                     instruction +
                     " </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
                     "<w:r><w:t>result</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>");
}

std::string Text(const std::string& text)
{
    return Paragraph("<w:r><w:t>" + text + "</w:t></w:r>");
}

// One document of each kind of link, to the listener or to a canary file.
using Maker = std::function<std::string(const Targets&, bool toHost)>;

// A .docx of that body, with one relationship "rIdL" to the target.
std::string Linking(const std::string& body, const std::string& type, const std::string& target)
{
    DocxParts parts;
    parts.body = body;
    // Every body built through Linking refers to this one relationship by the id "rIdL".
    parts.relationships = Relationship("rIdL", RelationshipType(type), target);
    return DocxBytes(parts);
}

// r:link rather than r:embed, so the picture's data exists only at the target. toHost picks the
// listener's URL, otherwise the canary picture's file URL.
std::string LinkedPicture(const Targets& t, bool toHost)
{
    return Linking(Text("A linked picture.") + Picture("r:link=\"rIdL\""), "image",
                   toHost ? t.http + "linked.png" : t.FileUrl("canary.png"));
}

std::string VmlLinkedPicture(const Targets& t, bool toHost)
{
    return Linking(Text("A linked VML picture.") +
                       Paragraph("<w:r><w:pict><v:shape id=\"s1\" style=\"width:144pt;height:144pt\">"
                                 "<v:imagedata r:id=\"rIdL\" o:title=\"\"/></v:shape></w:pict></w:r>"),
                   "image", toHost ? t.http + "vml.png" : t.FileUrl("canary.png"));
}

// The local case points the subdocument at canary.docx, whose text is CanaryText.
std::string Subdocument(const Targets& t, bool toHost)
{
    return Linking(Text("A subdocument.") + Paragraph("<w:subDoc r:id=\"rIdL\"/>"), "subDocument",
                   toHost ? t.http + "sub.docx" : t.FileUrl("canary.docx"));
}

// The local case points the chunk at canary.txt, so importing it would bring CanaryText into the
// body.
std::string AlternativeChunk(const Targets& t, bool toHost)
{
    return Linking(Text("An external chunk.") + "<w:altChunk r:id=\"rIdL\"/>", "aFChunk",
                   toHost ? t.http + "chunk.html" : t.FileUrl("canary.txt"));
}

// The target is a bare path inside the field instruction, not a relationship; the C++ "\\d" puts a
// single \d switch into it.
std::string IncludePicture(const Targets& t, bool toHost)
{
    DocxParts parts;
    parts.body = Text("An INCLUDEPICTURE field.") +
                 Field("INCLUDEPICTURE \"" + (toHost ? t.http + "field.png" : t.Path("canary.png")) + "\" \\d");
    return DocxBytes(parts);
}

std::string IncludeText(const Targets& t, bool toHost)
{
    DocxParts parts;
    parts.body = Text("An INCLUDETEXT field.") +
                 Field("INCLUDETEXT \"" + (toHost ? t.http + "text.docx" : t.Path("canary.docx")) + "\"");
    return DocxBytes(parts);
}

// The template link lives in the settings part and goes through that part's own relationships, not
// the document's.
std::string AttachedTemplate(const Targets& t, bool toHost)
{
    DocxParts parts;
    parts.body = Text("An attached template.");
    parts.settings = "<w:attachedTemplate r:id=\"rIdT\"/>";
    parts.settingsRelationships = Relationship("rIdT", RelationshipType("attachedTemplate"),
                                               toHost ? t.http + "template.dotx" : t.FileUrl("canary.docx"));
    return DocxBytes(parts);
}

// Type="Link" with UpdateMode="Always" marks the object as linked through rIdOle. The 8x8 white
// preview is stored in the package, so the shape can be drawn without the link. Its relative
// target "media/preview.png" matches the part stored as word/media/preview.png.
std::string OleLink(const Targets& t, bool toHost)
{
    DocxParts parts;
    parts.body = Text("A linked object.") +
                 Paragraph("<w:r><w:object w:dxaOrig=\"2880\" w:dyaOrig=\"2880\">"
                           "<v:shape id=\"o1\" style=\"width:144pt;height:144pt\" o:ole=\"\">"
                           "<v:imagedata r:id=\"rIdPreview\" o:title=\"\"/></v:shape>"
                           "<o:OLEObject Type=\"Link\" ProgID=\"Word.Document.12\" ShapeID=\"o1\" "
                           "DrawAspect=\"Content\" r:id=\"rIdOle\" UpdateMode=\"Always\">"
                           "<o:LinkType>EnhancedMetaFile</o:LinkType><o:LockedField>false</o:LockedField>"
                           "</o:OLEObject></w:object></w:r>");
    parts.relationships =
        Relationship("rIdPreview", RelationshipType("image"), "media/preview.png") +
        Relationship("rIdOle", RelationshipType("oleObject"), toHost ? t.http + "object.docx" : t.FileUrl("canary.docx"));
    parts.parts.emplace_back("word/media/preview.png", SolidPng(8, 8, 255, 255, 255));
    return DocxBytes(parts);
}

// Word's binary format, made by the office from the .docx with a linked picture (an
// office of its own, without network, in which the link is not followed).
std::string WordBinaryLinkedPicture(const Targets& t, bool toHost)
{
    // Runs while the test builds its document: after the listener has started, so a request here
    // would still be recorded, but before the FolderWatch exists.
    const TemporaryFolder scratch;
    const std::string source = scratch.Entry("linked.docx"), target = scratch.Entry("linked.doc");
    std::ofstream(source, std::ios::binary) << LinkedPicture(t, toHost);
    const auto session = std::make_shared<OfficeSession>(OfficeOptions{});
    const auto document = LoadWordDocument(session, source);
    session->Run(session->Generation(), "", [&] {
        const css::uno::Reference<css::frame::XStorable> storable(document->Model(), css::uno::UNO_QUERY_THROW);
        // Stored through the "MS Word 97" filter into target, a .doc in the same scratch folder;
        // the source .docx holds the LinkedPicture document.
        storable->storeToURL(ToOUString(FileUrl(target)),
                             Props({Prop("FilterName", css::uno::Any(OUString("MS Word 97")))}));
    });
    session->Quit();
    std::ifstream file(target, std::ios::binary);
    // If nothing was written, the stream fails and this returns an empty string.
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The entity is declared in a DOCTYPE before the document element, and the body refers to
// &canary;. A parser that resolved external entities would put the target's content, CanaryText in
// the local case, into the text.
std::string ExternalEntity(const Targets& t, bool toHost)
{
    DocxParts parts;
    parts.doctype = "<!DOCTYPE w:document [<!ENTITY canary SYSTEM \"" +
                    (toHost ? t.http + "entity.xml" : t.FileUrl("canary.txt")) + "\">]>\n";
    parts.body = Text("An entity: &canary;");
    return DocxBytes(parts);
}

std::string OpenDocumentNamedDoc(const Targets& t, bool toHost)
{
    ZipWriter zip;
    // The mimetype entry is added first, as OpenDocument packages expect. The bytes are later
    // saved under a .doc name, so the office has to recognise the package by its content.
    zip.Add("mimetype", "application/vnd.oasis.opendocument.text");
    zip.Add("META-INF/manifest.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest "
            "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">"
            "<manifest:file-entry manifest:full-path=\"/\" "
            "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
            "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
            "</manifest:manifest>");
    // xlink:show="embed" with actuate="onLoad" asks for the image at href to be drawn as part of
    // the text on loading.
    zip.Add("content.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content "
            "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
            "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
            "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" office:version=\"1.2\"><office:body><office:text>"
            "<text:p>An OpenDocument text named .doc.<draw:frame svg:width=\"5cm\" svg:height=\"5cm\">"
            "<draw:image xlink:href=\"" +
                (toHost ? t.http + "odt.png" : t.FileUrl("canary.png")) +
                "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/></draw:frame></text:p>"
                "</office:text></office:body></office:document-content>");
    return zip.Finish();
}

std::string HtmlDocument(const Targets& t, bool toHost)
{
    // An HTML page, later saved under a .doc name, whose img points at the target.
    return "<html><body><p>An HTML page named .doc.</p><img src=\"" +
           (toHost ? t.http + "html.png" : t.FileUrl("canary.png")) + "\" width=\"200\" height=\"200\"></body></html>";
}

std::string RtfDocument(const Targets& t, bool toHost)
{
    // The same INCLUDEPICTURE field as the .docx case, written in RTF field syntax; the local case
    // uses the bare canary.png path.
    return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 An RTF document named .doc. {\\field{\\*\\fldinst "
           "{ INCLUDEPICTURE \"" +
           (toHost ? t.http + "rtf.png" : t.Path("canary.png")) + "\" \\\\d }}{\\fldrslt {result}}}\\par}";
}

// name becomes part of the test names; make builds the document's bytes.
struct LinkCase {
    const char* name;
    Maker make;
};

// Found by gtest through argument-dependent lookup, so a failing parameter prints as its name
// rather than as raw bytes.
void PrintTo(const LinkCase& kind, std::ostream* out)
{
    *out << kind.name;
}

// Each entry runs twice, ToHost and ToLocalFile, through Combine with Bool, so the 13 entries give
// 26 tests.
const LinkCase Cases[] = {
    {"LinkedPicture", LinkedPicture},
    {"VmlLinkedPicture", VmlLinkedPicture},
    {"IncludePictureField", IncludePicture},
    {"IncludeTextField", IncludeText},
    {"AttachedTemplate", AttachedTemplate},
    {"OleLink", OleLink},
    {"Subdocument", Subdocument},
    {"AlternativeChunk", AlternativeChunk},
    {"ExternalEntity", ExternalEntity},
    {"OpenDocumentNamedDoc", OpenDocumentNamedDoc},
    {"HtmlNamedDoc", HtmlDocument},
    {"RtfNamedDoc", RtfDocument},
    {"WordBinaryLinkedPicture", WordBinaryLinkedPicture},
};

// Counts near-magenta pixels, with tolerance so that blended edges still count. Pure 255,0,255
// passes. White 255,255,255 fails on green, and black fails on red.
int CanaryPixels(const TBitmap& bitmap)
{
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Rgb pixel = bitmap.Pixel(x, y);
            if (pixel.red > 200 && pixel.green < 60 && pixel.blue > 200)
                ++count;
        }
    return count;
}

// The parameter is (case, toHost). The canary folder is made once for the suite and shared by
// every test in it, so all documents link to the same files.
class OfficeExternalLinks : public ::testing::TestWithParam<std::tuple<LinkCase, bool>> {
protected:
    static void SetUpTestSuite()
    {
        // Every canary file is written here before any test builds a link to it.
        FCanaries = std::make_unique<TemporaryFolder>("paginox-canary-");
        std::ofstream(FCanaries->Entry("canary.png"), std::ios::binary)
            << SolidPng(64, 64, CanaryRed, CanaryGreen, CanaryBlue);
        std::ofstream(FCanaries->Entry("canary.txt")) << CanaryText << "\n";
        DocxParts canary;
        // canary.docx holds only a CanaryText paragraph, so any inclusion of it shows up as that
        // text.
        canary.body = Text(CanaryText);
        std::ofstream(FCanaries->Entry("canary.docx"), std::ios::binary) << DocxBytes(canary);
    }
    static void TearDownTestSuite() { FCanaries.reset(); }

    static std::unique_ptr<TemporaryFolder> FCanaries;
};
// Definition of the static member; it stays empty outside the suite's setup and teardown.
std::unique_ptr<TemporaryFolder> OfficeExternalLinks::FCanaries;

struct Outcome {
    // Holds the EOleException message when the office refused the document.
    std::string refusal; // empty when the office took the document
    // The whole body text, read after every page has been drawn.
    std::string text;
    // Summed over every page.
    int canaryPixels = 0;
};

// Opens the document in an office of its own and, when the office takes it, lays out
// and draws every page. The office has quit on return: nothing it does later can count.
Outcome OpenAndDraw(const std::string& path)
{
    OfficeOptions options;
    // With network allowed, a link the office followed would reach the listener.
    options.withoutNetwork = false;
    const auto session = std::make_shared<OfficeSession>(options);
    Outcome outcome;
    try {
        const auto document = LoadWordDocument(session, path);
        // Pages are numbered from 1 to PageCount inclusive. Each one is drawn into its own 400x560
        // bitmap of 24 bits per pixel.
        for (int page = 1; page <= document->PageCount(); ++page) {
            TBitmap bitmap(PixelFormat::Bits24);
            bitmap.SetSize(400, 560);
            document->PictureOfPage(page).StretchDraw(bitmap, 400, 560);
            outcome.canaryPixels += CanaryPixels(bitmap);
        }
        // Model calls go through session->Run, as the store in WordBinaryLinkedPicture does.
        session->Run(session->Generation(), "", [&] {
            const css::uno::Reference<css::text::XTextDocument> text(document->Model(), css::uno::UNO_QUERY_THROW);
            outcome.text = ToUtf8(text->getText()->getString());
        });
    } catch (const EOleException& error) {
        outcome.refusal = error.Message();
    }
    session->Quit();
    return outcome;
}

TEST_P(OfficeExternalLinks, NothingIsFetchedOrRead)
{
    const auto& [kind, toHost] = GetParam();
    // Started before the document is built, so its port can be written into the links.
    LoopbackListener listener;
    ASSERT_NE(listener.Port(), 0);
    const Targets targets{"http://127.0.0.1:" + std::to_string(listener.Port()) + "/", FCanaries->Path()};
    const TemporaryFolder scratch;
    const std::string path = scratch.Entry("linked.doc");
    std::ofstream(path, std::ios::binary) << kind.make(targets, toHost);

    // Created after the document is written, so only opens and reads from here on count.
    FolderWatch watch(FCanaries->Path());
    const Outcome outcome = OpenAndDraw(path); // the office has quit on return
    // The trace shows the text when the office opened the document, or the refusal message when it
    // did not. Either outcome passes as long as nothing was reached.
    SCOPED_TRACE(outcome.refusal.empty() ? "opened: " + outcome.text : outcome.refusal);
    // Any entry the listener recorded fails the test.
    EXPECT_EQ(listener.Stop(), std::vector<std::string>{});
    // Any open or read in the canary folder, even of the folder itself, fails the test.
    EXPECT_EQ(watch.Events(), std::vector<std::string>{});
    EXPECT_EQ(outcome.canaryPixels, 0);
    EXPECT_EQ(outcome.text.find(CanaryText), std::string::npos) << outcome.text;
}

// The checks above would see a canary that got in: here it is in the document itself.
TEST_F(OfficeExternalLinks, TheCanariesShowWhenTheDocumentHoldsThem)
{
    DocxParts parts;
    // The control case: the same text and the canary picture embedded through r:embed, so nothing
    // lies outside the package.
    parts.body = Text(CanaryText) + Picture("r:embed=\"rIdE\"");
    parts.relationships = Relationship("rIdE", RelationshipType("image"), "media/canary.png");
    parts.parts.emplace_back("word/media/canary.png", SolidPng(64, 64, CanaryRed, CanaryGreen, CanaryBlue));
    const TemporaryFolder scratch;
    const std::string path = scratch.Entry("embedded.docx");
    std::ofstream(path, std::ios::binary) << DocxBytes(parts);
    const Outcome outcome = OpenAndDraw(path);
    ASSERT_EQ(outcome.refusal, "");
    // The embedded 64x64 picture must show up as more than 1000 canary pixels, so the zero
    // expected in the linked cases is not just a picture drawn too small to count.
    EXPECT_GT(outcome.canaryPixels, 1000);
    EXPECT_NE(outcome.text.find(CanaryText), std::string::npos);
}

// A committed fixture whose external entity names a fixed port, and the corpus's.
TEST_F(OfficeExternalLinks, ExternalEntitiesOfRealFilesAreNeverFetched)
{
    // A fixed port, because the committed fixture names it. A Port of 0 means the listener could
    // not take the port, and the test is skipped.
    LoopbackListener listener(47613);
    if (listener.Port() == 0)
        GTEST_SKIP() << "port 47613 is taken";
    for (const std::string& path : {std::string(PAGINOX_SOURCE_DIR) + "/tests/office/fixtures/ExternalEntityLocal.docx",
                                    CorpusFile("ExternalEntityInText.docx")})
        OpenAndDraw(path);
    EXPECT_EQ(listener.Stop(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Kinds, OfficeExternalLinks,
                         ::testing::Combine(::testing::ValuesIn(Cases), ::testing::Bool()),
                         [](const auto& info) {
                             // Builds names such as "LinkedPictureToHost" or
                             // "RtfNamedDocToLocalFile" from the case name and the bool.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "ToHost" : "ToLocalFile");
                         });

} // namespace
} // namespace paginox::test
