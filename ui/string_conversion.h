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

// A caption as a person reads it, without the marks of an access key: "&&" is one "&".
inline QString readCaption(const QString& caption)
{
    QString read;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at] == u'&' && at + 1 < caption.size())
            ++at;
        read += caption[at];
    }
    return read;
}

}  // namespace zarvo
