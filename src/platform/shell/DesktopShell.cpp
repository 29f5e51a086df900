#include "platform/shell/DesktopShell.h"

#include "platform/QtText.h"
#include "platform/files/FileSystemName.h"

#include <QApplication>
#include <QFileDialog>
#include <QProcess>

namespace paginox {

void DesktopShell::Open(const std::string& target)
{
    // Detached: the handler may keep running after we end; a failure shows nothing.
    QProcess::startDetached(QStringLiteral("xdg-open"), {ToQt(target)});
}

std::string DesktopShell::ChooseFolder(const std::string& initialFolder)
{
    const QString folder = QFileDialog::getExistingDirectory(
        QApplication::activeWindow(), QStringLiteral("Please Choose a Folder"),
        ToQt(initialFolder), QFileDialog::ShowDirsOnly);
    return FileSystemName(folder);
}

} // namespace paginox
