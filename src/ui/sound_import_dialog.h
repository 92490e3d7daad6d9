#pragma once
// IMPORT ALL's preview (frmSoundImport): every sound the import would change, with its file,
// what changes in its wave and record and any warning, in a table a screen reader reads cell
// by cell; IMPORT makes the changes, CANCEL (or Escape) leaves everything as it is.

#include "sounds/sound_import_plan.h"

#include <QDialog>

namespace gw::ui {

class SoundImportDialog : public QDialog {
    Q_OBJECT
  public:
    SoundImportDialog(const gw::SoundImportPlan& plan, QWidget* parent);

    /// Shows the preview modally; true when the user chose IMPORT.
    static bool confirm(const gw::SoundImportPlan& plan, QWidget* parent);
};

} // namespace gw::ui
