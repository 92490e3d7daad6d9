#pragma once
// A control's caption as the table of names writes it, in the windows' language, with the
// program's version and release month put in where the table says "{version}" and
// "{release month}".

#include "ui/control_names.h"

#include <QByteArray>
#include <QString>

class QAbstractButton;
class QWidget;

namespace gw::ui {

/// The caption in the language set last (names::kCaptionContext's translation), placeholders
/// filled in.
QString captionOf(const names::Control& control);

/// Marks `w` as showing `control`'s caption (as text, title, window title, tab caption or
/// accessible name), so that it follows a change of language: see followCaptions.
void markCaption(QWidget* w, const names::Control& control);

/// Marks `w` as showing `source` of translation `context` (mark it with QT_TRANSLATE_NOOP),
/// as text, title, window title, tab caption, tooltip or accessible name, so that it follows a
/// change of language as a caption does; returns its translation, to be shown.
QString followText(QWidget* w, const char* context, const QByteArray& source);

/// Shows on `b` the translation of `prefix` (of `context`, marked with QT_TRANSLATE_NOOP)
/// followed by `subject` as it is (a game's name, a number), and keeps showing the two so
/// through a change of language.
void setPrefixedCaption(QAbstractButton* b, const char* context, const char* prefix,
                        const QString& subject);

/// From now on, a LanguageChange re-sets every marked caption that still shows the text it was
/// given (a caption the window has changed since, PLAY's STOP say, is left to the window).
/// Installs one filter on the application the first time; never fails.
void followCaptions();

} // namespace gw::ui
