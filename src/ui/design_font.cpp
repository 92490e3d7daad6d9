#include "ui/design_font.h"

#include <QFontDatabase>
#include <QSet>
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

QString key(const QString& family) {
    return withoutFoundry(family).toCaseFolded();
}

QSet<QString> keysOf(const QStringList& families) {
    QSet<QString> set;
    for (const QString& f : families) {
        set.insert(key(f));
    }
    return set;
}

// The installed families, as keys, read once (the database is filled at the first text anyway).
const QSet<QString>& installedKeys() {
    static const QSet<QString> keys = keysOf(QFontDatabase::families());
    return keys;
}

QString pick(const QString& family, const QSet<QString>& installed) {
    if (installed.contains(key(family))) {
        return family;
    }
    for (const LookAlikes& entry : kLookAlikes) {
        if (key(family) != key(QLatin1String(entry.family))) {
            continue;
        }
        for (const char* substitute : entry.substitutes) {
            if (substitute != nullptr && installed.contains(key(QLatin1String(substitute)))) {
                return QLatin1String(substitute);
            }
        }
    }
    return family;
}

} // namespace

QString withoutFoundry(const QString& family) {
    // Qt writes the foundry as a blank and the name in square brackets at the end.
    const QString trimmed = family.trimmed();
    if (trimmed.endsWith(']')) {
        const qsizetype open = trimmed.lastIndexOf(QLatin1String(" ["));
        if (open > 0) {
            return trimmed.left(open).trimmed();
        }
    }
    return family;
}

QString designFamily(const QString& family, const QStringList& installed) {
    return pick(family, keysOf(installed));
}

QFont designFont(const QString& family) {
    return QFont(pick(family, installedKeys()));
}

} // namespace gw::ui
