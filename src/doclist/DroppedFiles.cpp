#include "doclist/DroppedFiles.h"

#include "platform/paths/Paths.h"

#include <QMimeData>
#include <QUrl>

namespace paginox {

std::vector<std::string> DroppedFileNames(const QMimeData& data)
{
    std::vector<std::string> names;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile() || !(url.host().isEmpty() || url.host() == QLatin1String("localhost")))
            continue;
        // QUrl::toLocalFile would read the bytes as UTF-8 and lose those that are not.
        std::string name =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
        while (name.size() > 1 && name.back() == PathDelim)
            name.pop_back();
        if (!name.empty())
            names.push_back(std::move(name));
    }
    return names;
}

} // namespace paginox
