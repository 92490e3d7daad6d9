// The chooser's preview: a click on a file takes its name, shows a bitmap, and while a
// sound is chosen shows the wave's facts and whether the editor can use it.

#include "platform/failure.h"
#include "sounds/wave_facts.h"
#include "state/chosen_path.h"
#include "ui/frm_files.h"
#include "ui/frm_files_lists.h"
#include "ui/picture_box.h"
#include "ui/qt_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void frmfiles::File1_Click(const QString& name) {
    txtFileName->setText(name);
    const gw::FileRef clicked =
        gw::hostFile(gw::chosenPath(File1->path().string(), gw::ui::ss(name), gw::hostSeparator()));

    // Only these two spellings are previewed, although the list shows every mix of cases.
    if (name.endsWith("bmp", Qt::CaseSensitive) || name.endsWith("BMP", Qt::CaseSensitive)) {
        try {
            imgPreview->load(clicked);
        } catch (const gw::Failure&) {
            imgPreview->clear(); // no stale picture beside a name it does not show
        }
    }
    if (ChooserMode() != "&OPEN SOUND")
        return;

    QLabel* const details[] = {lblSndRate, lblSndReso, lblSndChan, lblSndSize, lblStatus};
    try {
        const gw::WaveFacts facts = gw::inspectWave(clicked);
        lblSndRate->setText(QString::number(facts.sampleRate));
        lblSndReso->setText(QString::number(facts.bitsPerSample));
        lblSndChan->setText(QString::number(facts.channels));
        lblSndSize->setText(QString::number(facts.sizeExcludingHeader));
        lblStatus->setText(gw::ui::qs(facts.verdict()));
    } catch (const gw::Failure&) {
        // A wave that cannot be read: no facts and no verdict, so OPEN does not refuse it
        // and the replacement meets the failure and reports it.
        for (QLabel* l : details)
            l->clear();
    }
}
