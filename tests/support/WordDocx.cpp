/*
 * Builds .docx packages and PNG images in memory for tests. DocxBytes writes the fixed package
 * parts around the caller's fragments through ZipWriter. It streams the document body, so a
 * repeated section of any count is compressed block by block. Relationship and RelationshipType
 * build the link elements the fragments use, and SolidPng makes images to embed.
 */
#include "support/WordDocx.h"

#include "support/ZipWriter.h"

#include <stdexcept>
#include <zlib.h>

namespace paginox::test {

namespace {

// Declared on both the document root and the settings root, so fragments of either part may use
// these prefixes.
constexpr const char* Namespaces =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\""
    " xmlns:v=\"urn:schemas-microsoft-com:vml\""
    " xmlns:o=\"urn:schemas-microsoft-com:office:office\"";

std::string Relationships(const std::string& items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
           items + "</Relationships>";
}

// Writes the most significant byte first, as PNG requires: 300 gives 00 00 01 2C.
void PutBig32(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

// The length counts the data alone, while the CRC covers the type and the data. An empty IEND
// chunk is therefore a zero length, the type, and the CRC of the type.
std::string PngChunk(const std::string& type, const std::string& data)
{
    std::string chunk;
    PutBig32(chunk, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    chunk += typed;
    PutBig32(chunk, static_cast<std::uint32_t>(
                        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
    return chunk;
}

} // namespace

std::string RelationshipType(const std::string& name)
{
    return "http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + name;
}

// Any target containing "://" is marked external; a relative target such as "media/image1.png"
// stays internal.
std::string Relationship(const std::string& id, const std::string& type, const std::string& target)
{
    const bool external = target.find("://") != std::string::npos;
    return "<Relationship Id=\"" + id + "\" Type=\"" + type + "\" Target=\"" + target + "\"" +
           (external ? " TargetMode=\"External\"" : "") + "/>";
}

// The content types list defaults for rels, xml and png parts and overrides for the document and
// settings parts, followed by the caller's own elements.
std::string DocxBytes(const DocxParts& parts)
{
    ZipWriter zip;
    zip.Add("[Content_Types].xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
            "<Default Extension=\"png\" ContentType=\"image/png\"/>"
            "<Override PartName=\"/word/document.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
            "<Override PartName=\"/word/settings.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>" +
                parts.contentTypes + "</Types>");
    zip.Add("_rels/.rels", Relationships(Relationship("rId1", RelationshipType("officeDocument"), "word/document.xml")));
    // document.xml is streamed in three pieces. First comes everything up to and including the
    // body fragment, then the repeated part repeatCount times, then the section properties as the
    // body's last element.
    zip.AddRepeated("word/document.xml",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n" + parts.doctype + "<w:document" +
                        Namespaces + "><w:body>" + parts.body,
                    parts.repeated, parts.repeatCount,
                    "<w:sectPr>" + parts.section + "</w:sectPr></w:body></w:document>");
    zip.Add("word/_rels/document.xml.rels",
            Relationships(Relationship("rIdSettings", RelationshipType("settings"), "settings.xml") +
                          parts.relationships));
    zip.Add("word/settings.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:settings" +
                                     std::string(Namespaces) + ">" + parts.settings + "</w:settings>");
    // The settings relationships part is written only when there are elements to put in it.
    if (!parts.settingsRelationships.empty())
        zip.Add("word/_rels/settings.xml.rels", Relationships(parts.settingsRelationships));
    // Extra parts are added as given, after the fixed ones.
    for (const auto& [name, content] : parts.parts)
        zip.Add(name, content);
    return zip.Finish();
}

std::string SolidPng(int width, int height, unsigned char red, unsigned char green, unsigned char blue)
{
    std::string header;
    PutBig32(header, static_cast<std::uint32_t>(width));
    PutBig32(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8-bit RGB
    std::string rows;
    // Each row is a filter byte followed by three bytes per pixel, so 2 by 1 pixels give 7 bytes.
    for (int y = 0; y < height; ++y) {
        rows += '\0'; // no filter
        for (int x = 0; x < width; ++x)
            rows += {static_cast<char>(red), static_cast<char>(green), static_cast<char>(blue)};
    }
    // compressBound leaves room for the worst case, and size then shrinks to the real length.
    // compress writes the zlib stream that PNG image data expects.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string compressed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
                 static_cast<uLong>(rows.size())) != Z_OK)
        throw std::runtime_error("compress failed");
    compressed.resize(size);
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) + PngChunk("IDAT", compressed) + PngChunk("IEND", "");
}

} // namespace paginox::test
