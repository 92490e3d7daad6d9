#pragma once
// The modes of the file chooser, one line each in kChooserModes (chooser_mode.cpp): what an
// opening is for, the OPEN button's caption, the file list's wildcards, and what OPEN asks
// about the chosen name, clicked or typed, before it runs the procedure of the request.
//
// To add a mode: a value of ChooserMode and its line in the table. Its caller builds a
// ChooserRequest with the procedure OPEN runs, and for a mode that asks before replacing or
// converting, what it asks about (ChooserRequest::writes, ::confirm).

#include <QString>
#include <array>

namespace gw::ui {

enum class ChooserMode {
    OpenPicture,
    SavePicture,
    OpenCarSet,
    SaveCarSet,
    OpenSound,
    SavePalette,  ///< a slot picture's palette as a paint program's palette file
    SaveTemplate, ///< a paint template of a slot as a PNG
    WatchPicture, ///< a picture file to follow while the player paints it elsewhere
    OpenMod,      ///< a mod file to install
    SaveMod,      ///< the mod file MAKE MOD... writes
};

/// What OPEN asks or checks about the chosen name before the mode's procedure runs; a No, or
/// a wave refused, leaves the chooser open with nothing done.
enum class ChooserQuestion {
    None,
    /// A file is at the path the procedure writes (ChooserRequest::writes): replace it?
    ReplaceFile,
    /// A picture to be converted whose preview was not on the screen (a typed name, a file
    /// written since): convert it? (ChooserRequest::confirm)
    ConvertPicture,
    /// A wave not clicked since the opening, or changed since, is inspected; one the editor
    /// cannot use is refused.
    UsableWave,
};

struct ChooserModeLine {
    ChooserMode mode;
    const char* openCaption; ///< the OPEN button's caption
    const char* pattern;     ///< the file list's wildcards, "*.BMP"
    ChooserQuestion question;
};

/// Every mode, in the order of ChooserMode.
extern const std::array<ChooserModeLine, 10> kChooserModes;

/// The table's line of `mode`.
const ChooserModeLine& chooserMode(ChooserMode mode);

/// The OPEN button's caption of a mode: "&OPEN", "&SAVE", "&OPEN CARSET", "&SAVE CARSET",
/// "&OPEN SOUND", "&SAVE PALETTE", "&SAVE TEMPLATE", "&WATCH", "&OPEN MOD", "&SAVE MOD".
QString openCaption(ChooserMode mode);

/// The wildcards of a mode: every picture kind the editor converts for opening or watching a
/// picture ("*.BMP;*.PNG;*.JPG;*.JPEG"), "*.BMP" for saving one, "*.cst" for car sets, "*.wav"
/// for sounds, "*.gpl;*.act;*.pal" for palettes, "*.png" for templates, "*.gwmod" for mods.
QString filePattern(ChooserMode mode);

} // namespace gw::ui
