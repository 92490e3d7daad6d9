#pragma once
// The one place where texts cross between the core (std::string, UTF-8) and Qt (QString).

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

namespace gw::ui {

inline QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

inline std::string ss(const QString& s) {
    return s.toUtf8().toStdString();
}

inline QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

/// The core's texts as one list, so that a list or drop-down takes them in one insertion
/// (one by one, each entry costs the widget a round of signals and size updates).
template <class Texts> QStringList qsList(const Texts& texts) {
    QStringList list;
    list.reserve(qsizetype(std::size(texts)));
    for (std::string_view t : texts) {
        list.append(qs(t));
    }
    return list;
}

/// "from" to "to" in plain decimal, one entry each.
inline QStringList numberTexts(int from, int to) {
    QStringList list;
    for (int n = from; n <= to; ++n) {
        list.append(QString::number(n));
    }
    return list;
}

} // namespace gw::ui
