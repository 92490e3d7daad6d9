#include "ui/design_font.h"

#include <QFontDatabase>
#include <QFontInfo>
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
    // The names Windows gives its default font, for a system that lacks the font behind them.
    {"MS Shell Dlg", {"Tahoma", "DejaVu Sans", "Liberation Sans", "Bitstream Vera Sans"}},
    {"MS Shell Dlg 2", {"Tahoma", "DejaVu Sans", "Liberation Sans", "Bitstream Vera Sans"}},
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

// The table's first installed look-alike of `family`; empty when it has none.
QString lookAlike(const QString& family, const QSet<QString>& installed) {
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
    return {};
}

QString pick(const QString& family, const QSet<QString>& installed) {
    if (installed.contains(key(family))) {
        return family;
    }
    const QString found = lookAlike(family, installed);
    return found.isEmpty() ? family : found;
}

// Text laid out glyph by glyph from the font's character map, as the design's windows draw
// it: no OpenType shaping (ligatures, contextual forms) for the scripts that do not need it,
// which would otherwise keep each font's shaping tables, about 100 KiB a font and size, for
// the life of the program. Qt still shapes the scripts that need it (Arabic, the Indic
// scripts...), and the font's own kerning pairs still apply.
QFont withoutOptionalShaping(QFont font) {
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

QFont withDesignedWidths(QFont font) {
    font = withoutOptionalShaping(font);
#ifdef _WIN32
    // Anything but full hinting makes Qt lay the text out with DirectWrite's designed advances.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return font;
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
    return withDesignedWidths(QFont(pick(family, installedKeys())));
}

QString defaultFamily(const QString& asked, const QString& drawn, const QStringList& installed) {
    if (key(asked) == key(drawn)) {
        return asked;
    }
    const QString found = lookAlike(asked, keysOf(installed));
    return found.isEmpty() ? asked : found;
}

QFont designDefaultFont(const QFont& systemDefault) {
    const QString family = defaultFamily(systemDefault.family(), QFontInfo(systemDefault).family(),
                                         QFontDatabase::families());
    if (family == systemDefault.family()) {
        return withoutOptionalShaping(systemDefault);
    }
    QFont font = systemDefault;
    font.setFamily(family);
    return withDesignedWidths(font);
}

} // namespace gw::ui
