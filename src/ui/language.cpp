#include "ui/language.h"

#include "ui/control_caption.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <QVariant>
#include <array>
#include <memory>

namespace gw::ui {

namespace {

constexpr std::array kLanguages{
    Language{"en", "English"}, Language{"fr", "Français"}, Language{"de", "Deutsch"},
    Language{"es", "Español"}, Language{"it", "Italiano"},
};

const char* const kSettingsKey = "language";

// The windows' classes live in gw::ui, and tr() looks their texts up under that full name;
// the translation files file the texts of a class under its own name, as lupdate reads the
// sources. A text not found under the full name is looked for under the last part.
class WindowsTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        QString found = QTranslator::translate(context, sourceText, disambiguation, n);
        if (found.isNull() && context != nullptr) {
            const QByteArray full(context);
            if (const qsizetype last = full.lastIndexOf("::"); last >= 0) {
                found = QTranslator::translate(full.mid(last + 2).constData(), sourceText,
                                               disambiguation, n);
            }
        }
        return found;
    }
};

QString& current() {
    static QString code = QStringLiteral("en");
    return code;
}

std::unique_ptr<QTranslator>& installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

std::span<const Language> languages() {
    return kLanguages;
}

QString knownLanguage(const QString& code) {
    const QString base = code.section('_', 0, 0).section('-', 0, 0).toLower();
    for (const Language& l : kLanguages) {
        if (base == QLatin1String(l.code)) {
            return base;
        }
    }
    return {};
}

QString systemLanguage() {
    for (const QString& ui : QLocale::system().uiLanguages()) {
        if (const QString known = knownLanguage(ui); !known.isEmpty()) {
            return known;
        }
    }
    return QStringLiteral("en");
}

QString savedLanguage(const QSettings& settings) {
    const QString known = knownLanguage(settings.value(kSettingsKey).toString());
    return known.isEmpty() ? systemLanguage() : known;
}

void saveLanguage(QSettings& settings, const QString& code) {
    settings.setValue(kSettingsKey, code);
}

bool setLanguage(const QString& code) {
    const QString known = knownLanguage(code);
    if (known.isEmpty()) {
        return false;
    }
    followCaptions();
    auto translator = std::make_unique<WindowsTranslator>();
    if (known != QLatin1String("en") &&
        !translator->load(QStringLiteral(":/translations/gridwerk_%1.qm").arg(known))) {
        return false; // not compiled in: the windows stay as they are
    }
    if (installed()) {
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
    if (known != QLatin1String("en")) {
        QCoreApplication::installTranslator(translator.get());
        installed() = std::move(translator);
    } else if (QCoreApplication::instance() != nullptr) {
        // No translator to install, but the windows still change back to English.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
    current() = known;
    return true;
}

QString currentLanguage() {
    return current();
}

} // namespace gw::ui
