/*
 * Builds a corpus path by joining the build-configured corpus folder and the name with a slash.
 */
#include "support/Corpus.h"

namespace paginox::test {

std::string CorpusFile(const std::string& name)
{
    return std::string(PAGINOX_CORPUS_DIR) + "/" + name;
}

} // namespace paginox::test
