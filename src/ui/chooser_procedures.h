#pragma once
// The procedures the chooser's OPEN runs for the picture and car set modes, and the requests
// that open the chooser for them. Each reads the chosen file from the chooser, reports its own
// failure with the error report, and returns normally, so the chooser hides afterwards.

#include "state/editor_state.h"
#include "ui/chooser_request.h"
#include "ui/conversion_choices.h"

#include <QString>

namespace gw::ui {

class EditorContext;
class FileChooser;
class PictureBox;

/// OpenSlotPicture: the chosen file goes over the slot's picture file, as it is when the slot
/// takes it so, else converted to the slot's form as the chooser's conversion panel shows it
/// (any picture the picture library reads), and is shown in `shownIn` (null: nowhere); the
/// chooser's list is read again. A file the library cannot read is refused before anything
/// is written. A slot other than car, track or sky does nothing.
void openSlotPicture(FileChooser& chooser, EditorContext& context, gw::ImageSlot slot,
                     PictureBox* shownIn);

/// Before OpenSlotPicture: a file to be converted whose preview was not on the screen
/// before OPEN (a typed name, a file written since it was highlighted) is shown now and the
/// user is asked to convert it. True goes on (also for a file that is refused: the procedure
/// reports it), false when the user declines.
bool confirmSlotPicture(FileChooser& chooser, EditorContext& context, gw::ImageSlot slot);

/// SaveSlotPicture: a copy of the slot's picture file at the chosen path, ".bmp" appended
/// unless the path ends in exactly that. A slot other than car, track or sky does nothing.
void saveSlotPicture(FileChooser& chooser, EditorContext& context, gw::ImageSlot slot);

/// LoadCarSet: the twelve car pictures from the chosen car set, with the progress bar.
void loadCarSet(FileChooser& chooser, EditorContext& context);

/// SaveCarSet: the twelve car pictures into the chosen car set (".cst" appended as the car
/// set rule says), with the progress bar.
void saveCarSet(FileChooser& chooser, EditorContext& context);

/// NEW or SAVE of a car, track or sky picture: OpenPicture or SavePicture with `caption`, the slot
/// and its procedure; opening converts with `palette` (the cars tab's Insert Options) to the form
/// the slot's picture has now.
ChooserRequest pictureRequest(ChooserMode mode, gw::ImageSlot slot, const QString& caption,
                              EditorContext& context, PictureBox* shownIn,
                              const PaletteChoice& palette = {});

/// NEW CARSET (OpenCarSet) or SAVE CARSET (SaveCarSet) with `caption` and its procedure.
ChooserRequest carSetRequest(ChooserMode mode, const QString& caption, EditorContext& context);

} // namespace gw::ui
