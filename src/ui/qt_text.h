#pragma once
// The one place where texts cross between the core (std::string, UTF-8) and Qt (QString).

#include <QString>
#include <QStringList>
#include <filesystem>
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

/// A host path as Qt shows and takes it. On Windows through UTF-16, the path's own form
/// (path::string() is the ANSI code page there, which loses every name outside it); on other
/// hosts the name's bytes read as UTF-8, so that a name that is not UTF-8 still shows, its bad
/// bytes as U+FFFD, where the library's UTF-16 conversion would throw.
inline QString qsPath(const std::filesystem::path& p) {
#ifdef _WIN32
    return QString::fromStdU16String(p.u16string());
#else
    return QString::fromUtf8(p.native().data(), qsizetype(p.native().size()));
#endif
}

/// The host path a Qt text names: the way back of qsPath.
inline std::filesystem::path fsPath(const QString& s) {
#ifdef _WIN32
    return std::filesystem::path(s.toStdU16String());
#else
    return std::filesystem::path(s.toStdString());
#endif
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
