// The picture commands: any PNG, JPEG or bitmap converted into a car, track or sky slot, and
// what a picture file is. Builds without the picture libraries say so instead.

#include "app/gridwerk_cli.h"

#ifdef GRIDWERK_HAVE_PICTURES
#include "app/gridwerk_cli_slot.h"
#include "pictures/picture_conversion.h"
#include "pictures/picture_info.h"
#include "platform/failure.h"

#include <filesystem>
#endif

#include <memory>

namespace gw::cli {

#ifdef GRIDWERK_HAVE_PICTURES

namespace {

// Shared by convert and info; info uses just file and slot. fit, dither and ownTransparent hold
// words the parser has checked, and the convert callback translates them into ConversionOptions.
struct PictureOptions {
    std::string file;
    std::vector<std::string> slot;
    std::string transparent = "255,0,255";
    int depth = 6;
    std::string fit = "keep";
    std::string dither = "on";
    std::string ownTransparent = "clear";
    std::string out;
};

// A car slot always takes the same form; a track or sky slot takes that of its picture now,
// which is there only once the circuit has been extracted.
SlotFormat slotFormatFor(Session& s, const SlotChoice& c) {
    // Returns before a file is looked at, so converting into a car slot needs no picture in that
    // slot.
    if (c.kind == "car")
        return carSlotFormat();
    const FileRef picture = s.paths().file(slotPicturePath(s, c));
    // With an error code exists() doesn't throw: a path that can't be examined counts as missing
    // and gets the message below, which tells the user how to extract the circuit.
    std::error_code missing;
    if (!std::filesystem::exists(picture.host, missing))
        throw Failure(err::FileNotFound,
                      "The " + c.kind + " picture of circuit " + std::to_string(c.number) +
                          " is not there yet (" + picture.shown +
                          "): extract the circuit first (gridwerk-cli tracks extract " +
                          std::to_string(c.number) + "), so that its size and depth are known",
                      picture.shown);
    return slotFormatOf(picture);
}

// Converts one file into the form of the slot and writes it to the slot's picture or to --out. The
// slot and the conversion options arrive already parsed from the callback.
void convert(Session& s, const PictureOptions& o, const SlotChoice& slot,
             const ConversionOptions& conv) {
    const FileRef source = s.paths().file(o.file);
    // Settled before anything is written, because the target is normally the very picture that a
    // track or sky slot takes its size and depth from.
    const SlotFormat format = slotFormatFor(s, slot);
    // With --out the slot still decides the form, but the result goes to the named file and not to
    // the slot's picture.
    const FileRef target = s.paths().file(o.out.empty() ? slotPicturePath(s, slot) : o.out);
    // The result says whether the source already had the slot's form and was copied, which the
    // report gives as "converted": false.
    const SlotWrite w = putPictureIntoSlot(source, format, conv, target);
    if (s.json()) {
        s.document({{"path", target.shown},
                    {"slot", slot.text()},
                    {"converted", !w.copiedAsIs},
                    {"width", format.width},
                    {"height", format.height},
                    {"bits", format.bits},
                    {"colours", w.coloursUsed},
                    {"transparentColourPixels", w.transparentColourPixels}});
        return;
    }
    std::vector<std::string> fields{target.shown, w.copiedAsIs ? "copied as it is" : "converted",
                                    sizeText(format.width, format.height),
                                    std::to_string(format.bits) + " bits",
                                    std::to_string(w.coloursUsed) + " colours"};
    // Adds a sixth field when the count is above zero, so a text line has five or six fields. The
    // wording follows --own-transparent: with "keep" the pixels moved to another colour, with
    // "clear" they became transparent. The JSON document has the number even when it is 0.
    if (w.transparentColourPixels > 0)
        fields.push_back(std::to_string(w.transparentColourPixels) +
                         (conv.keepTransparentColourPixels
                              ? " pixels of the transparent colour moved to the nearest other"
                              : " pixels of the picture had the transparent colour and are "
                                "transparent"));
    s.line(fields);
}

// Describes a file and says whether the slot would take it unchanged; nothing is written.
void info(Session& s, const PictureOptions& o) {
    // Without --slot the file is judged for a car. The row 0 is a filler, as slotFormatFor()
    // ignores the number of a car, and the output therefore says "car" with no row.
    const SlotChoice slot = o.slot.empty() ? SlotChoice{"car", 0} : slotFrom(o.slot);
    const FileRef file = s.paths().file(o.file);
    // For a track or sky slot this fails if the circuit's picture isn't there, even though the
    // file asked about can be read.
    const PictureInfo i = pictureInfo(file, slotFormatFor(s, slot));
    const std::string slotText = o.slot.empty() ? "car" : slot.text();
    if (s.json()) {
        s.document({{"path", file.shown},
                    {"format", pictureFormatName(i.format)},
                    {"width", i.width},
                    {"height", i.height},
                    {"bits", i.bitsPerPixel},
                    {"kind", i.kind},
                    {"alpha", i.alpha},
                    {"slot", slotText},
                    {"takenAsIs", i.takenAsIs},
                    {"orientation", i.orientation},
                    {"profile", i.profile}});
        return;
    }
    // One table for the text output, printed in this order as key=value, for example "alpha=no".
    // The JSON document above is built separately, so a new property has to be added in both
    // places.
    const std::pair<const char*, std::string> lines[] = {
        {"path", file.shown},
        {"format", pictureFormatName(i.format)},
        {"size", sizeText(i.width, i.height)},
        {"bits", std::to_string(i.bitsPerPixel)},
        {"kind", i.kind},
        {"alpha", i.alpha ? "yes" : "no"},
        {"slot", slotText},
        {"taken-as-is", i.takenAsIs ? "yes" : "no, it is converted"},
        {"orientation", std::to_string(i.orientation)},
        {"profile", i.profile ? "yes" : "no"},
    };
    for (const auto& [key, value] : lines)
        s.line({std::string(key) + "=" + value});
}

} // namespace

// Registers the "picture" command that addPaintingCommands() later looks up by name. As with the
// other commands, the callbacks store an action and leave the work for later.
void addPictureCommands(CLI::App& app, Action& chosen) {
    CLI::App* picture = app.add_subcommand(
        "picture", "Pictures: any PNG, JPEG or bitmap converted into a car, track or sky slot");
    picture->require_subcommand(1);

    auto o = std::make_shared<PictureOptions>();
    CLI::App* conv = picture->add_subcommand(
        "convert", "Convert a picture to the slot's form and write it into the slot's picture "
                   "(a file already in that form is copied as it is)");
    conv->add_option("FILE", o->file, "The picture: PNG, JPEG or Windows bitmap")->required();
    conv->add_option("--slot", o->slot, "The slot: car ROW (0 to 11), track N or sky N (1 to 16)")
        ->expected(2)
        ->required()
        ->type_name("KIND N");
    // The default in this help text is typed by hand, as is the one of --depth, and has to be
    // changed together with the initial values in PictureOptions. The options with
    // capture_default_str() take theirs from the struct.
    conv->add_option("--transparent", o->transparent,
                     "Transparent colour, palette entry 0 (default 255,0,255)")
        ->type_name("R,G,B");
    conv->add_option("--depth", o->depth, "Depth limit: at most 2^D colours (default 6)")
        ->check(CLI::Range(1, 8));
    conv->add_option("--fit", o->fit,
                     "keep: the aspect ratio, the free area transparent; stretch: fill the slot")
        ->check(CLI::IsMember({"keep", "stretch"}))
        ->capture_default_str();
    conv->add_option("--dither", o->dither, "Dithering")
        ->check(CLI::IsMember({"on", "off"}))
        ->capture_default_str();
    conv->add_option("--own-transparent", o->ownTransparent,
                     "The picture's own pixels of exactly the transparent colour: clear (they "
                     "become transparent) or keep (they take the nearest other colour)")
        ->check(CLI::IsMember({"clear", "keep"}))
        ->capture_default_str();
    conv->add_option("--out", o->out, "Write here instead of into the slot's picture");
    conv->footer("A track or sky slot takes the size and depth of the picture it holds now, so "
                 "its circuit must have been extracted.");
    // Runs while the command line is read, so a malformed slot or colour is reported before the
    // installation is looked for. The comparisons rely on the IsMember checks: with two permitted
    // words each, whatever isn't "stretch" is "keep".
    conv->callback([&chosen, o] {
        const SlotChoice slot = slotFrom(o->slot);
        ConversionOptions c;
        c.transparent = colourFrom(o->transparent);
        c.depth = o->depth;
        c.fit = o->fit == "stretch" ? Fit::Stretch : Fit::Keep;
        c.dither = o->dither == "on";
        c.keepTransparentColourPixels = o->ownTransparent == "keep";
        // The parsed slot and options are copied into the action, as they are locals of this
        // callback; the shared pointer keeps the file names alive.
        chosen = [o, slot, c](Session& s) { convert(s, *o, slot, c); };
    });

    auto io = std::make_shared<PictureOptions>();
    CLI::App* inf = picture->add_subcommand(
        "info", "What a picture file is, and whether a slot takes it as it is");
    inf->add_option("FILE", io->file, "The picture file")->required();
    inf->add_option("--slot", io->slot, "The slot to judge it for (default: a car slot)")
        ->expected(2)
        ->type_name("KIND N");
    inf->callback([&chosen, io] {
        // --slot is optional here and an empty list means a car, so slotFrom() is skipped for it.
        // Otherwise the call serves as an early check and its result is dropped; info() parses the
        // words again.
        if (!io->slot.empty())
            (void)slotFrom(io->slot);
        chosen = [io](Session& s) { info(s, *io); };
    });
}

#else

namespace {
// Used twice: as the footer of the command's help and as the text of the refusal when the command
// is run.
constexpr const char* kLeftOut =
    "Picture conversion is not part of this build: it needs libpng, libjpeg and libimagequant, "
    "which this build of gridwerk-cli was made without. Convert pictures with the Linux build, "
    "or put a Windows bitmap already in the slot's form into the game.";
} // namespace

// The command is registered even without the libraries, so that using it explains why it can't
// work instead of being reported as unknown.
void addPictureCommands(CLI::App& app, Action& chosen) {
    CLI::App* picture = app.add_subcommand(
        "picture",
        "Picture conversion: not part of this build (no libpng, libjpeg, libimagequant)");
    picture->footer(kLeftOut);
    // These three settings let a full command line through: "picture convert a.png --slot car 3"
    // names a subcommand and options that don't exist in this build. Unknown words are kept as
    // extras and not handed to the parent, so parsing reaches the callback instead of stopping
    // with an error.
    picture->fallthrough(false);
    picture->allow_extras();
    picture->prefix_command();
    // The refusal is thrown by the stored action and not by the callback, so it arises where the
    // failures of other commands do, when the action is run.
    picture->callback([&chosen] { chosen = [](Session&) { throw Refusal(kLeftOut); }; });
}

#endif

} // namespace gw::cli
