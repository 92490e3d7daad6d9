/*
 * Creates widgets with their translated caption and passes those that have an entry in the table
 * through named(), which sets the objectName and records the caption for later language changes.
 * place() then positions them, except in makeList, which leaves that to the caller.
 */
#include "ui/control_factory.h"

#include "ui/control_caption.h"
#include "ui/drop_down_list.h"
#include "ui/widget_colours.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace gw::ui {

QPushButton* makeButton(QWidget* parent, const names::Control& control, const TwipsRect& at) {
    auto* b = named(new QPushButton(captionOf(control), parent), control);
    place(b, at);
    return b;
}

QLabel* makeLabel(QWidget* parent, const names::Control& control, const TwipsRect& at) {
    auto* l = named(new QLabel(captionOf(control), parent), control);
    // Without this, QLabel would guess the format and could read markup in a caption.
    l->setTextFormat(Qt::PlainText);
    place(l, at);
    return l;
}

QGroupBox* makeFrame(QWidget* parent, const names::Control& control, const TwipsRect& at) {
    auto* f = named(new QGroupBox(captionOf(control), parent), control);
    place(f, at);
    return f;
}

QComboBox* makeDropDown(QWidget* parent, const names::Control& control, const names::Control& label,
                        const TwipsRect& at) {
    auto* c = named(new DropDownList(parent), control);
    c->setAccessibleName(captionOf(label));
    // named() records nothing when the list's own caption is empty; this records the label's, to
    // match the accessible name set above.
    markCaption(c, label);
    c->setEditable(false); // only the list's own entries can be chosen
    c->setMaxVisibleItems(12);
    place(c, at);
    return c;
}

QListWidget* makeList(QWidget* parent, const names::Control& control, const QString& label) {
    auto* l = named(new QListWidget(parent), control);
    l->setAccessibleName(label);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

QFrame* makeLine(QWidget* parent, const TwipsRect& at) {
    auto* f = new QFrame(parent);
    // Equal sides give a vertical line.
    f->setFrameShape(at.width > at.height ? QFrame::HLine : QFrame::VLine);
    f->setFrameShadow(QFrame::Plain); // one line in the text colour
    setTextColour(f, Qt::black);
    place(f, at);
    return f;
}

} // namespace gw::ui
