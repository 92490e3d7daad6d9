#pragma once
// The one place where texts cross between the core (std::string, UTF-8) and Qt (QString).

#include <QString>
#include <string>

namespace gw::ui {

inline QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

inline std::string ss(const QString& s) {
    return s.toUtf8().toStdString();
}

} // namespace gw::ui
