// The main of the Qt test programs: a plain application in the program's widget style.
#include "support/QtTestMain.h"

#include <QStyleFactory>

namespace {

class FusionApplication final : public QApplication {
public:
    FusionApplication(int& argc, char** argv) : QApplication(argc, argv)
    {
        setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
};

} // namespace

int main(int argc, char** argv)
{
    return paginox::test::RunQtTests<FusionApplication>(argc, argv);
}
