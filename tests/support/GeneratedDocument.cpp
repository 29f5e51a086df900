#include "support/GeneratedDocument.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>
#include <zlib.h>

namespace paginox::test {

namespace {

constexpr int ParagraphsPerPage = 6;

const char* const ContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/word/document.xml" )"
    R"(ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>)";

const char* const PackageRelations =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" )"
    R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" )"
    R"(Target="word/document.xml"/></Relationships>)";

std::string DocumentXml(int pages)
{
    std::string text;
    for (int i = 0; i < 4; ++i)
        text += "Every page of this generated document holds several paragraphs of ordinary text, "
                "so that the office has real lines to break and lay out. ";
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                      R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)";
    for (int page = 1; page <= pages; ++page)
        for (int paragraph = 1; paragraph <= ParagraphsPerPage; ++paragraph) {
            xml += "<w:p><w:r><w:t>Page " + std::to_string(page) + ", paragraph " + std::to_string(paragraph) +
                   ". " + text + "</w:t></w:r>";
            if (paragraph == ParagraphsPerPage && page < pages)
                xml += R"(<w:r><w:br w:type="page"/></w:r>)";
            xml += "</w:p>";
        }
    return xml + "</w:body></w:document>";
}

void Put16(std::string& out, unsigned value)
{
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

// A zip archive whose members are stored as they are, which every reader accepts.
class StoredZip final {
public:
    void Add(const std::string& name, const std::string& content)
    {
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
        const auto size = static_cast<std::uint32_t>(content.size());
        const auto offset = static_cast<std::uint32_t>(FData.size());
        FData += "PK\x03\x04";
        Header(FData, name, crc, size);
        FData += name + content;

        FDirectory += std::string("PK\x01\x02", 4);
        Put16(FDirectory, 20); // made by
        Header(FDirectory, name, crc, size);
        Put16(FDirectory, 0); // comment length
        Put16(FDirectory, 0); // disk
        Put16(FDirectory, 0); // internal attributes
        Put32(FDirectory, 0); // external attributes
        Put32(FDirectory, offset);
        FDirectory += name;
        ++FCount;
    }

    std::string Bytes() const
    {
        std::string out = FData + FDirectory + std::string("PK\x05\x06", 4);
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, FCount);
        Put16(out, FCount);
        Put32(out, static_cast<std::uint32_t>(FDirectory.size()));
        Put32(out, static_cast<std::uint32_t>(FData.size()));
        Put16(out, 0);
        return out;
    }

private:
    // Version, flags, method, time, date, CRC, sizes, name length, extra length.
    static void Header(std::string& out, const std::string& name, std::uint32_t crc, std::uint32_t size)
    {
        Put16(out, 20);
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, 0x21); // 1980-01-01
        Put32(out, crc);
        Put32(out, size);
        Put32(out, size);
        Put16(out, static_cast<unsigned>(name.size()));
        Put16(out, 0);
    }

    std::string FData, FDirectory;
    unsigned FCount = 0;
};

} // namespace

std::string LongDocx(int pages)
{
    StoredZip zip;
    zip.Add("[Content_Types].xml", ContentTypes);
    zip.Add("_rels/.rels", PackageRelations);
    zip.Add("word/document.xml", DocumentXml(pages));
    return zip.Bytes();
}

void WriteLongDocx(const std::string& path, int pages)
{
    std::ofstream file(path, std::ios::binary);
    file << LongDocx(pages);
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace paginox::test
