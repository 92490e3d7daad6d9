#pragma once
// The language of the windows: English (the texts as the program is written) or one of its
// translations, each compiled into the program. Chosen by --language, else by the player on the
// INFO tab (kept in the settings), else by the system's locale.

#include <QString>
#include <span>

class QSettings;

namespace gw::ui {

struct Language {
    const char* code;       ///< "en", "fr", ...
    const char* nativeName; ///< the language named in itself: "English", "Français", ...
};

/// Every language the windows speak, English first.
std::span<const Language> languages();

/// `code` when it is one of languages() ("de", "de_DE", "de-AT" give "de"); empty otherwise.
QString knownLanguage(const QString& code);

/// The first of the system's preferred languages that the windows speak, else "en".
QString systemLanguage();

/// The language kept in `settings` by the INFO tab's choice, else systemLanguage().
QString savedLanguage(const QSettings& settings);

/// Keeps `code` as the player's choice in `settings`.
void saveLanguage(QSettings& settings, const QString& code);

/// Installs the translation of `code` (none for English); every open window then gets a
/// LanguageChange event and shows its captions in that language. Returns false, changing
/// nothing, for a language the windows do not speak.
bool setLanguage(const QString& code);

/// The language set last by setLanguage ("en" before any).
QString currentLanguage();

} // namespace gw::ui
