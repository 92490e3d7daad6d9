#pragma once
// The HELP tab: the frame of help lines, the addresses selectable for copying.

#include <QWidget>

namespace gw::ui {

class HelpPage : public QWidget {
    Q_OBJECT
  public:
    /// `parent` gives the page its font before the lines are built.
    explicit HelpPage(QWidget* parent);
};

} // namespace gw::ui
