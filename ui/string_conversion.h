#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace zarvo {

inline QString toQt(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string toUtf8(const QString& text) { return text.toStdString(); }

// A button caption that shows the text exactly as given: '&' would otherwise mark an access key.
inline QString literalCaption(QString text) { return text.replace(QStringLiteral("&"), QStringLiteral("&&")); }

}  // namespace zarvo
