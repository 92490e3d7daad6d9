#pragma once
// The windows' side of a wait for the installation's lock while another program (a
// gridwerk-cli command, a second editor) changes the game files or their backups: the windows
// keep painting but take no input, after a second a note says what is waited for, with a
// CANCEL that gives the action up before it has changed anything; when the lock comes the
// action goes on, and at the time limit it is refused as before.

#include <QDialog>

class QLabel;
class QPushButton;

namespace gw::ui {

/// The note shown while a lock is waited for (frmLockWait).
class LockWaitNote : public QDialog {
    Q_OBJECT
  public:
    /// `text` says what is waited for; the note starts hidden.
    LockWaitNote(QWidget* parent, const QString& text);

    bool cancelled() const { return cancelled_; }

  private:
    QLabel* text_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool cancelled_ = false;
};

/// Makes every wait for a lock in this process, from now on, one the windows stay painted
/// in: input other than the note's is dropped, the note appears after a second of waiting and
/// the wait is given up at `limitSeconds` (Failure err::FileAlreadyOpen, as the action's box then
/// says) or when the note is cancelled. Waits on other threads than the windows' only wait. Never
/// fails.
void installLockWaitNote(int limitSeconds);

/// The note of the wait under way, while it is shown (tests); null otherwise.
LockWaitNote* currentLockWaitNote();

} // namespace gw::ui
