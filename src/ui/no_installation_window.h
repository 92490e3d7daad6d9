#pragma once
// The start-up window when no installation of the game was found: plain words saying so, the
// folder choice as the next step, and every place looked at in a list that scrolls, in a
// window that fits the screen however many places there were. Used from the keyboard: the
// folder choice has the focus and Enter, Escape quits.

#include "state/prefix_discovery.h"

#include <QDialog>
#include <QString>
#include <vector>

class QTreeWidget;

namespace gw::ui {

class NoInstallationWindow : public QDialog {
    Q_OBJECT
  public:
    enum class Outcome {
        ChooseFolder, ///< the player will name the prefix's folder
        Quit          ///< QUIT, Escape or the close box
    };

    /// `looked`: the places, one row each in their order. `note` (may be empty) is a line
    /// above the list, such as why the installation chosen before is not used.
    NoInstallationWindow(const std::vector<gw::PlaceLooked>& looked, const QString& note,
                         QWidget* parent = nullptr);
    ~NoInstallationWindow() override;

    /// Shows the window modally until the player has answered.
    Outcome choose();

  private:
    void fitToScreen();

    QTreeWidget* list_ = nullptr;
};

} // namespace gw::ui
