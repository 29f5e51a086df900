/*
 * Checks that TApplication catches an exception thrown out of an event handler, shows its message
 * through the error-dialog hook and keeps running. It also checks that the application's style is
 * Fusion. main runs the tests inside a TApplication.
 */
#include "app/TApplication.h"
#include "support/DialogRecorder.h"
#include "support/QtTestMain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStyle>

#include <gtest/gtest.h>

#include <stdexcept>

namespace paginox {
namespace {

using test::DialogRecorder;

// An event handler that fails with the given message.
class Failing final : public QObject {
public:
    // Throws only for QEvent::User and treats every other event normally.
    explicit Failing(std::string message) : FMessage(std::move(message)) {}
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error(FMessage);
        return QObject::event(event);
    }

private:
    std::string FMessage;
};

TEST(ApplicationErrorBox, ShowsTheMessageOfAnErrorLeavingAHandlerAndCarriesOn)
{
    TApplication& app = *qobject_cast<TApplication*>(qApp);
    DialogRecorder dialogs;
    // Errors go to the local recorder; the hook is reset to nullptr at the end so that no later
    // code reaches the destroyed recorder.
    app.SetErrorDialogs(&dialogs);
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"Disk full.", "Disk full."},
        {"Ends in a blank ", "Ends in a blank "},
    };
    for (const auto& c : cases) {
        Failing receiver(c.message);
        QEvent event(QEvent::User);
        // sendEvent returns false because the handler never got to return true.
        EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));
        // ASSERT ends the loop, so back() is never called on an empty record list.
        ASSERT_FALSE(dialogs.Records().empty());
        EXPECT_EQ(dialogs.Records().back().kind, DialogRecorder::Kind::Error);
        EXPECT_EQ(dialogs.Records().back().text, c.shown);
    }
    EXPECT_EQ(app.style()->name().toLower(), QStringLiteral("fusion"));
    app.SetErrorDialogs(nullptr);
}

} // namespace
} // namespace paginox

int main(int argc, char** argv)
{
    return paginox::test::RunQtTests<paginox::TApplication>(argc, argv);
}
