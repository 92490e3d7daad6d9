// The chooser's picture procedures: open a picture into the car, track or sky slot, and save
// a copy of the slot's picture.

#include "cars/team_table.h"
#include "platform/failure.h"
#include "platform/game_file_writer.h"
#include "state/chosen_path.h"
#include "tracks/circuit_table.h"
#include "ui/editor_context.h"
#include "ui/frm_files.h"
#include "ui/frm_files_lists.h"
#include "ui/frm_main.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/qt_text.h"

#include <QImage>
#include <optional>

namespace {

struct Slot {
    std::string picture;     ///< game-form path of the slot's picture file
    gw::ui::PictureBox* box; ///< where it is shown
};

// The car, track or sky slot; any other value has none.
std::optional<Slot> slotOf(const gw::EditorState& st, frmMain* main) {
    switch (st.ImageSlot) {
    case gw::ImageSlot::Car:
        return Slot{gw::carPicturePath(st.CarDir, st.CarFile), main ? main->picCar : nullptr};
    case gw::ImageSlot::Track:
        return Slot{gw::circuitPicturePath(st.CircuitsDir, st.TrackFile),
                    main ? main->picTrack : nullptr};
    case gw::ImageSlot::Sky:
        return Slot{gw::circuitPicturePath(st.CircuitsDir, st.SkyFile),
                    main ? main->picSky : nullptr};
    default:
        return std::nullopt;
    }
}

// The chosen file must be a picture before it may replace the slot's picture: copying first
// would leave the game's file unusable.
void requirePicture(const gw::FileRef& file) {
    const auto bytes = gw::readWholeFile(file);
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size())))
        throw gw::Failure(gw::err::InvalidPicture, "Invalid picture (" + file.shown +
                                                       " is not a picture that can be shown)");
}

} // namespace

void frmfiles::OpenSlotPicture() {
    const auto slot = slotOf(ctx_.state(), main_);
    if (!slot)
        return;
    try {
        const gw::FileRef source = ChosenFile();
        const gw::FileRef target = ctx_.paths().file(slot->picture);
        requirePicture(source);
        gw::copyFileOver(source, target);
        if (slot->box)
            slot->box->load(target);
        File1->refresh();
    } catch (const gw::Failure& f) {
        gw::ui::showMessage(this, gw::ui::qs(gw::errorReport(f)));
    }
}

void frmfiles::SaveSlotPicture() {
    const auto slot = slotOf(ctx_.state(), main_);
    if (!slot)
        return;
    try {
        const gw::FileRef target = gw::hostFile(gw::ensureEnding(ChosenPath(), ".bmp"));
        gw::copyFileOver(ctx_.paths().file(slot->picture), target);
        File1->refresh();
    } catch (const gw::Failure& f) {
        gw::ui::showMessage(this, gw::ui::qs(gw::errorReport(f)));
    }
}
