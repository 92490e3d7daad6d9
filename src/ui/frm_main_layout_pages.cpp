// The HELP and INFO tabs of the main window: the help lines, and the program's own pictures
// with the version line and the acknowledgements over them.

#include "ui/artwork.h"
#include "ui/frm_main.h"
#include "ui/frm_main_layout_helpers.h"
#include "ui/widget_colours.h"

#include <QGroupBox>
#include <QLabel>

using namespace gw::ui::layout;

// Builds the tab from top to bottom inside Frame4. Each label is given its parent, object name,
// text, left, top, width and height, so moving one line means changing only its own numbers.
void frmMain::buildHelpTab(QWidget* page) {
    Frame4 = named(new QGroupBox(page), "Frame4", "Help");
    place(Frame4, 120, 120, 8760, 3300);
    // A copy of the window's own font with only the weight changed, so the heading keeps the
    // family and size of the lines below it.
    QFont bold = font();
    bold.setBold(true);
    lblHelp1 = label(Frame4, "lblHelp1",
                     "If you are having problems with the editor please try the following:", 120,
                     240, 8500, 300);
    lblHelp1->setFont(bold);
    lblHelp2 = label(Frame4, "lblHelp2", "1. Read the entire readme file included with the editor ",
                     120, 720, 8500, 300);
    lblHelp3 = label(Frame4, "lblHelp3",
                     "2. Read the FAQ at - https://github.com/gridwerk/gridwerk/wiki/FAQ", 120,
                     1140, 8500, 300);
    // Lets the user mark and copy the address with the mouse; this flag alone does not make it a
    // clickable link.
    lblHelp3->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblHelp4 = label(Frame4, "lblHelp4",
                     "3. If none of above solve your problems and your confident that"
                     "              youve performed everything correctly then email me:"
                     "                           gridwerk-support@users.noreply.github.com ",
                     120, 1560, 5000, 1200);
    lblHelp4->setWordWrap(true);
    // A QLabel centres its text vertically by default; in a label 1200 high the first line would
    // then drop away from the two steps above it.
    lblHelp4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHelp4->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void frmMain::buildInfoTab(QWidget* page) {
    picInfo = named(new gw::ui::PictureBox(page, gw::ui::PictureBox::Mode::Stretch), "picInfo",
                    "Gridwerk picture");
    place(picInfo, 60, 60, 8880, 3720);
    // The picture is requested at the box's current size, so place must have run first. The banner
    // below depends on the same order.
    picInfo->setPicture(gw::ui::infoPicture(picInfo->size()));
    picBanner = named(new gw::ui::PictureBox(page, gw::ui::PictureBox::Mode::Stretch), "picBanner",
                      "Banner");
    place(picBanner, 60, 3840, 8880, 1500);
    picBanner->setPicture(gw::ui::bannerPicture(picBanner->size()));

    // Both labels are children of the page, not of the picture boxes, so they are positioned in
    // page coordinates. lblThanks, for example, runs from 3960 to 5220, within the banner's 3840
    // to 5340.
    lblVersion =
        label(page, "lblVersion", "Gridwerk Version 1.5 - an editor for F1RS", 300, 240, 8400, 420);
    lblVersion->setFont(gw::ui::headingFont());
    lblThanks = label(page, "lblThanks",
                      "Thanks to everyone who paints cars and tracks and records sounds for F1RS,\n"
                      "to the players who try the editor under Windows and Wine and report what "
                      "they find,\nand to the Qt and GoogleTest projects.",
                      300, 3960, 8400, 1260);
    lblThanks->setWordWrap(true);
    for (QLabel* l : {lblVersion, lblThanks}) {
        gw::ui::setTextColour(l, Qt::white); // on the pictures, without a background
        // Puts the label above its siblings on the page; beneath a picture box it would be
        // covered.
        l->raise();
    }
}
