#pragma once

#include <QApplication>

#include <gtest/gtest.h>

namespace paginox::test {

// Runs the program's tests inside an application of type App. The application lives on
// main's stack: it ends before Qt's own globals do, which a static one would outlive.
template <class AppType>
int RunQtTests(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests happens without the test environment: never reach for a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    AppType app(argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace paginox::test
