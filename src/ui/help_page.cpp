#include "ui/help_page.h"

#include "ui/control_factory.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

namespace gw::ui {

namespace {

namespace mw = names::main_window;

// The places of the design, in twips, each in its parent's coordinates: the frame in the
// tab, the lines in the frame.
constexpr struct {
    TwipsRect frame{120, 120, 8760, 3300};
    // In the frame.
    struct {
        TwipsRect line1{120, 240, 8500, 300};
        TwipsRect line2{120, 720, 8500, 300};
        TwipsRect line3{120, 1140, 8500, 300};
        TwipsRect line4{120, 1560, 5000, 1200}; // narrow: its blanks make it break its lines
    } inFrame;
} kLayout;

} // namespace

HelpPage::HelpPage(QWidget* parent) : QWidget(parent) {
    named(this, mw::kHelpTab);
    QGroupBox* frame = makeFrame(this, mw::kHelpFrame, kLayout.frame);
    frame->setAccessibleName(followText(frame, "HelpPage", QT_TRANSLATE_NOOP("HelpPage", "Help")));
    QFont bold = font();
    bold.setBold(true);
    makeLabel(frame, mw::kHelpLine1, kLayout.inFrame.line1)->setFont(bold);
    makeLabel(frame, mw::kHelpLine2, kLayout.inFrame.line2);
    QLabel* faq = makeLabel(frame, mw::kHelpLine3, kLayout.inFrame.line3);
    faq->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QLabel* mail = makeLabel(frame, mw::kHelpLine4, kLayout.inFrame.line4);
    mail->setWordWrap(true);
    mail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mail->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

} // namespace gw::ui
