#pragma once

#include <string>

namespace paginox::test {

// The path of a document in tests/corpus.
std::string CorpusFile(const std::string& name);

} // namespace paginox::test
