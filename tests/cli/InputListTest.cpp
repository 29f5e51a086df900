#include "cli/InputList.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

using namespace paginox;

TEST(InputList, ReadsLinesOrNulSeparatedNamesAsBytes)
{
    std::istringstream lines("a.docx\n\nfolder with spaces\nlast\xe9.doc");
    EXPECT_EQ(ReadInputList(lines, false),
              (std::vector<std::string>{"a.docx", "folder with spaces", "last\xe9.doc"}));
    // Only NUL ends a name: newlines and carriage returns are part of it.
    std::istringstream nul(std::string("a\nb.doc\0c\r.doc\0\0", 16));
    EXPECT_EQ(ReadInputList(nul, true), (std::vector<std::string>{"a\nb.doc", "c\r.doc"}));
}

// Every name falls in exactly one of the N shards, whatever the names' bytes, and the
// shards are not lopsided.
TEST(InputList, ShardsPartitionTheNames)
{
    std::mt19937 random(7);
    std::set<std::string> names = {"", "a.doc", "docs/a.doc", std::string("\0x", 2), "\xff\xfe.docx"};
    while (names.size() < 3000) {
        std::string name(1 + random() % 40, ' ');
        for (char& byte : name)
            byte = static_cast<char>(random() % 256);
        names.insert(name);
    }
    for (const unsigned count : {1u, 2u, 3u, 7u, 16u, 100u}) {
        std::vector<size_t> sizes(count);
        for (const std::string& name : names) {
            unsigned holders = 0;
            for (unsigned index = 1; index <= count; ++index)
                if (InShard(name, {index, count})) {
                    ++holders;
                    ++sizes[index - 1];
                }
            ASSERT_EQ(holders, 1u) << "in " << count << " shards: " << ::testing::PrintToString(name);
        }
        const size_t even = names.size() / count;
        for (const size_t size : sizes)
            EXPECT_NEAR(static_cast<double>(size), static_cast<double>(even), 0.5 * even + 5) << count << " shards";
    }
}
