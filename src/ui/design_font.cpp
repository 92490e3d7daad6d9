#include "ui/design_font.h"

#include <QFontDatabase>
#include <QSet>
#include <QStringList>
#include <array>

namespace gw::ui {

namespace {

struct LookAlikes {
    const char* family;
    std::array<const char*, 4> substitutes;
};

// What fontconfig's own rules choose for these families, in its order of preference.
constexpr LookAlikes kLookAlikes[] = {
    {"Arial", {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"}},
    {"Verdana", {"DejaVu Sans", "Bitstream Vera Sans", "Liberation Sans", nullptr}},
    {"Small Fonts", {"DejaVu Sans", "Bitstream Vera Sans", "Liberation Sans", nullptr}},
};

// The installed families, folded, read once (the database is filled at the first text anyway).
const QSet<QString>& installedFamilies() {
    static const QSet<QString> families = [] {
        QSet<QString> set;
        for (const QString& f : QFontDatabase::families()) {
            set.insert(f.toCaseFolded());
        }
        return set;
    }();
    return families;
}

} // namespace

QFont designFont(const QString& family) {
    const QSet<QString>& installed = installedFamilies();
    if (installed.contains(family.toCaseFolded())) {
        return QFont(family);
    }
    for (const LookAlikes& entry : kLookAlikes) {
        if (family.compare(QLatin1String(entry.family), Qt::CaseInsensitive) != 0) {
            continue;
        }
        for (const char* substitute : entry.substitutes) {
            if (substitute != nullptr && installed.contains(QString(substitute).toCaseFolded())) {
                return QFont(QString(substitute));
            }
        }
    }
    return QFont(family);
}

} // namespace gw::ui
