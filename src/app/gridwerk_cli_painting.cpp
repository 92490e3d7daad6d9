// The painter's commands: the palette of a slot's picture as a file a paint program loads,
// and a numbered template of a slot to paint from.

#include "app/gridwerk_cli.h"

#ifdef GRIDWERK_HAVE_PICTURES
#include "app/gridwerk_cli_slot.h"
#include "pictures/game_bitmap.h"
#include "pictures/paint_template.h"
#include "pictures/palette_file.h"
#include "pictures/picture_conversion.h"
#include "pictures/picture_file.h"
#include "pictures/png_writer.h"

#include <memory>
#endif

namespace gw::cli {

#ifdef GRIDWERK_HAVE_PICTURES

namespace {

// Used by both painting commands, each with an instance of its own. format, insertOptions,
// transparent and depth matter to palette(), overPicture to paintingTemplate(); slot and out serve
// both.
struct PaintingOptions {
    std::vector<std::string> slot;
    std::string format;
    std::string out;
    bool insertOptions = false;
    std::string transparent = "255,0,255";
    int depth = 6;
    bool overPicture = false;
};

// The slot's picture as it is now.
FileRef slotPicture(Session& s, const SlotChoice& c) {
    return s.paths().file(slotPicturePath(s, c));
}

// Writes either the palette the slot's picture holds now or, with --insert-options, the one a
// conversion with those options would give it. --transparent and --depth have no effect on the
// first.
void palette(Session& s, const PaintingOptions& o, const SlotChoice& slot,
             PaletteFileFormat format) {
    const FileRef picture = slotPicture(s, slot);
    std::vector<Rgb8> colours;
    if (o.insertOptions) {
        ConversionOptions c;
        c.transparent = colourFrom(o.transparent);
        c.depth = o.depth;
        // A car's form is fixed, while a track or sky takes its size and depth from its present
        // picture. The form is passed with the picture because the palette is worked out for the
        // slot.
        const SlotFormat form = slot.kind == "car" ? carSlotFormat() : slotFormatOf(picture);
        colours = insertOptionsPalette(picture, form, c);
    } else {
        colours = slotPicturePalette(picture);
    }
    const FileRef target = s.userFile(o.out);
    writePaletteFile(colours, format, "Gridwerk " + slot.text(), target);
    if (s.json()) {
        s.document({{"path", target.shown},
                    {"slot", slot.text()},
                    {"format", o.format},
                    {"colours", colours.size()}});
        return;
    }
    s.line({target.shown, o.format, std::to_string(colours.size()) + " colours"});
}

// Draws the numbered grid on a fresh template or over the present picture. Both start from the
// decoded picture, so it must exist even when the result shows none of it.
void paintingTemplate(Session& s, const PaintingOptions& o, const SlotChoice& slot) {
    const FileRef picture = slotPicture(s, slot);
    const IndexedPicture now = decodeGameBitmap(readPictureBytes(picture), picture.shown);
    // Taken from the decoded picture for every kind of slot, cars included, so the template has
    // the size of the file that is there.
    const SlotFormat form{now.width, now.height, now.bits};
    // Palette entry 0 is the transparent colour the template uses. at() throws on an empty palette
    // instead of reading past its end; with --over-picture it isn't evaluated.
    const IndexedPicture made =
        o.overPicture ? gridOverPicture(now) : paintTemplate(form, now.palette.at(0), &now);
    const FileRef target = s.userFile(o.out);
    writePng(opaqueRgba(made), false, target);
    // Columns times rows: a car has 8 x 8, so 64 cells are reported.
    const int cells = templateColumns(form.width) * templateRows(form.height);
    if (s.json()) {
        s.document({{"path", target.shown},
                    {"slot", slot.text()},
                    {"width", form.width},
                    {"height", form.height},
                    {"cells", cells},
                    {"cellSide", kTemplateCellSide}});
        return;
    }
    s.line({target.shown, sizeText(form.width, form.height), std::to_string(cells) + " cells"});
}

// Takes exactly two words after --slot: "--slot track 3" gives {"track", "3"}. They stay text
// here; the callbacks turn them into a SlotChoice with slotFrom().
CLI::Option* addSlotOption(CLI::App* cmd, std::vector<std::string>& slot) {
    return cmd
        ->add_option("--slot", slot, "The slot: car ROW (0 to 11), track N or sky N (1 to 16)")
        ->expected(2)
        ->required()
        ->type_name("KIND N");
}

} // namespace

// Adds to the "picture" command, so addPictureCommands() must have run on the same app before:
// get_subcommand() throws when there is no such command.
void addPaintingCommands(CLI::App& app, Action& chosen) {
    CLI::App* picture = app.get_subcommand("picture");

    auto po = std::make_shared<PaintingOptions>();
    CLI::App* pal = picture->add_subcommand(
        "palette",
        "Write the palette of a slot's picture as a GIMP, Photoshop or JASC palette file");
    addSlotOption(pal, po->slot);
    pal->add_option("--format", po->format, "gpl (GIMP), act (Photoshop) or pal (JASC)")
        ->required()
        ->check(CLI::IsMember({"gpl", "act", "pal"}));
    pal->add_option("OUT", po->out, "The palette file to write")->required();
    pal->add_flag("--insert-options", po->insertOptions,
                  "The palette the Insert Options give the picture instead of its own: the "
                  "transparent colour at entry 0, at most 2^depth colours");
    pal->add_option("--transparent", po->transparent,
                    "With --insert-options: the transparent colour (default 255,0,255)")
        ->type_name("R,G,B");
    // The limit is a power of two: 1 allows 2 colours, the default 6 allows 64 and 8 allows 256.
    pal->add_option("--depth", po->depth, "With --insert-options: the depth limit (default 6)")
        ->check(CLI::Range(1, 8));
    // Slot, colour and format are parsed here so that a wrong value fails while the command line
    // is read, before an installation is looked for. The colour's result is dropped because
    // palette() parses it again when it needs it.
    pal->callback([&chosen, po] {
        const SlotChoice slot = slotFrom(po->slot);
        (void)colourFrom(po->transparent);
        // Dereferenced without a test, relying on the IsMember check on --format. A name added to
        // that list must also be known to paletteFileFormatNamed().
        const PaletteFileFormat format = *paletteFileFormatNamed(po->format);
        chosen = [po, slot, format](Session& s) { palette(s, *po, slot, format); };
    });

    auto to = std::make_shared<PaintingOptions>();
    CLI::App* tpl = picture->add_subcommand(
        "template", "Write a paint template of a slot as a PNG: numbered cells of 32 pixels, each "
                    "in its own colour, the slot's transparent area in the transparent colour");
    addSlotOption(tpl, to->slot);
    tpl->add_option("OUT", to->out, "The PNG file to write")->required();
    tpl->add_flag("--over-picture", to->overPicture,
                  "The slot's picture with the grid and numbers drawn over it instead");
    // With 8 columns, cell 10 lies at x = (10 % 8) * 32 = 64 and y = (10 / 8) * 32 = 32, the
    // division being a whole-number one.
    tpl->footer("Cell N lies at x = (N % columns) * 32, y = (N / columns) * 32; a car has 8 x 8 "
                "cells. The slot's picture must be there (extracted).");
    tpl->callback([&chosen, to] {
        const SlotChoice slot = slotFrom(to->slot);
        chosen = [to, slot](Session& s) { paintingTemplate(s, *to, slot); };
    });
}

#else

void addPaintingCommands(CLI::App&, Action&) {
    // The picture command says that this build has no picture library.
}

#endif

} // namespace gw::cli
