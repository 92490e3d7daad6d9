#pragma once
// Small helpers that build the main window's controls: each gets its objectName, its
// accessible name and its place in twips.

#include "tools/busy_flash.h"
#include "ui/twips.h"
#include "ui/widget_colours.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace gw::ui::layout {

constexpr gw::Rgb kButtonFace{192, 192, 192};

inline void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(gw::ui::tw(left), gw::ui::tw(top), gw::ui::tw(width), gw::ui::tw(height));
}

template <class W> W* named(W* w, const char* name, const QString& accessible) {
    w->setObjectName(name);
    w->setAccessibleName(accessible);
    return w;
}

inline QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left,
                           int top, int width, int height) {
    auto* b = named(new QPushButton(caption, parent), name, QString(caption).remove('&'));
    place(b, left, top, width, height);
    return b;
}

inline QLabel* label(QWidget* parent, const char* name, const QString& caption, int left, int top,
                     int width, int height) {
    auto* l = named(new QLabel(caption, parent), name, caption);
    l->setTextFormat(Qt::PlainText);
    place(l, left, top, width, height);
    return l;
}

inline QComboBox* dropDown(QWidget* parent, const char* name, const QString& labelText, int left,
                           int top, int width, int height) {
    auto* c = named(new QComboBox(parent), name, labelText);
    c->setEditable(false); // only the list's own entries can be chosen
    c->setMaxVisibleItems(12);
    place(c, left, top, width, height);
    return c;
}

inline QListWidget* blackGreenList(QWidget* parent, const char* name, const QString& accessible,
                                   const QFont& font) {
    auto* l = named(new QListWidget(parent), name, accessible);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, QColor(0, 255, 0));
    p.setColor(QPalette::Highlight, QColor(0, 0, 128)); // in every state, focused or not
    p.setColor(QPalette::HighlightedText, QColor(0, 255, 0));
    p.setColor(QPalette::WindowText, Qt::black); // the frame: part of the black field
    l->setPalette(p);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setUniformItemSizes(true);
    return l;
}

/// The bar at the right of a picture viewport `viewportWidth` twips wide: its range runs
/// from the bound up to 0, so the appearance and the controls are inverted. The bar takes the
/// keyboard, so the picture can be scrolled without a mouse.
inline QScrollBar* viewportScrollBar(QWidget* viewport, const char* name, const QString& accessible,
                                     int viewportWidth, int width, int pageStep) {
    auto* bar = named(new QScrollBar(Qt::Vertical, viewport), name, accessible);
    place(bar, viewportWidth - width, 0, width, 5100);
    bar->setSingleStep(60);
    bar->setPageStep(pageStep);
    bar->setInvertedAppearance(true);
    bar->setInvertedControls(true);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

inline QFrame* line(QWidget* parent, int left, int top, int width, int height) {
    auto* f = new QFrame(parent);
    f->setFrameShape(width > height ? QFrame::HLine : QFrame::VLine);
    f->setFrameShadow(QFrame::Plain); // one line in the text colour
    gw::ui::setTextColour(f, Qt::black);
    place(f, left, top, width, height);
    return f;
}

} // namespace gw::ui::layout
