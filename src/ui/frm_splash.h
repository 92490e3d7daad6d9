#pragma once
// The start-up window: shown while the main window loads, closed when it is ready.

#include <QWidget>
#include <memory>

class QLabel;
class frmMain;

namespace gw::ui {
class EditorContext;
}

class frmSplash : public QWidget {
    Q_OBJECT
  public:
    explicit frmSplash(gw::ui::EditorContext& context, QWidget* parent = nullptr);
    ~frmSplash() override;

    /// Shows the splash, paints it at once, then loads the main window (its Form_Load).
    void Form_Load();

    /// The main window once loaded (null before Form_Load).
    frmMain* mainWindow() const { return main_.get(); }

    /// 0 once the main window is shown; non-zero when start-up failed and the program ends.
    int exitCode() const { return exitCode_; }

    QLabel* lblLoading = nullptr;
    QLabel* lblVersion = nullptr;

  private:
    gw::ui::EditorContext& ctx_;
    std::unique_ptr<frmMain> main_;
    int exitCode_ = 1;
};
