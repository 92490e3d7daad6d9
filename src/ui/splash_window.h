#pragma once
// The start-up window (frmSplash): shown while the main window loads, closed when it is
// ready.

#include <QWidget>
#include <memory>

namespace gw::ui {

class EarlyStartup;
class EditorContext;
class MainWindow;
class PictureBox;

class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    explicit SplashWindow(EditorContext& context, QWidget* parent = nullptr);
    ~SplashWindow() override;

    /// Form_Load: shows the splash, paints it at once, takes `early`'s repairs, then makes the
    /// main window and runs the rest of its start-up. `early` is made before this window, so
    /// that the car pictures' extraction runs while the splash and the tabs are built.
    void load(EarlyStartup& early);
    /// The same, with `early` made now.
    void load();

    /// The main window once made (null before load()).
    MainWindow* mainWindow() { return main_.get(); }

    /// 0 once the main window is shown; non-zero when start-up failed and the program ends.
    int exitCode() const { return exitCode_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    EditorContext& ctx_;
    PictureBox* background_ = nullptr;
    std::unique_ptr<MainWindow> main_;
    int exitCode_ = 1;
};

} // namespace gw::ui
