// The main window's access to the chooser, which is made at its first use.

#include "ui/cars_page.h"
#include "ui/editor_context.h"
#include "ui/file_chooser.h"
#include "ui/frm_main.h"

gw::ui::FileChooser& frmMain::chooser() {
    if (!chooser_ || chooser_->discarded()) {
        // Every OPEN leaves the team list on the row the last car chooser remembered.
        chooser_ = new gw::ui::FileChooser(
            this, ctx_, [this] { cars_->selectTeamRow(ctx_.state().ChooserTeamIndex); });
    }
    return *chooser_;
}
