#pragma once

#include <string>

namespace paginox::test {

// A Word document (.docx) of that many pages, each full of ordinary paragraphs ending
// in a page break: enough text that the office works visibly long on many pages.
std::string LongDocx(int pages);
void WriteLongDocx(const std::string& path, int pages);

} // namespace paginox::test
