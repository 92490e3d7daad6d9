#pragma once
// The preview of an installation, before anything is written: a mod (its metadata, its
// preview picture, each car, circuit, sound and sound option it changes, and which of them
// another installed mod owns now) or a car set dropped on the window (its twelve pictures
// beside the cars they replace). What another mod owns is asked about in the window: the
// install goes on over it only once the player has ticked that it may, else the player
// cancels. INSTALL runs the caller's one action with the busy look of the tabs' tool buttons,
// then closes the window; a failure is told in a box and the window closes as well.
//
// Modal; used from the keyboard as from the mouse: the rows take the arrows, the tick box
// and the buttons their mnemonics, Escape cancels.

#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace gw {
class BusyButton;
}

namespace gw::ui {

class PictureBox;

/// One thing an installation changes, as the preview shows it.
struct InstallPreviewRow {
    QString what;          ///< "car 3 (Ferrari)", "circuit 5 (Monaco), track and sky", ...
    QString change;        ///< what the installation puts there
    QString owner;         ///< the installed mod that owns it now; empty when none does
    bool conflict = false; ///< owned by another mod: installing replaces that mod's
    QImage picture;        ///< what the row puts in, where it is a picture (may be null)
};

/// What the preview shows and does.
struct InstallPreviewModel {
    QString caption; ///< the window's caption
    QString title;   ///< "name version by author", or the car set's file
    QString facts;   ///< the metadata or the file's facts, a few lines
    QImage picture;  ///< the preview picture (may be null)
    std::vector<InstallPreviewRow> rows;
    QString actionCaption; ///< the INSTALL button's caption ("&INSTALL", "&LOAD CARSET")
    /// The installation itself, run when the player confirms; `replace` says whether the
    /// player allowed the rows in conflict to be replaced. Throws gw::Failure.
    std::function<void(bool replace, gw::BusyButton* busy)> install;
    /// The first line of the box that tells a failure ("The mod was not installed.").
    QString failureIntro;
};

class ModInstallPreview : public QDialog {
    Q_OBJECT
  public:
    explicit ModInstallPreview(InstallPreviewModel model, QWidget* parent = nullptr);
    ~ModInstallPreview() override;

    /// Shows the preview modally. True when the installation ran and succeeded; false when
    /// the player cancelled (nothing written) or it failed (told in a box).
    bool run();

    /// Whether INSTALL ran (also when it failed).
    bool installRan() const { return ran_; }

  private:
    void showRowPicture();
    void updateInstallButton();
    void onInstallClicked();

    InstallPreviewModel model_;
    QTableWidget* table_ = nullptr;
    PictureBox* picture_ = nullptr;
    QLabel* conflictLabel_ = nullptr;
    QCheckBox* replaceBox_ = nullptr;
    QPushButton* installButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    bool ran_ = false;
    bool succeeded_ = false;
};

} // namespace gw::ui
