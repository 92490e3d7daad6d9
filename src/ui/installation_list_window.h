#pragma once
// The start-up window that lists the installations of the game found in the launchers'
// prefixes when there are several: launcher, prefix and game folder, one row each, for the
// player to choose the one the editor works on. Used from the keyboard as from the mouse:
// arrows choose a row, Enter opens it, Escape quits.

#include "state/prefix_discovery.h"

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace gw::ui {

class InstallationListWindow : public QDialog {
    Q_OBJECT
  public:
    enum class Outcome {
        Chosen,      ///< OPEN (or Enter, or a double click) on a row: chosenRow() says which
        OtherFolder, ///< the player asks for a folder of their own
        Quit         ///< QUIT, Escape or the close box
    };

    /// The rows of `found`, in their order, the row `chosen` chosen (the first one when it is
    /// -1 or no row). `note` (may be empty) is a line above the list, such as why the one
    /// chosen before is not used. Rows of one launcher name their prefix's folder beside it.
    InstallationListWindow(const std::vector<gw::Installation>& found, const QString& note,
                           QWidget* parent = nullptr, int chosen = -1);
    ~InstallationListWindow() override;

    /// Shows the window modally until the player has answered.
    Outcome choose();

    /// The row chosen (0-based), whether the list has the focus or not; -1 when none is.
    int chosenRow() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fitColumns();

    QTreeWidget* list_ = nullptr;
    QPushButton* openButton_ = nullptr;
};

} // namespace gw::ui
