#pragma once

#include <QString>

#include <string>

namespace paginox {

// Our texts are the system's 8-bit text; Qt's are Unicode. Every text that crosses
// between them goes through these two. A file name from a dialog or an edit field goes
// back to its bytes through FileSystemName (platform/files/FileSystemName.h) instead.
inline QString ToQt(const std::string& text)
{
    return QString::fromLocal8Bit(text);
}

inline std::string FromQt(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

} // namespace paginox
