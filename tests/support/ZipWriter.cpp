/*
 * Builds a zip archive in memory from deflated entries. Each Add or AddRepeated compresses one
 * entry, appending its local header and data to FEntries and its central directory record to
 * FDirectory. Finish joins the two and appends the closing record without changing the writer, and
 * Save writes the result to a file.
 */
#include "support/ZipWriter.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace paginox::test {

namespace {

// Writes least significant byte first, as zip fields require: 0x0800 gives 00 08.
void Put16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Raw deflate (no zlib header), as a zip entry holds it, with the CRC and size of the input.
class Deflater final {
public:
    Deflater()
    {
        // Negative window bits give raw deflate, without the zlib header and trailer.
        if (deflateInit2(&FStream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::runtime_error("deflateInit2 failed");
    }
    ~Deflater() { deflateEnd(&FStream); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    void Feed(const std::string& data) { Run(data, Z_NO_FLUSH); }
    std::string Finish()
    {
        Run({}, Z_FINISH);
        return std::move(FOutput);
    }
    std::uint32_t Crc() const { return static_cast<std::uint32_t>(FCrc); }
    std::uint64_t Size() const { return FSize; }

private:
    // CRC and size track the uncompressed input. The loop continues while deflate fills the whole
    // buffer and, when finishing, until the stream ends.
    void Run(const std::string& data, int flush)
    {
        FCrc = crc32(FCrc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
        FSize += data.size();
        FStream.next_in = reinterpret_cast<const Bytef*>(data.data());
        FStream.avail_in = static_cast<uInt>(data.size());
        char buffer[65536];
        int result;
        do {
            FStream.next_out = reinterpret_cast<Bytef*>(buffer);
            FStream.avail_out = sizeof buffer;
            result = deflate(&FStream, flush);
            FOutput.append(buffer, sizeof buffer - FStream.avail_out);
        } while (FStream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    }

    z_stream FStream{};
    uLong FCrc = crc32(0, nullptr, 0);
    std::uint64_t FSize = 0;
    std::string FOutput;
};

} // namespace

void ZipWriter::Add(const std::string& name, const std::string& content)
{
    AddRepeated(name, content, {}, 0, {});
}

void ZipWriter::AddRepeated(const std::string& name, const std::string& head, const std::string& body,
                            std::size_t count, const std::string& tail)
{
    Deflater deflater;
    deflater.Feed(head);
    // The body in blocks of about a megabyte: one deflate call per copy would be slow.
    const std::size_t perBlock = body.empty() ? 0 : std::max<std::size_t>(1, (1u << 20) / body.size());
    std::string block;
    for (std::size_t i = 0; i < std::min(perBlock, count); ++i)
        block += body;
    for (std::size_t done = 0; done < count; done += perBlock)
        deflater.Feed(count - done >= perBlock ? block : block.substr(0, (count - done) * body.size()));
    deflater.Feed(tail);
    const std::string data = deflater.Finish();
    // Headers hold only 32-bit sizes and offsets, so a larger entry or offset is refused.
    if (deflater.Size() > 0xFFFFFFFFu || FEntries.size() > 0xFFFFFFFFu)
        throw std::runtime_error("zip entry too large for this writer");

    // Taken before appending, so it marks where this entry's local header starts.
    const auto offset = static_cast<std::uint32_t>(FEntries.size());
    // The local header and the central record share these fields in the same order.
    const auto fields = [&](std::string& out) {
        Put16(out, 20);     // version needed
        Put16(out, 0x0800); // names in UTF-8
        Put16(out, 8);      // deflated
        Put16(out, 0);      // time
        Put16(out, 0x21);   // date: 1980-01-01
        Put32(out, deflater.Crc());
        Put32(out, static_cast<std::uint32_t>(data.size()));
        Put32(out, static_cast<std::uint32_t>(deflater.Size()));
        Put16(out, static_cast<std::uint32_t>(name.size()));
        Put16(out, 0); // extra field
    };
    Put32(FEntries, 0x04034b50);
    fields(FEntries);
    FEntries += name;
    FEntries += data;

    Put32(FDirectory, 0x02014b50);
    Put16(FDirectory, 20); // made by
    fields(FDirectory);
    Put16(FDirectory, 0); // comment
    Put16(FDirectory, 0); // disk
    Put16(FDirectory, 0); // internal attributes
    Put32(FDirectory, 0); // external attributes
    Put32(FDirectory, offset);
    FDirectory += name;
    ++FCount;
}

std::string ZipWriter::Finish() const
{
    // The directory follows the entries, so its offset equals the entries' size. The entry count
    // is written twice: once for this disk and once in total.
    std::string archive = FEntries + FDirectory;
    Put32(archive, 0x06054b50);
    Put16(archive, 0);
    Put16(archive, 0);
    Put16(archive, FCount);
    Put16(archive, FCount);
    Put32(archive, static_cast<std::uint32_t>(FDirectory.size()));
    Put32(archive, static_cast<std::uint32_t>(FEntries.size()));
    Put16(archive, 0);
    return archive;
}

std::string ZipWriter::Save(const std::string& path) const
{
    std::ofstream file(path, std::ios::binary);
    file << Finish();
    // A failed write shows up on the flush and throws an error naming the path.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
    return path;
}

} // namespace paginox::test
