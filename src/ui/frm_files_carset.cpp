// The chooser's car set procedures: load the twelve car pictures from a car set file, or
// save them into one, with the progress shown on the chooser.

#include "cars/car_set_file.h"
#include "platform/failure.h"
#include "ui/editor_context.h"
#include "ui/frm_files.h"
#include "ui/frm_files_carset_progress.h"
#include "ui/frm_files_lists.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

#include <QFrame>
#include <QPushButton>

namespace gw::ui {

CarsetBar::CarsetBar(frmfiles& chooser) : chooser_(chooser) {}

void CarsetBar::started() {
    chooser_.setCarsetProgressTwips(kStartTwips);
    chooser_.speCarset->show();
}

void CarsetBar::recordDone(int k) {
    chooser_.setCarsetProgressTwips(kTwipsPerRecord * (k + 1));
}

void CarsetBar::finished() {
    chooser_.speCarset->hide();
}

} // namespace gw::ui

void frmfiles::LoadCarSet() {
    gw::ui::CarsetBar bar(*this);
    try {
        const gw::FileRef set = ChosenFile();
        File1->refresh();
        cmd1->setText("LOADING CARSET...");
        gw::loadCarSet(ctx_.paths(), ctx_.state().CarDir, set, &bar);
    } catch (const gw::Failure& f) {
        gw::ui::showMessage(this, gw::ui::qs(gw::errorReport(f)));
        // A bar left standing would greet the next opening as if a set were on its way.
        speCarset->hide();
    }
}

void frmfiles::SaveCarSet() {
    gw::ui::CarsetBar bar(*this);
    try {
        cmd1->setText("SAVING CARSET...");
        cmd1->repaint();
        const gw::FileRef target = gw::hostFile(gw::carSetTargetName(ChosenPath()));
        gw::saveCarSet(ctx_.paths(), ctx_.state().CarDir, target, &bar);
        File1->refresh();
    } catch (const gw::Failure& f) {
        gw::ui::showMessage(this, gw::ui::qs(gw::errorReport(f)));
        speCarset->hide();
    }
}
