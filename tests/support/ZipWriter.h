#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace paginox::test {

// A .zip archive made in memory with deflated entries: enough for the small Word
// documents (and the bombs) that tests make for themselves.
class ZipWriter final {
public:
    void Add(const std::string& name, const std::string& content);
    // head, body repeated count times, then tail: deflated as it is made, so an entry
    // that unpacks to gigabytes costs only its compressed size.
    void AddRepeated(const std::string& name, const std::string& head, const std::string& body, std::size_t count,
                     const std::string& tail);
    // The archive's bytes.
    std::string Finish() const;
    // Writes the archive to path and returns path.
    std::string Save(const std::string& path) const;

private:
    std::string FEntries;   // local headers and data
    std::string FDirectory; // central directory
    std::uint16_t FCount = 0;
};

} // namespace paginox::test
