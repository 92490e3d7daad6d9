#pragma once
// Any picture into a slot: read, scaled to the slot's size, reduced to its palette and
// written as the game's bitmap. A file already in the slot's form is put in as it is. The
// preview does all of it in memory, for the chooser to show before anything is written.

#include "pictures/game_bitmap.h"
#include "pictures/picture.h"
#include "pictures/picture_scaler.h"
#include "platform/file_io.h"

#include <optional>

namespace gw {

/// The choices of a conversion; the defaults are the cars tab's Insert Options.
struct ConversionOptions {
    Rgb8 transparent{255, 0, 255};
    int depth = 6; ///< at most 2^depth colours (1 to 8), entry 0 included
    Fit fit = Fit::Keep;
    bool dither = true;
    /// The picture's own pixels of exactly the transparent colour: false, they become
    /// transparent like the free area; true, they take the nearest other colour and stay seen.
    bool keepTransparentColourPixels = false;
};

/// What a reader must give for a conversion into the slot: the slot's size at least, so that
/// a larger picture is read reduced. A slot of unknown form needs what a preview shows.
PictureLimits limitsFor(const std::optional<SlotFormat>& slot);

/// The colours a conversion may use: 2^depth, but no more than the slot's palette holds.
/// Throws Failure err::InvalidArgument for a depth outside 1 to 8.
int conversionColours(const SlotFormat& slot, const ConversionOptions& options);

/// The picture scaled to the slot and reduced to its palette. Throws Failure err::InvalidArgument
/// for options out of range.
IndexedPicture convertPicture(const Picture& picture, const SlotFormat& slot,
                              const ConversionOptions& options);

/// A game bitmap's palette and pixels, as the file holds them. Throws Failure err::InvalidPicture
/// naming `shown` for bytes that are not an uncompressed palette bitmap.
IndexedPicture decodeGameBitmap(std::span<const std::byte> bytes, const std::string& shown);

/// The picture as the palette shows it, transparent where entry 0 is used.
Picture toRgba(const IndexedPicture& picture);

struct PicturePreview {
    Picture original;         ///< the file as read
    IndexedPicture converted; ///< what the slot would get
    bool takenAsIs = false;   ///< the file is already in the slot's form and would be copied
    int coloursUsed = 0;
    /// Opaque pixels of the picture in the slot that have exactly the transparent colour:
    /// transparent in the game unless keepTransparentColourPixels moved them.
    int transparentColourPixels = 0;
};

/// What putPictureIntoSlot would write of these bytes, in memory. Throws Failure
/// err::InvalidPicture naming `shown` when they are no picture that can be read,
/// err::InvalidArgument for options out of range.
PicturePreview previewPictureBytes(std::span<const std::byte> bytes, const std::string& shown,
                                   const SlotFormat& slot, const ConversionOptions& options);

/// What putPictureIntoSlot would write, in memory; nothing is written. Throws Failure
/// err::FileNotFound/err::PathNotFound/err::PermissionDenied naming the file when it cannot be
/// read, err::InvalidPicture when it is no picture that can be read, err::InvalidArgument for
/// options out of range.
PicturePreview previewPicture(const FileRef& source, const SlotFormat& slot,
                              const ConversionOptions& options);

struct SlotWrite {
    bool copiedAsIs = false;
    int coloursUsed = 0;
    int transparentColourPixels = 0; ///< as in PicturePreview
};

/// Puts `source` into the slot picture `target`: its bytes as they are when the slot takes
/// them so, else converted. Written through the game-file writer; on any failure the target
/// is as it was. Throws as previewPicture, and Failure naming the target when it cannot be
/// written.
SlotWrite putPictureIntoSlot(const FileRef& source, const SlotFormat& slot,
                             const ConversionOptions& options, const FileRef& target);

} // namespace gw
