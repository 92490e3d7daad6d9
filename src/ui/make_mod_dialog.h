#pragma once
// MAKE MOD... (frmMakeMod): what the editor changed in the game, each ticked to go into the
// mod, the mod's metadata (name, id, version, author, description, licence, web page) and a
// preview picture chosen from a car or a circuit; SAVE MOD... names the file in the chooser
// and writes it. The game is not changed.

#include "ui/mod_actions.h"

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace gw::ui {

class DropDownList;
class EditorContext;
class MainWindow;
class PictureBox;

class MakeModDialog : public QDialog {
    Q_OBJECT
  public:
    /// `changes`: what the editor changed, each offered ticked.
    MakeModDialog(EditorContext& context, MainWindow& main, std::vector<ShownChange> changes,
                  QWidget* parent);
    ~MakeModDialog() override;

    /// The mod file written, empty while none is.
    QString savedTo() const { return savedTo_; }

  private:
    void buildControls();
    void fillChanges();
    void showPreview();
    void updateSaveButton();
    void onSaveClicked();
    /// What is missing before the mod can be written, empty when nothing is.
    QString missing() const;

    EditorContext& ctx_;
    MainWindow& main_;
    QListWidget* changes_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* id_ = nullptr;
    QLineEdit* version_ = nullptr;
    QLineEdit* author_ = nullptr;
    QLineEdit* description_ = nullptr;
    QLineEdit* licence_ = nullptr;
    QLineEdit* url_ = nullptr;
    DropDownList* previewList_ = nullptr;
    PictureBox* preview_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    std::vector<ShownChange> shown_;
    std::vector<PreviewSource> sources_;
    bool idTyped_ = false; ///< the player typed the id: a new name no longer makes it
    QString savedTo_;
};

} // namespace gw::ui
