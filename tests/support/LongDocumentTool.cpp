// Writes a generated Word document of many full pages, for tests and measurements that
// need the office busy for a long time: paginox_long_document PATH PAGES
#include "support/GeneratedDocument.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv)
{
    const int pages = argc == 3 ? std::atoi(argv[2]) : 0;
    if (pages < 1) {
        std::fprintf(stderr, "Usage: paginox_long_document PATH PAGES\n");
        return 2;
    }
    try {
        paginox::test::WriteLongDocx(argv[1], pages);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "paginox_long_document: %s\n", error.what());
        return 1;
    }
    return 0;
}
