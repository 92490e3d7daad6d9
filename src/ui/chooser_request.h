#pragma once
// What a caller asks of the file chooser for one opening: its mode (which gives the OPEN
// button's caption, the file pattern and what OPEN asks, see chooser_mode.h), the window
// caption, the picture slot of the picture modes (and, for opening a picture, what the
// conversion panel previews for), and what OPEN does with the chosen file.

#include "pictures/game_bitmap.h"
#include "sounds/wave_facts.h"
#include "state/editor_state.h"
#include "ui/chooser_mode.h"
#include "ui/conversion_choices.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace gw::ui {

class FileChooser;

/// How a page reaches the chooser: its owner makes it at the first use, and again after its
/// close box discarded it.
using ChooserAccess = std::function<FileChooser&()>;

/// The slot a picture chosen to open goes into, for the conversion panel's previews.
struct PictureTarget {
    std::optional<gw::SlotFormat> format; ///< none: the slot's picture cannot tell its form
    PaletteChoice palette;
};

struct ChooserRequest {
    ChooserMode mode = ChooserMode::OpenPicture;
    QString caption; ///< the window's caption
    /// The picture modes' slot; the editor state keeps it from this opening on. None leaves
    /// the state's slot as it is.
    gw::ImageSlot slot = gw::ImageSlot::None;
    /// What OPEN does once it has accepted the choice: the procedure of the mode, which reads
    /// the chosen file from the chooser and reports its own failures. Empty: nothing.
    std::function<void(FileChooser&)> onOpen;
    /// A mode that asks before replacing a file (ChooserQuestion::ReplaceFile): the host path
    /// the procedure would write for the choice as it stands (its ending added). When a file
    /// is there, OPEN asks before replacing it, and No leaves the chooser open. Empty: nothing
    /// is asked.
    std::function<std::string(const FileChooser&)> writes = {};
    /// Opening a picture: the conversion panel is shown and previews for this slot. None:
    /// the panel is hidden.
    std::optional<PictureTarget> picture = {};
    /// A mode that asks before converting (ChooserQuestion::ConvertPicture): asked once OPEN
    /// has accepted the choice, before the procedure; false leaves the chooser open with
    /// nothing done (the user declined). Empty: nothing is asked.
    std::function<bool(FileChooser&)> confirm = {};
    /// A file to open the chooser on (a file dropped on the window): its folder is shown and
    /// its row chosen as a click chooses it, so its preview is shown. Empty: none.
    std::filesystem::path startWith = {};
    /// The sound mode: how a clicked wave compares with the sound's current one (its length,
    /// format and the loop points), shown under its details. Empty: nothing is shown.
    std::function<std::string(const gw::WaveFacts&)> compareWave = {};
};

} // namespace gw::ui
