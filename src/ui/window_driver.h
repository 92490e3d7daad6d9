#pragma once
// Finds a window's controls by their objectName, within that window only (a control of a
// window it owns, such as the chooser of the main window, is not its own). Tests, benchmarks
// and the screenshot run drive the windows through it, never through the windows' members.

#include "ui/control_names.h"

#include <QString>
#include <stdexcept>
#include <string_view>

class QAbstractButton;
class QPushButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;
class QTabWidget;
class QWidget;

namespace gw::ui {

class PictureBox;

/// A control that is not there as asked: missing, there several times, or of another class.
class ControlMissing : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Names a control by its objectName: a line of the table of names, or the name itself.
struct ControlName {
    ControlName(const names::Control& control) : objectName(control.objectName) {}
    ControlName(const char* name) : objectName(name) {}
    std::string_view objectName;
};

class WindowDriver {
  public:
    explicit WindowDriver(QWidget& window) : window_(&window) {}

    QWidget& window() const { return *window_; }

    /// The window's one widget of that objectName (the window itself when it bears the
    /// name). Throws ControlMissing, naming both, when there is none or more than one.
    QWidget& widget(ControlName name) const;

    /// widget() as class W. Throws ControlMissing also when it is no W.
    template <class W> W& get(ControlName name) const {
        W* w = qobject_cast<W*>(&widget(name));
        if (w == nullptr) {
            throwWrongClass(name, W::staticMetaObject.className());
        }
        return *w;
    }

    QPushButton& button(ControlName name) const;
    QCheckBox& checkBox(ControlName name) const;
    QComboBox& dropDown(ControlName name) const;
    QGroupBox& frame(ControlName name) const;
    QLabel& label(ControlName name) const;
    QLineEdit& textBox(ControlName name) const;
    QListWidget& list(ControlName name) const;
    PictureBox& picture(ControlName name) const;
    QScrollBar& scrollBar(ControlName name) const;
    QTabWidget& tabs(ControlName name) const;

    /// Clicks the button as the user does. Throws ControlMissing when it is disabled.
    void click(ControlName name) const;

    /// What a screen reader is told of the control: its accessible name and its value.
    QString accessibleName(ControlName name) const;
    QString accessibleValue(ControlName name) const;

  private:
    [[noreturn]] void throwWrongClass(ControlName name, const char* wanted) const;

    QWidget* window_;
};

} // namespace gw::ui
