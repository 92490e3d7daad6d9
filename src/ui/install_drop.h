#pragma once
// A mod (.gwmod) or a car set (.cst) dropped anywhere on the main window, also on a control
// that takes drops of its own kind (the car and circuit pictures, the SOUND tab): seen before
// those controls, so that it opens its install preview instead of their refusal. Any other
// drop goes on to the control as before.

#include <QObject>
#include <filesystem>
#include <functional>

class QWidget;

namespace gw::ui {

class InstallDrop : public QObject {
    Q_OBJECT
  public:
    /// Watches the drops on `window` and its controls; `accepted` gets the one mod or car set
    /// of a drop, once the file manager's drop has ended.
    InstallDrop(QWidget* window, std::function<void(const std::filesystem::path&)> accepted);
    ~InstallDrop() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    std::function<void(const std::filesystem::path&)> accepted_;
};

} // namespace gw::ui
