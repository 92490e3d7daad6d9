#pragma once
// What putting a user's picture file into a car, track or sky slot comes to, decided before
// anything is written: the file copied as it is (already in the slot's form), converted to
// the slot's form, or refused (no reader takes it). The decision is made once, in memory, so
// that a preview shows exactly what is written afterwards.

#include "pictures/game_bitmap.h"
#include "pictures/picture.h"
#include "pictures/picture_conversion.h"
#include "pictures/picture_file.h"
#include "platform/file_io.h"
#include "state/editor_state.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gw {

/// Who turns a 24-bit bitmap of the slot's size into the game's form: the editor, or the
/// game's own converter at INSERT (the cars tab's 24-bit option), which gets the file as it is.
enum class TrueColour {
    Convert,
    LeaveToGameConverter,
};

enum class SlotAction {
    CopyAsIs, ///< the file's own bytes go into the slot
    Convert,  ///< the converted picture goes into the slot
};

struct SlotPicturePlan {
    SlotAction action = SlotAction::CopyAsIs;
    /// The form the slot takes; none when its picture now cannot tell (a circuit not
    /// extracted yet), and a Windows bitmap is then copied as it is.
    std::optional<SlotFormat> slot;
    PictureFormat sourceFormat = PictureFormat::Unknown;
    /// The file as read: at its own size, or reduced by a whole factor where it is larger
    /// than the slot needs (its sourceWidth and sourceHeight are then the file's own).
    Picture original;
    std::vector<std::byte> bytes; ///< CopyAsIs: what is written
    /// Convert: what is written. CopyAsIs into a slot of known form: the file's own palette
    /// and pixels. Empty otherwise.
    IndexedPicture converted;
    int coloursUsed = 0; ///< of `converted`, 0 when it is empty
    /// Convert: opaque pixels of exactly the transparent colour (see PicturePreview).
    int transparentColourPixels = 0;
    /// CopyAsIs of a 24-bit bitmap of the slot's size, left to the game's converter.
    bool forGameConverter = false;
};

/// The form a slot's picture takes: a car's is always 256 x 256 at 8 bits; a track's or
/// sky's is that of `slotPicture`, the picture it holds now, and none when that file is
/// missing or is no palette bitmap. None for ImageSlot::None. Never throws.
std::optional<SlotFormat> slotFormatFor(ImageSlot slot, const FileRef& slotPicture);

/// Decides from the file's bytes: a file the slot takes as it is is copied; with
/// TrueColour::LeaveToGameConverter, so is an uncompressed 24-bit Windows bitmap of the slot's
/// size; any other picture the readers take is converted with `options`; when the slot's form is
/// not known, a Windows bitmap is copied as it is and anything else is refused. Throws Failure
/// err::InvalidPicture naming `shown` when no reader takes the bytes (or they are damaged, cut
/// short, of no pixels or above 16384 x 16384), or when the slot's form is unknown and they are no
/// Windows bitmap; err::InvalidArgument for options out of range; std::bad_alloc when the picture
/// does not fit in memory.
SlotPicturePlan planSlotPicture(std::span<const std::byte> bytes, const std::string& shown,
                                const std::optional<SlotFormat>& slot,
                                const ConversionOptions& options,
                                TrueColour trueColour = TrueColour::Convert);

/// The same, reading the file first. Throws also Failure
/// err::FileNotFound/err::PathNotFound/err::PermissionDenied naming the file when it cannot be
/// read.
SlotPicturePlan planSlotPicture(const FileRef& source, const std::optional<SlotFormat>& slot,
                                const ConversionOptions& options,
                                TrueColour trueColour = TrueColour::Convert);

/// Writes what the plan decided over `target` through the game-file writer: the bytes for a
/// copy, the game's bitmap of the converted picture otherwise. On failure throws Failure
/// naming the target, which is then as it was.
void writeSlotPicture(const SlotPicturePlan& plan, const FileRef& target);

} // namespace gw
