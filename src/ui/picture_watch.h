#pragma once
// Follows a picture file that the player edits in another program: the file system's
// notifications of the file and of its folder (a program that saves under a temporary name
// and renames replaces the file the notification was for), and a poll beside them, since
// notifications do not arrive everywhere (some Wine and network folders). After each change
// it looks again shortly until the file has settled (pictures/settled_file.h); each settled,
// readable version is announced once.

#include "pictures/settled_file.h"

#include <QObject>
#include <memory>
#include <optional>

class QFileSystemWatcher;
class QTimer;

namespace gw::ui {

class PictureWatch : public QObject {
    Q_OBJECT
  public:
    /// Notifications::Ignored follows the file by the poll alone, as where the file system
    /// sends none.
    enum class Notifications { Used, Ignored };
    explicit PictureWatch(QObject* parent = nullptr,
                          Notifications notifications = Notifications::Used);
    ~PictureWatch() override;

    /// Starts following `file` (in place of one followed before) and looks at it at once.
    void watch(const gw::FileRef& file);
    /// Stops following; nothing is announced afterwards.
    void stop();

    bool watching() const noexcept { return settled_.has_value(); }
    /// The file followed (meaningful while watching).
    const gw::FileRef& file() const;

    /// The version last announced by taken().
    const gw::SettledLook& lastTaken() const noexcept { return lastTaken_; }

    /// A look at the file now (what a notification or the poll runs).
    void lookNow();

  signals:
    /// After every look, with its gw::SettledState.
    void looked(int state);
    /// A new settled version that reads as a picture: lastTaken() holds it.
    void taken();

  private:
    void follow();

    QFileSystemWatcher* notifications_ = nullptr; ///< null: the poll alone
    QTimer* poll_ = nullptr;   ///< the fallback: a look now and then whatever happens
    QTimer* settle_ = nullptr; ///< the look again soon after a change
    std::optional<gw::SettledFile> settled_;
    gw::SettledLook lastTaken_;
};

} // namespace gw::ui
