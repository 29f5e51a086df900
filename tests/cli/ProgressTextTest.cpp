#include "cli/ProgressText.h"

#include <gtest/gtest.h>

using namespace paginox;
using std::chrono::duration;

TEST(ProgressText, FiguresFirstThenTheDocument)
{
    struct Case {
        ProgressFigures figures;
        const char* expected;
    };
    const Case cases[] = {
        // Nothing written yet: no rate to tell.
        {{1, 12, 0, duration<double>(3.0)}, "page 1 of 12: a.docx"},
        {{5, 12, 4, duration<double>(0.0)}, "page 5 of 12: a.docx"},
        // The page in progress counts among those left: 8 pages at 2 a second.
        {{5, 12, 4, duration<double>(2.0)}, "page 5 of 12, 2.0 pages/s, 0:04 left: a.docx"},
        // Whole pages a second from ten on; a part of a second left is a second.
        {{2, 40, 26, duration<double>(2.0)}, "page 2 of 40, 13 pages/s, 0:03 left: a.docx"},
        {{3, 4, 20, duration<double>(3.0)}, "page 3 of 4, 6.7 pages/s, 0:01 left: a.docx"},
        // Below a page a second: seconds a page. Hours once a document takes that long.
        {{12, 12, 11, duration<double>(100.0)}, "page 12 of 12, 9 s/page, 0:10 left: a.docx"},
        {{1, 180, 1, duration<double>(30.0)}, "page 1 of 180, 30 s/page, 1:30:00 left: a.docx"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressText(c.figures, "a.docx"), c.expected);
}
