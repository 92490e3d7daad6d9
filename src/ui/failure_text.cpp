/*
 * Turns a numbered failure into the text a window shows. The failure's number picks a row of a
 * fixed table, and that row's English words serve both as the key of the translation and as the
 * prefix to be replaced in the core's description. The report then puts the number in front of the
 * result. Nothing is kept between calls.
 */
#include "ui/failure_text.h"

#include "ui/qt_text.h"

#include <QCoreApplication>
#include <string_view>

namespace gw::ui {

namespace {

struct NumberWords {
    int number;
    // Compared by exact, case-sensitive prefix: if the core's wording changes, the translation is
    // put before the English text instead of replacing it.
    const char* words; ///< as the core writes them at the start of its descriptions
};

// The core's words for each of its failure numbers, marked for translation.
constexpr NumberWords kNumberWords[] = {
    {err::InvalidArgument,
     QT_TRANSLATE_NOOP("gw::ui::Failure", "Invalid procedure call or argument")},
    {err::Overflow, QT_TRANSLATE_NOOP("gw::ui::Failure", "Overflow")},
    {err::OutOfMemory, QT_TRANSLATE_NOOP("gw::ui::Failure", "Out of memory")},
    {err::TypeMismatch, QT_TRANSLATE_NOOP("gw::ui::Failure", "Type mismatch")},
    {err::InternalError, QT_TRANSLATE_NOOP("gw::ui::Failure", "Internal error")},
    {err::BadFileName, QT_TRANSLATE_NOOP("gw::ui::Failure", "Bad file name")},
    {err::FileNotFound, QT_TRANSLATE_NOOP("gw::ui::Failure", "File not found")},
    {err::FileAlreadyOpen, QT_TRANSLATE_NOOP("gw::ui::Failure", "File already open")},
    {err::DeviceIO, QT_TRANSLATE_NOOP("gw::ui::Failure", "Device I/O error")},
    {err::DiskFull, QT_TRANSLATE_NOOP("gw::ui::Failure", "Disk full")},
    {err::PastEnd, QT_TRANSLATE_NOOP("gw::ui::Failure", "Input past end of file")},
    {err::PermissionDenied, QT_TRANSLATE_NOOP("gw::ui::Failure", "Permission denied")},
    {err::PathFileAccess, QT_TRANSLATE_NOOP("gw::ui::Failure", "Path/File access error")},
    {err::PathNotFound, QT_TRANSLATE_NOOP("gw::ui::Failure", "Path not found")},
    {err::InvalidPicture, QT_TRANSLATE_NOOP("gw::ui::Failure", "Invalid picture")},
};

// The context must equal the one in the table's QT_TRANSLATE_NOOP marks, or the lookup finds
// nothing and returns the English.
QString translated(const char* text) {
    return QCoreApplication::translate("gw::ui::Failure", text);
}

} // namespace

QString failureDescription(const gw::Failure& f) {
    const QString description = qs(f.description());
    for (const NumberWords& w : kNumberWords) {
        if (w.number != f.number()) {
            continue;
        }
        const QString english = QString::fromLatin1(w.words);
        const QString inLanguage = translated(w.words);
        // Also true when a language lacks these words, since translate() then returns its source
        // text.
        if (inLanguage == english) {
            return description; // English: the core's text as it is
        }
        // "File not found (x)" keeps " (x)" after the translated words.
        if (description.startsWith(english)) {
            return inLanguage + description.mid(english.size());
        }
        return inLanguage + QStringLiteral(": ") + description;
    }
    // A number outside the table keeps the core's text.
    return description;
}

// Both values go into one arg() call, so a "%1" inside a description is not taken for a
// placeholder.
QString failureReport(const gw::Failure& f) {
    //: The report of a numbered failure: %1 its number, %2 its description.
    return QCoreApplication::translate("gw::ui::Failure", "Error %1 - %2")
        .arg(qs(gw::signedDecimal(f.number())), failureDescription(f));
}

} // namespace gw::ui
