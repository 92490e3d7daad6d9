#pragma once
// The INFO tab: the program's own pictures with the version line and the acknowledgements
// over them.

#include <QWidget>

namespace gw::ui {

class InfoPage : public QWidget {
    Q_OBJECT
  public:
    explicit InfoPage(QWidget* parent);
};

} // namespace gw::ui
