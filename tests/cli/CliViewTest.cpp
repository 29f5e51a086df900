#include "cli/CliView.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace paginox;

namespace {

struct EndingCase {
    const char* name;
    RunReport report;
    std::string expectedErr;
};

void PrintTo(const EndingCase& c, std::ostream* out)
{
    *out << c.name;
}

class CliEnding : public ::testing::TestWithParam<EndingCase> {};

} // namespace

TEST(CliView, FollowsTheDocumentsAndTheirPages)
{
    std::ostringstream out, err;
    CliView view(out, err);
    view.DocumentStarted("/in/report.docx", 2);
    view.SetStatus("/out/other.docx"); // texts say nothing to it
    view.SetProgress(2, 1);
    view.PageWritten("/in/report.docx", 1, "/out/report1.png");
    view.ShowMessage("Successed!", "Congratulation");
    EXPECT_EQ(out.str(), "/out/report1.png\n");
    EXPECT_EQ(err.str(), "report.docx: page 1 of 2\n");
}

TEST_P(CliEnding, SaysHowTheRunEnded)
{
    std::ostringstream out, err;
    CliView view(out, err);
    view.RunFinished(GetParam().report);
    EXPECT_EQ(err.str(), GetParam().expectedErr);
    EXPECT_EQ(out.str(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Endings, CliEnding,
    ::testing::Values(
        EndingCase{"Completed", {RunReport::Ending::Completed, {"/o/a1.png"}, {}}, ""},
        EndingCase{"CompletedWithFailures",
                   {RunReport::Ending::Completed, {"/o/a1.png"}, {{"/in/a.docx", 2, 3, "disk full"}}},
                   "Warning: 1 page was written. These failed:\na.docx, pages 2 to 3: disk full\n"},
        EndingCase{"Stopped", {RunReport::Ending::Stopped, {"/o/a1.png"}, {}}, "Stopped!\n"},
        EndingCase{"OpenFailed",
                   {RunReport::Ending::OpenFailed, {}, {{"/in/b.docx", 0, 0, "Cannot open /in/b.docx"}}},
                   "Error: Failed to open the word document. If the Word version is below 2007, please update it.\n"
                   "Cannot open /in/b.docx\n"},
        EndingCase{"ConnectFailed",
                   {RunReport::Ending::ConnectFailed, {}, {{"", 0, 0, "Cannot start the office"}}},
                   "Error: Failed to connect Word. Please install Microsoft Word.\nCannot start the office\n"},
        EndingCase{"Error", {RunReport::Ending::Error, {}, {{"", 0, 0, "the office died"}}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });
