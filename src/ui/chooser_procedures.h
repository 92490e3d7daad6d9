#pragma once
// The procedures the chooser's OPEN runs for the picture and car set modes, and the requests
// that open the chooser for them. Each reads the chosen file from the chooser, reports its own
// failure with the error report, and returns normally, so the chooser hides afterwards.

#include "state/editor_state.h"
#include "ui/chooser_request.h"

#include <QString>

namespace gw::ui {

class EditorContext;
class FileChooser;
class PictureBox;

/// OpenSlotPicture: the chosen file, once it proves to be a picture, is copied over the
/// slot's picture file and shown in `shownIn` (null: nowhere); the chooser's list is read
/// again. A slot other than car, track or sky does nothing.
void openSlotPicture(FileChooser& chooser, EditorContext& context, gw::ImageSlot slot,
                     PictureBox* shownIn);

/// SaveSlotPicture: a copy of the slot's picture file at the chosen path, ".bmp" appended
/// unless the path ends in exactly that. A slot other than car, track or sky does nothing.
void saveSlotPicture(FileChooser& chooser, EditorContext& context, gw::ImageSlot slot);

/// LoadCarSet: the twelve car pictures from the chosen car set, with the progress bar.
void loadCarSet(FileChooser& chooser, EditorContext& context);

/// SaveCarSet: the twelve car pictures into the chosen car set (".cst" appended as the car
/// set rule says), with the progress bar.
void saveCarSet(FileChooser& chooser, EditorContext& context);

/// The wildcards that go with a mode: "*.BMP" for pictures, "*.cst" for car sets, "*.wav"
/// for sounds.
QString filePattern(ChooserMode mode);

/// NEW or SAVE of a car, track or sky picture: OpenPicture or SavePicture with its pattern,
/// `caption`, the slot and its procedure.
ChooserRequest pictureRequest(ChooserMode mode, gw::ImageSlot slot, const QString& caption,
                              EditorContext& context, PictureBox* shownIn);

/// NEW CARSET (OpenCarSet) or SAVE CARSET (SaveCarSet) with its pattern, `caption` and its
/// procedure.
ChooserRequest carSetRequest(ChooserMode mode, const QString& caption, EditorContext& context);

} // namespace gw::ui
