#include "platform/dialogs/QtDialogs.h"

#include "platform/QtText.h"
#include "platform/files/FileSystemName.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

#include <sys/stat.h>

namespace paginox {

namespace {

bool IsFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

// Qt's dialog looks a chosen name up as UTF-8 and so finds no file whose name is not
// valid UTF-8: it would refuse it as missing. Such a choice is taken when each name
// leads to one file by its bytes; every other choice goes to the dialog's own checks.
class ByteNameFileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList files = selectedFiles();
        const bool onlyByBytes =
            !files.isEmpty() && std::all_of(files.begin(), files.end(), [](const QString& file) {
                return IsFile(FileSystemName(file));
            }) && std::any_of(files.begin(), files.end(), [](const QString& file) {
                return !QFileInfo::exists(file);
            });
        if (onlyByBytes)
            QDialog::accept();
        else
            QFileDialog::accept();
    }
};

void ShowBox(QMessageBox::Icon icon, const std::string& text, const std::string& title)
{
    QMessageBox box(icon, ToQt(title), ToQt(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace

QStringList QtNameFilters(const std::string& filter)
{
    const QStringList parts = ToQt(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}

void QtDialogs::ShowMessage(const std::string& text, const std::string& title)
{
    ShowBox(QMessageBox::NoIcon, text, title);
}

void QtDialogs::ShowError(const std::string& message)
{
    ShowBox(QMessageBox::Critical, ErrorBoxText(message), ApplicationTitle());
}

std::vector<std::string> QtDialogs::ChooseOpenFiles(const std::string& filter)
{
    ByteNameFileDialog dialog(QApplication::activeWindow());
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog, so the entries show as their names alone, as the filter gives them.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = QtNameFilters(filter);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.front());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    std::vector<std::string> files;
    for (const QString& file : dialog.selectedFiles())
        files.push_back(FileSystemName(file));
    return files;
}

} // namespace paginox
