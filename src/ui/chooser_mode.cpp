/*
 * Keeps the fixed table that gives a chooser mode its button caption, wildcards and question, and
 * looks modes up in it by their numeric value. The caption and pattern lookups both go through
 * chooserMode, so a line's position decides what a mode gets.
 */
#include "ui/chooser_mode.h"

#include <QCoreApplication>

namespace gw::ui {

namespace {
using enum ChooserMode;
using Q = ChooserQuestion;
} // namespace

// QT_TRANSLATE_NOOP only marks a caption for extraction; the table stores the untranslated text,
// which openCaption translates under the same "FileChooser" context.
const std::array<ChooserModeLine, 10> kChooserModes{{
    {OpenPicture, QT_TRANSLATE_NOOP("FileChooser", "&OPEN"), "*.BMP;*.PNG;*.JPG;*.JPEG",
     Q::ConvertPicture},
    {SavePicture, QT_TRANSLATE_NOOP("FileChooser", "&SAVE"), "*.BMP", Q::ReplaceFile},
    {OpenCarSet, QT_TRANSLATE_NOOP("FileChooser", "&OPEN CARSET"), "*.cst", Q::None},
    {SaveCarSet, QT_TRANSLATE_NOOP("FileChooser", "&SAVE CARSET"), "*.cst", Q::ReplaceFile},
    {OpenSound, QT_TRANSLATE_NOOP("FileChooser", "&OPEN SOUND"), "*.wav", Q::UsableWave},
    {SavePalette, QT_TRANSLATE_NOOP("FileChooser", "&SAVE PALETTE"), "*.gpl;*.act;*.pal",
     Q::ReplaceFile},
    {SaveTemplate, QT_TRANSLATE_NOOP("FileChooser", "&SAVE TEMPLATE"), "*.png", Q::ReplaceFile},
    {WatchPicture, QT_TRANSLATE_NOOP("FileChooser", "&WATCH"), "*.BMP;*.PNG;*.JPG;*.JPEG", Q::None},
    {OpenMod, QT_TRANSLATE_NOOP("FileChooser", "&OPEN MOD"), "*.gwmod", Q::None},
    {SaveMod, QT_TRANSLATE_NOOP("FileChooser", "&SAVE MOD"), "*.gwmod", Q::ReplaceFile},
}};

// OpenSound has the value 4 and so takes the fifth line, "*.wav"; at() throws std::out_of_range
// for a value past the table.
const ChooserModeLine& chooserMode(ChooserMode mode) {
    // The table is in the order of the enumeration; a test holds it to that.
    return kChooserModes.at(static_cast<std::size_t>(mode));
}

QString openCaption(ChooserMode mode) {
    return QCoreApplication::translate("FileChooser", chooserMode(mode).openCaption);
}

QString filePattern(ChooserMode mode) {
    return QString::fromUtf8(chooserMode(mode).pattern);
}

} // namespace gw::ui
