#include "office/OfficeDocument.h"

#include "office/MemoryOutputStream.h"
#include "office/OfficeSession.h"
#include "office/UnoProperties.h"
#include "office/UnoText.h"
#include "platform/automation/EOleException.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/text/XPageCursor.hpp>
#include <com/sun/star/text/XTextViewCursor.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <rtl/ref.hxx>

namespace paginox {

namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

template <typename T>
T Property(const Reference<css::beans::XPropertySet>& set, const char* name)
{
    T value{};
    set->getPropertyValue(OUString::createFromAscii(name)) >>= value;
    return value;
}

Reference<css::text::XTextViewCursor> ViewCursor(const Reference<css::lang::XComponent>& model)
{
    Reference<css::frame::XModel> document(model, UNO_QUERY_THROW);
    Reference<css::text::XTextViewCursorSupplier> supplier(document->getCurrentController(), UNO_QUERY_THROW);
    return supplier->getViewCursor();
}

// The name of the page style that lays out a page. A blank page the office inserts (before
// a section that must start on an odd page, say) holds no text, so the cursor cannot stand
// on it and lands on a neighbour; the office gives such a page the style of the page after it.
OUString PageStyleOfPage(const Reference<css::text::XTextViewCursor>& viewCursor, int page, int pageCount)
{
    Reference<css::text::XPageCursor> cursor(viewCursor, UNO_QUERY_THROW);
    Reference<css::beans::XPropertySet> at(viewCursor, UNO_QUERY_THROW);
    for (int target = page; target <= pageCount; ++target) {
        cursor->jumpToPage(static_cast<sal_Int16>(target));
        cursor->jumpToStartOfPage();
        if (cursor->getPage() == target)
            return Property<OUString>(at, "PageStyleName");
    }
    // Blank pages to the end: the style of the page the cursor reached last.
    cursor->jumpToPage(static_cast<sal_Int16>(page));
    return Property<OUString>(at, "PageStyleName");
}

// The PDF export's settings for pages as the office prints them. Any FilterData replaces
// the export's configured defaults with the filter's own, which export comments as note
// icons and recompress pictures at another quality, so each setting that shows on a page
// is given here.
css::uno::Sequence<css::beans::PropertyValue> PrintedPageFilterData()
{
    return Props({
        // Every layout page, the blank ones the office inserts included, so that the PDF's
        // pages match the page count.
        Prop("IsSkipEmptyPages", css::uno::Any(false)),
        // Comments are not printed: no note icons over the text, no pages of notes.
        Prop("ExportNotes", css::uno::Any(false)),
        Prop("ExportNotesPages", css::uno::Any(false)),
        Prop("ExportOnlyNotesPages", css::uno::Any(false)),
        // Form controls drawn as they print, not as interactive fields for a viewer to draw.
        Prop("ExportFormFields", css::uno::Any(false)),
        Prop("ExportPlaceholders", css::uno::Any(false)),
        // Pictures as the configured export makes them.
        Prop("Quality", css::uno::Any(sal_Int32(90))),
        Prop("UseLosslessCompression", css::uno::Any(false)),
        Prop("ReduceImageResolution", css::uno::Any(true)),
        Prop("MaxImageResolution", css::uno::Any(sal_Int32(300))),
        // Nothing a page picture shows: no structure tags, no outline.
        Prop("UseTaggedPDF", css::uno::Any(false)),
        Prop("ExportBookmarks", css::uno::Any(false)),
    });
}

} // namespace

OfficeDocument::OfficeDocument(std::shared_ptr<OfficeSession> session, Reference<css::lang::XComponent> model,
                               std::string path)
    : FSession(std::move(session)), FGeneration(FSession->Generation()), FModel(std::move(model)),
      FPath(std::move(path))
{
}

OfficeDocument::~OfficeDocument()
{
    try {
        Close();
    } catch (const Exception&) {
        // the office is gone, and the document with it
    }
}

void OfficeDocument::Run(const std::string& activity, const std::function<void()>& work)
{
    if (FClosed)
        throw EOleException("The document " + FPath + " is closed");
    FSession->Run(FGeneration, activity, work);
}

void OfficeDocument::Check()
{
    if (FClosed)
        throw EOleException("The document " + FPath + " is closed");
    FSession->Check(FGeneration);
}

