#pragma once
// The fonts the windows were designed with (Verdana, Arial, "Small Fonts"), found cheaply on
// systems that do not have them.

#include <QFont>
#include <QString>

namespace gw::ui {

/// `family` when the system has it; otherwise the first installed family of a small table of
/// look-alikes (Arial: Liberation Sans, Arimo, ...; Verdana and "Small Fonts": DejaVu Sans,
/// ...); otherwise `family` itself, which Qt then replaces by its own search. Asking Qt for a
/// missing family makes it sort every installed font at that family's first use (about 0.3 ms
/// each at start-up); the table picks what that search picks on common Linux systems.
/// Never fails.
QFont designFont(const QString& family);

} // namespace gw::ui
