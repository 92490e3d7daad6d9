#pragma once
// The fonts the windows were designed with (Verdana, Arial, "Small Fonts"), found cheaply on
// systems that do not have them.

#include <QFont>
#include <QString>
#include <QStringList>

namespace gw::ui {

/// `family` when the system has it; otherwise the first installed family of a small table of
/// look-alikes (Arial: Liberation Sans, Arimo, ...; Verdana and "Small Fonts": DejaVu Sans,
/// ...); otherwise `family` itself, which Qt then replaces by its own search. Asking Qt for a
/// missing family makes it sort every installed font at that family's first use (about 0.3 ms
/// each at start-up); the table picks what that search picks on common Linux systems.
/// On Windows the font keeps the letters' designed widths (hinted vertically only), as
/// FreeType lays them out on Linux: GDI's whole-pixel widths make a caption some 7% longer,
/// which cuts it where the design gave it exactly its room. Never fails.
QFont designFont(const QString& family);

/// The system's default font for the controls that set none, with its family replaced by the
/// table's first installed look-alike when the system itself draws another family than the
/// one it names (Wine without Tahoma names "MS Shell Dlg" and draws a serif font); otherwise
/// `systemDefault` as it is. Never fails.
QFont designDefaultFont(const QFont& systemDefault);

/// The rule of designDefaultFont: the family to use when the system names `asked` and draws
/// `drawn`, with the families `installed`. Never fails.
QString defaultFamily(const QString& asked, const QString& drawn, const QStringList& installed);

/// The rule of designFont over the families `installed` (as Qt names them; a family that
/// several foundries make carries its foundry, "Nimbus Sans [urw]"). Families are compared
/// without regard to case and without the foundry; a look-alike is returned without one, an
/// installed `family` as it was asked for. Never fails.
QString designFamily(const QString& family, const QStringList& installed);

/// A family name as Qt lists it, less the foundry it may carry: "Nimbus Sans [urw]" gives
/// "Nimbus Sans"; a name without one is returned as it is.
QString withoutFoundry(const QString& family);

} // namespace gw::ui
