#include "pictures/slot_picture_plan.h"

#include "pictures/bmp_reader.h"
#include "platform/failure.h"
#include "platform/game_file_writer.h"

namespace gw {

std::optional<SlotFormat> slotFormatFor(ImageSlot slot, const FileRef& slotPicture) {
    switch (slot) {
    case ImageSlot::Car:
        return carSlotFormat();
    case ImageSlot::Track:
    case ImageSlot::Sky:
        try {
            return slotFormatOf(slotPicture);
        } catch (const Failure&) {
            return std::nullopt; // missing, or no picture the slot's form can be read from
        }
    case ImageSlot::None:
        break;
    }
    return std::nullopt;
}

namespace {

// What the game's converter takes: a 24-bit bitmap without compression, of the slot's size.
bool forGameConverter(std::span<const std::byte> bytes, const std::string& shown,
                      const SlotFormat& slot) {
    const BmpHeader h = parseBmpHeader(bytes, shown); // a damaged one is refused here
    return h.bits == 24 && h.compression == 0 && h.width == slot.width && h.height == slot.height;
}

} // namespace

SlotPicturePlan planSlotPicture(std::span<const std::byte> bytes, const std::string& shown,
                                const std::optional<SlotFormat>& slot,
                                const ConversionOptions& options, TrueColour trueColour) {
    SlotPicturePlan plan;
    plan.slot = slot;
    plan.sourceFormat = sniffPictureFormat(bytes);
    if (slot && trueColour == TrueColour::LeaveToGameConverter &&
        plan.sourceFormat == PictureFormat::Bmp && forGameConverter(bytes, shown, *slot)) {
        (void)conversionColours(*slot, options); // options out of range are refused alike
        plan.original = decodePicture(bytes, shown, limitsFor(slot));
        plan.bytes.assign(bytes.begin(), bytes.end());
        plan.forGameConverter = true;
        return plan;
    }
    if (slot) {
        PicturePreview p = previewPictureBytes(bytes, shown, *slot, options);
        plan.action = p.takenAsIs ? SlotAction::CopyAsIs : SlotAction::Convert;
        plan.original = std::move(p.original);
        plan.converted = std::move(p.converted);
        plan.coloursUsed = p.coloursUsed;
        plan.transparentColourPixels = p.transparentColourPixels;
        if (p.takenAsIs)
            plan.bytes.assign(bytes.begin(), bytes.end());
        return plan;
    }
    (void)conversionColours(carSlotFormat(), options); // options out of range are refused alike
    if (plan.sourceFormat == PictureFormat::Unknown)
        (void)decodePicture(bytes, shown, limitsFor(slot)); // throws the readers' own refusal
    if (plan.sourceFormat != PictureFormat::Bmp)
        throw Failure(err::InvalidPicture,
                      shown + " is a " + pictureFormatName(plan.sourceFormat) +
                          " picture, and the slot has no picture now to take its size from, so "
                          "only a Windows bitmap can go into it as it is; extract the circuit "
                          "first to have this picture converted",
                      shown);
    // Decoded although it is copied: a bitmap the reader cannot read is refused before it
    // replaces anything, and the preview shows it.
    plan.original = decodePicture(bytes, shown, limitsFor(slot));
    plan.bytes.assign(bytes.begin(), bytes.end());
    return plan;
}

SlotPicturePlan planSlotPicture(const FileRef& source, const std::optional<SlotFormat>& slot,
                                const ConversionOptions& options, TrueColour trueColour) {
    const std::vector<std::byte> bytes = readPictureBytes(source);
    return planSlotPicture(bytes, source.shown, slot, options, trueColour);
}

void writeSlotPicture(const SlotPicturePlan& plan, const FileRef& target) {
    if (plan.action == SlotAction::CopyAsIs)
        writeWholeFile(target, plan.bytes);
    else
        writeGameBitmap(plan.converted, target);
}

} // namespace gw
