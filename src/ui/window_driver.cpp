/*
 * Looks up a window's widgets by objectName and throws ControlMissing when the lookup is not
 * clear-cut. The typed getters and click() go through get(), which checks the class of what
 * widget() found; the accessible texts use widget() directly, so they work for a control of any
 * class.
 */
#include "ui/window_driver.h"

#include "ui/picture_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

namespace gw::ui {

namespace {

QString nameOf(ControlName name) {
    // The length is passed because a string_view need not end in a null character.
    return QString::fromUtf8(name.objectName.data(), qsizetype(name.objectName.size()));
}

QString accessibleText(QWidget& w, QAccessible::Text which) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&w);
    return iface != nullptr ? iface->text(which) : QString();
}

} // namespace

QWidget& WindowDriver::widget(ControlName name) const {
    const QString wanted = nameOf(name);
    // findChildren() covers descendants only, so the window itself is tested first; if it matches,
    // children of the same name are not counted.
    if (window_->objectName() == wanted) {
        return *window_;
    }
    QWidget* found = nullptr;
    int count = 0;
    for (QWidget* w : window_->findChildren<QWidget*>(wanted)) {
        // A dialog parented to this window is among its descendants, but window() on the dialog's
        // controls returns the dialog, so they are skipped.
        if (w->window() == window_) { // not a control of another window it owns
            found = w;
            ++count;
        }
    }
    // Two matches are refused as well as none, rather than one being picked by chance. Past this
    // check found cannot be null.
    if (count != 1) {
        throw ControlMissing(QString("%1 has %2 controls named %3")
                                 .arg(window_->objectName())
                                 .arg(count)
                                 .arg(wanted)
                                 .toStdString());
    }
    return *found;
}

void WindowDriver::throwWrongClass(ControlName name, const char* wanted) const {
    // metaObject() gives the widget's run-time class, so the message tells what the control really
    // is.
    throw ControlMissing(QString("%1 of %2 is a %3, not a %4")
                             .arg(nameOf(name), window_->objectName(),
                                  widget(name).metaObject()->className(), wanted)
                             .toStdString());
}

QPushButton& WindowDriver::button(ControlName name) const {
    // The getters are defined here because qobject_cast needs the complete widget classes, which
    // the header only declares.
    return get<QPushButton>(name);
}
QCheckBox& WindowDriver::checkBox(ControlName name) const {
    return get<QCheckBox>(name);
}
QComboBox& WindowDriver::dropDown(ControlName name) const {
    return get<QComboBox>(name);
}
QGroupBox& WindowDriver::frame(ControlName name) const {
    return get<QGroupBox>(name);
}
QLabel& WindowDriver::label(ControlName name) const {
    return get<QLabel>(name);
}
QLineEdit& WindowDriver::textBox(ControlName name) const {
    return get<QLineEdit>(name);
}
QListWidget& WindowDriver::list(ControlName name) const {
    return get<QListWidget>(name);
}
PictureBox& WindowDriver::picture(ControlName name) const {
    return get<PictureBox>(name);
}
QScrollBar& WindowDriver::scrollBar(ControlName name) const {
    return get<QScrollBar>(name);
}
QTabWidget& WindowDriver::tabs(ControlName name) const {
    return get<QTabWidget>(name);
}

void WindowDriver::click(ControlName name) const {
    QAbstractButton& b = get<QAbstractButton>(name);
    // QAbstractButton::click() does nothing on a disabled button, so without this check the caller
    // would take a click without effect for a real one.
    if (!b.isEnabled()) {
        throw ControlMissing(nameOf(name).toStdString() + " is disabled");
    }
    b.click();
}

QString WindowDriver::accessibleName(ControlName name) const {
    return accessibleText(widget(name), QAccessible::Name);
}

QString WindowDriver::accessibleValue(ControlName name) const {
    return accessibleText(widget(name), QAccessible::Value);
}

} // namespace gw::ui
