/*
 * Moves pictures and car sets between the game's folders and the file picked in the chooser, and
 * builds the requests that tie these operations to OPEN. The requests capture the editor context
 * by reference, so it must outlive them. When a picture is opened, the confirm step comes before
 * the procedure, and both plan through the chooser's one conversion preview. A gw::Failure caught
 * in a procedure is shown through the chooser instead of being passed on.
 */
#include "ui/chooser_procedures.h"

#include "cars/car_set_file.h"
#include "install/circuit_table.h"
#include "install/team_table.h"
#include "pictures/slot_picture_plan.h"
#include "platform/failure.h"
#include "platform/game_file_writer.h"
#include "state/chosen_path.h"
#include "ui/conversion_preview.h"
#include "ui/editor_context.h"
#include "ui/failure_text.h"
#include "ui/file_chooser.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <optional>

namespace gw::ui {

namespace {

// The game-form path of the slot's picture file; none for a slot that is no picture.
std::optional<std::string> slotPicture(const gw::EditorState& st, gw::ImageSlot slot) {
    // The path follows the selection at the time of the call: a request stores just the slot, so a
    // selection changed before OPEN changes which game file is read or written.
    switch (slot) {
    case gw::ImageSlot::Car:
        return gw::carPicturePath(st.gamePaths().CarDir, st.selection().CarFile);
    case gw::ImageSlot::Track:
        return gw::circuitPicturePath(st.gamePaths().CircuitsDir, st.selection().TrackFile);
    case gw::ImageSlot::Sky:
        return gw::circuitPicturePath(st.gamePaths().CircuitsDir, st.selection().SkyFile);
    case gw::ImageSlot::None:
        break;
    }
    return std::nullopt;
}

// The form the slot's picture takes, read from the picture it holds now.
std::optional<gw::SlotFormat> slotFormat(EditorContext& context, gw::ImageSlot slot) {
    const auto picture = slotPicture(context.state(), slot);
    if (!picture)
        return std::nullopt;
    return gw::slotFormatFor(slot, context.paths().file(*picture));
}

// Where the saving procedures write: the chosen path with the ending each adds.
std::string savedPicturePath(const FileChooser& chooser) {
    // Used both as the request's path to check for an existing file and by saveSlotPicture, so the
    // replace question concerns the very file that is written. A chosen path ending in CAR1
    // becomes one ending in CAR1.bmp.
    return gw::ensureEnding(chooser.chosenPath(), ".bmp");
}

std::string savedCarSetPath(const FileChooser& chooser) {
    return gw::carSetTargetName(chooser.chosenPath());
}

// The chooser stays open with the name selected, for the player to choose again.
void report(FileChooser& chooser, const gw::Failure& f) {
    chooser.refuse(failureReport(f));
}

} // namespace

void openSlotPicture(FileChooser& chooser, EditorContext& context, gw::ImageSlot slot,
                     PictureBox* shownIn) {
    const auto picture = slotPicture(context.state(), slot);
    if (!picture)
        return;
    try {
        const gw::FileRef source = chooser.chosenFile();
        // The slot's format is derived from this same file, so planning has to come before the
        // write that replaces it.
        const gw::FileRef target = context.paths().file(*picture);
        // The panel's preview when it is of this file as it is now; else made now. Either
        // way the file is read and decided before anything is written.
        const gw::SlotPicturePlan plan =
            chooser.conversionPreview().planForOpen(source, slotFormat(context, slot)).plan;
        gw::writeSlotPicture(plan, target);
        // Loads the slot's file, not the chosen one, because the write may have converted the
        // picture; this must follow the write to show the new content.
        if (shownIn != nullptr)
            shownIn->load(target);
        chooser.refreshFiles();
    } catch (const gw::Failure& f) {
        report(chooser, f);
    }
}

bool confirmSlotPicture(FileChooser& chooser, EditorContext& context, gw::ImageSlot slot) {
    // With no picture slot there is nothing to ask; openSlotPicture then returns without doing
    // anything.
    if (!slotPicture(context.state(), slot))
        return true;
    const gw::FileRef source = chooser.chosenFile();
    try {
        const ConversionPreview::ForOpen open =
            chooser.conversionPreview().planForOpen(source, slotFormat(context, slot));
        // The question is asked just when both hold: the plan converts, and its preview was not
        // shown before. A picture that goes in as it is, or whose conversion was already seen,
        // passes straight on.
        if (open.plan.action != gw::SlotAction::Convert || open.shownBefore)
            return true;
        // Relies on a Convert plan carrying a slot format, so the action test above has to stay
        // ahead of this dereference.
        const gw::SlotFormat& to = *open.plan.slot;
        // Uses the panel's current options, so the number in the question agrees with the
        // previewed conversion.
        const int colours = gw::conversionColours(to, chooser.conversionPreview().options());
        // The five texts go into one arg() call, which replaces all markers in a single pass; with
        // chained calls, a file name containing "%2" would be filled in by the next argument.
        return askYesNo(&chooser,
                        QCoreApplication::translate(
                            "FileChooser",
                            "%1 is a %2 picture of %3, not in the form the game takes.\n\n"
                            "Convert it to %4 with at most %5 colours, as the preview shows, "
                            "and put it in?")
                            .arg(qsPath(source.host.filename()),
                                 qs(gw::pictureFormatName(open.plan.sourceFormat)),
                                 qs(gw::sizeText(open.sourceWidth, open.sourceHeight)),
                                 qs(gw::sizeText(to.width, to.height)), QString::number(colours)));
    } catch (const gw::Failure&) {
        return true; // the procedure meets the refusal and reports it
    }
}

void saveSlotPicture(FileChooser& chooser, EditorContext& context, gw::ImageSlot slot) {
    const auto picture = slotPicture(context.state(), slot);
    if (!picture)
        return;
    try {
        const gw::FileRef target = gw::hostFile(fsPath(qs(savedPicturePath(chooser))));
        // The picture is copied without conversion, from the slot's file to the chosen path.
        gw::copyFileOver(context.paths().file(*picture), target);
        chooser.refreshFiles();
    } catch (const gw::Failure& f) {
        report(chooser, f);
    }
}

void loadCarSet(FileChooser& chooser, EditorContext& context) {
    try {
        // The choice is taken before the list is read again, so the refresh cannot alter which set
        // is loaded.
        const gw::FileRef set = chooser.chosenFile();
        chooser.refreshFiles();
        chooser.showWorking(QCoreApplication::translate("FileChooser", "LOADING CARSET..."));
        gw::loadCarSet(context.paths(), context.state().gamePaths().CarDir, set,
                       &chooser.carSetProgress());
    } catch (const gw::Failure& f) {
        report(chooser, f);
        // A bar left standing would greet the next opening as if a set were on its way.
        chooser.carSetProgress().finished();
    }
}

void saveCarSet(FileChooser& chooser, EditorContext& context) {
    try {
        chooser.showWorking(QCoreApplication::translate("FileChooser", "SAVING CARSET..."));
        const gw::FileRef target = gw::hostFile(fsPath(qs(savedCarSetPath(chooser))));
        gw::saveCarSet(context.paths(), context.state().gamePaths().CarDir, target,
                       &chooser.carSetProgress());
        // Refreshed after the write, unlike in loadCarSet, so that a newly created set appears in
        // the list; a failure skips this.
        chooser.refreshFiles();
    } catch (const gw::Failure& f) {
        report(chooser, f);
        chooser.carSetProgress().finished();
    }
}

ChooserRequest pictureRequest(ChooserMode mode, gw::ImageSlot slot, const QString& caption,
                              EditorContext& context, PictureBox* shownIn,
                              const PaletteChoice& palette) {
    ChooserRequest r;
    r.mode = mode;
    r.caption = caption;
    r.slot = slot;
    // Any mode other than OpenPicture gets the saving procedure, so callers should pass just the
    // two picture modes.
    if (mode == ChooserMode::OpenPicture) {
        // shownIn is captured as a plain pointer: it must be null or still alive when OPEN runs.
        r.onOpen = [&context, slot, shownIn](FileChooser& c) {
            openSlotPicture(c, context, slot, shownIn);
        };
        // This format is read once, while the request is built, for the panel's previews; the
        // confirm step and the procedure each derive it afresh.
        r.picture = PictureTarget{slotFormat(context, slot), palette};
        r.confirm = [&context, slot](FileChooser& c) {
            return confirmSlotPicture(c, context, slot);
        };
    } else {
        r.onOpen = [&context, slot](FileChooser& c) { saveSlotPicture(c, context, slot); };
        r.writes = savedPicturePath;
    }
    return r;
}

ChooserRequest carSetRequest(ChooserMode mode, const QString& caption, EditorContext& context) {
    ChooserRequest r;
    r.mode = mode;
    r.caption = caption;
    // The slot is left at None, which keeps the editor state's slot unchanged; a mode other than
    // OpenCarSet is treated as saving.
    if (mode == ChooserMode::OpenCarSet) {
        r.onOpen = [&context](FileChooser& c) { loadCarSet(c, context); };
    } else {
        r.onOpen = [&context](FileChooser& c) { saveCarSet(c, context); };
        r.writes = savedCarSetPath;
    }
    return r;
}

} // namespace gw::ui
