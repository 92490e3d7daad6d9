// The main window's access to the chooser, which is made at its first use.

#include "ui/frm_files.h"
#include "ui/frm_main.h"

frmfiles& frmMain::files() {
    if (!files_ || files_->discarded()) {
        files_ = new frmfiles(this, ctx_);
    }
    return *files_;
}