int OfficeDocument::PageCount()
{
    Check();
    if (FPageCount < 0)
        Run("while the pages were counted", [&] {
            // The office lays a document out in the background after loading, and the
            // view cursor only sees the pages laid out so far. The view's PageCount lays
            // out the whole document first, so it is the count the PDF export will have.
            Reference<css::frame::XModel> document(FModel, UNO_QUERY_THROW);
            Reference<css::beans::XPropertySet> view(document->getCurrentController(), UNO_QUERY_THROW);
            FPageCount = Property<sal_Int32>(view, "PageCount");
        });
    return FPageCount;
}

int OfficeDocument::PageAt(int position)
{
    const int count = PageCount();
    if (position < 0 || position > count || count == 0)
        throw EOleException("The position " + std::to_string(position) + " is outside the document");
    return position < count ? position + 1 : count;
}

PageMetrics OfficeDocument::MetricsOfPage(int page)
{
    Check();
    if (auto it = FMetrics.find(page); it != FMetrics.end())
        return it->second;
    const int pageCount = PageCount();
    PageMetrics metrics;
    Run("while the page setup of page " + std::to_string(page) + " was read", [&] {
        const OUString styleName = PageStyleOfPage(ViewCursor(FModel), page, pageCount);

        Reference<css::style::XStyleFamiliesSupplier> families(FModel, UNO_QUERY_THROW);
        Reference<css::container::XNameAccess> pageStyles(
            families->getStyleFamilies()->getByName("PageStyles"), UNO_QUERY_THROW);
        Reference<css::beans::XPropertySet> style(pageStyles->getByName(styleName), UNO_QUERY_THROW);

        const auto twips = [&](const char* name) { return TwipsOf(Property<sal_Int32>(style, name)); };
        // The office counts a header or footer inside the page area between the margins;
        // Word's margin runs to the body text, so the header's height belongs to it.
        int top = twips("TopMargin");
        if (Property<bool>(style, "HeaderIsOn"))
            top += twips("HeaderHeight");
        int bottom = twips("BottomMargin");
        if (Property<bool>(style, "FooterIsOn"))
            bottom += twips("FooterHeight");
        metrics.leftMargin = PointsOfTwips(twips("LeftMargin"));
        metrics.rightMargin = PointsOfTwips(twips("RightMargin"));
        metrics.topMargin = PointsOfTwips(top);
        metrics.bottomMargin = PointsOfTwips(bottom);
        metrics.pageWidth = PointsOfTwips(twips("Width"));
        metrics.pageHeight = PointsOfTwips(twips("Height"));
    });
    FMetrics.emplace(page, metrics);
    return metrics;
}

TMetafile OfficeDocument::PictureOfPage(int page)
{
    Check();
    if (!FPdf) {
        rtl::Reference<MemoryOutputStream> stream(new MemoryOutputStream);
        // The first page asked for has the office draw them all.
        Run("while page " + std::to_string(page) + " was drawn", [&] {
            const auto arguments = Props({
                Prop("FilterName", css::uno::Any(OUString("writer_pdf_Export"))),
                Prop("OutputStream", css::uno::Any(Reference<css::io::XOutputStream>(stream.get()))),
                Prop("FilterData", css::uno::Any(PrintedPageFilterData()))});
            Reference<css::frame::XStorable> storable(FModel, UNO_QUERY_THROW);
            storable->storeToURL("private:stream", arguments);
        });
        try {
            // The run asks for the pages in order: each is drawn while the one before is saved.
            FPdf = PdfDocument::Load(stream->Take(), FSession->Options().drawAhead ? PdfDocument::Drawing::NextPageAhead
                                                                                   : PdfDocument::Drawing::OnRequest);
        } catch (const EInvalidGraphic& e) {
            throw EOleException("The office's picture of " + FPath + " is unreadable: " + e.Message());
        }
    }
    if (page < 1 || page > FPdf->PageCount())
        throw EOleException("The picture of page " + std::to_string(page) + " is not available");
    return TMetafile(FPdf, page - 1);
}

void OfficeDocument::Close()
{
    if (FClosed)
        return;
    FClosed = true;
    if (FSession->Generation() != FGeneration || !FSession->Alive())
        return;
    try {
        FSession->Run(FGeneration, "while the document was closed", [&] {
            Reference<css::util::XCloseable> closeable(FModel, css::uno::UNO_QUERY);
            if (closeable.is())
                closeable->close(true);
            else
                FModel->dispose();
        });
    } catch (const EOleException& error) {
        // An office that dies or stops while closing takes the document with it.
        if (error.Error() != OleError::ServerUnavailable)
            throw;
    }
    FModel.clear();
}

} // namespace paginox
