#include "office/FileUrl.h"

namespace paginox {

namespace {

bool Unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::string FileUrl(const std::string& absolutePath)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    url.reserve(url.size() + absolutePath.size());
    for (const char c : absolutePath) {
        const auto byte = static_cast<unsigned char>(c);
        if (Unreserved(byte) || byte == '/') {
            url += c;
        } else {
            url += '%';
            // The high nibble comes first, then the low one, in uppercase hexadecimal.
            url += Hex[byte >> 4];
            url += Hex[byte & 0x0F];
        }
    }
    return url;
}

} // namespace paginox
