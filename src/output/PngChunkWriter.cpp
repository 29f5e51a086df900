/*
 * Writes PNG chunks, each as a 4-byte big-endian length, the 4-byte type, the data and a CRC-32 of
 * type and data. WriteChunk sends three separate pieces in one gathered write; WriteFramedChunk
 * instead needs a buffer with 8 free bytes before the data and 4 after it, fills them in place and
 * writes the buffer in one piece.
 */
#include "output/PngChunkWriter.h"

#include "output/OutputFile.h"

#include <zlib.h>

#include <array>
#include <cassert>
#include <cstring>

namespace paginox {

namespace {

// zlib's CRC-32, continued over one more piece. An empty piece is skipped: zlib
// takes a null buffer as a request for the starting value.
uint32_t Crc32Update(uint32_t crc, std::span<const uint8_t> bytes)
{
    return bytes.empty() ? crc : static_cast<uint32_t>(crc32_z(crc, bytes.data(), bytes.size()));
}

} // namespace

void PutBigEndian32(uint8_t* out, uint32_t value)
{
    // Most significant byte first: 0x0000000D becomes 00 00 00 0D.
    out[0] = static_cast<uint8_t>(value >> 24);
    out[1] = static_cast<uint8_t>(value >> 16);
    out[2] = static_cast<uint8_t>(value >> 8);
    out[3] = static_cast<uint8_t>(value);
}

void PngChunkWriter::WriteChunk(std::string_view type, std::span<const uint8_t> data)
{
    assert(type.size() == 4);
    std::array<uint8_t, 8> head{};
    PutBigEndian32(head.data(), static_cast<uint32_t>(data.size()));
    std::memcpy(head.data() + 4, type.data(), 4);
    std::array<uint8_t, 4> tail{};
    // The CRC covers the type and the data but not the length, so the head's first 4 bytes are
    // skipped.
    PutBigEndian32(tail.data(), Crc32Update(Crc32Update(0, std::span(head).subspan(4)), data));
    const std::span<const uint8_t> pieces[] = {head, data, tail};
    FFile.WriteGathered(pieces);
}

void PngChunkWriter::WriteFramedChunk(std::string_view type, std::span<uint8_t> frame, uint32_t length)
{
    // The frame holds 8 bytes of head, length bytes of data and 4 of CRC, so 100 bytes of data
    // need a frame of at least 112.
    assert(type.size() == 4 && frame.size() >= size_t{length} + 12);
    uint8_t* head = frame.data();
    PutBigEndian32(head, length);
    std::memcpy(head + 4, type.data(), 4);
    // The CRC spans type and data, length + 4 bytes from offset 4, and is stored right after the
    // data at 8 + length.
    PutBigEndian32(head + 8 + length, Crc32Update(0, frame.subspan(4, size_t{length} + 4)));
    FFile.Write(frame.first(size_t{length} + 12));
}

} // namespace paginox
