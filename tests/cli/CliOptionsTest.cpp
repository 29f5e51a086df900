/*
 * Checks how ParseCliOptions turns arguments into CliOptions, given a default output folder and
 * the decimal separator for the scale. Options take "--name value" or "--name=value", and anything
 * refused throws CliUsageError.
 */
#include "cli/CliOptions.h"

#include <gtest/gtest.h>

using namespace paginox;

TEST(CliOptions, ReadsFormatScaleOutputAndInputs)
{
    // The scale stays the text given, and after "--" an argument starting with dashes, such as
    // "--b.doc", is a document.
    const CliOptions options =
        ParseCliOptions({"--format", "jpg", "--scale=62.5", "--output", "/tmp/o", "--timeout", "90", "a.docx", "--",
                         "--b.doc"},
                        "/home/u/Output", ".");
    EXPECT_EQ(options.format, OutputFormat::Jpeg);
    EXPECT_EQ(options.scale, "62.5");
    EXPECT_EQ(options.output, "/tmp/o");
    EXPECT_EQ(options.inputs, (std::vector<std::string>{"a.docx", "--b.doc"}));
    EXPECT_EQ(options.timeout, std::chrono::seconds(90));

    const CliOptions defaults = ParseCliOptions({"a.docx"}, "/home/u/Output", ".");
    EXPECT_EQ(defaults.format, OutputFormat::Png);
    EXPECT_EQ(defaults.scale, "100");
    EXPECT_EQ(defaults.output, "/home/u/Output");
    // Timeout and jobs stay unset unless given.
    EXPECT_FALSE(defaults.timeout);
    EXPECT_FALSE(defaults.quiet);
    EXPECT_TRUE(ParseCliOptions({"--quiet", "a.docx"}, "", ".").quiet);
    // Help and version need no documents.
    EXPECT_TRUE(ParseCliOptions({"--help"}, "", ".").help);
    EXPECT_TRUE(ParseCliOptions({"--version"}, "", ".").version);
}

TEST(CliOptions, ReadsJobsListsAndShards)
{
    // The shard "2/5" is index 2 of a count of 5, and "-0" reads the list as NUL-separated names.
    const CliOptions options =
        ParseCliOptions({"--jobs", "3", "--files-from=-", "-0", "--shard", "2/5"}, "/o", ".");
    EXPECT_EQ(options.jobs, 3u);
    EXPECT_EQ(options.filesFrom, "-");
    EXPECT_TRUE(options.nulSeparated);
    ASSERT_TRUE(options.shard);
    EXPECT_EQ(options.shard->index, 2u);
    EXPECT_EQ(options.shard->count, 5u);
    // A list alone is enough; without one, documents are needed.
    EXPECT_TRUE(ParseCliOptions({"--files-from", "list.txt"}, "/o", ".").inputs.empty());
    EXPECT_FALSE(ParseCliOptions({"a.doc"}, "/o", ".").jobs);
}

TEST(CliOptions, RefusesBadOptionsAndValues)
{
    // Refused: an unknown format or option, a scale that is too small, not a number or uses the
    // wrong separator, a missing or empty value, no documents at all, a timeout that is not a
    // positive whole number or overflows, jobs of 0, 257 or text, and malformed shards or those
    // whose index is 0 or above the count.
    const std::vector<std::vector<std::string>> bad = {
        {"--format", "gif", "a.doc"}, {"--scale", "29", "a.doc"}, {"--scale", "abc", "a.doc"},
        {"--scale", "62,5", "a.doc"}, {"--scale"},                {"--colour", "a.doc"},
        {"--output=", "a.doc"},       {},
        {"--timeout", "0", "a.doc"},  {"--timeout", "-5", "a.doc"}, {"--timeout", "1.5", "a.doc"},
        {"--timeout=", "a.doc"},      {"--timeout", "99999999999999999999", "a.doc"},
        {"--jobs", "0", "a.doc"},     {"--jobs", "x", "a.doc"},     {"--jobs", "257", "a.doc"},
        {"--shard", "0/3", "a.doc"},  {"--shard", "4/3", "a.doc"},  {"--shard", "1/0", "a.doc"},
        {"--shard", "3", "a.doc"},    {"--shard", "1/x", "a.doc"},  {"--shard", "/", "a.doc"},
        {"--files-from=", "a.doc"},   {"-0"},
    };
    for (const auto& args : bad)
        EXPECT_THROW(ParseCliOptions(args, "/o", "."), CliUsageError) << ::testing::PrintToString(args);
    // The same "62,5" passes once the separator given is a comma.
    EXPECT_NO_THROW(ParseCliOptions({"--scale", "62,5", "a.doc"}, "/o", ","));
}
