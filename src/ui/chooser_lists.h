#pragma once
// The chooser's three lists: the files of one folder that match a wildcard pattern, the
// folder tree down to the current folder with its subfolders, and the drives (on hosts
// without drive letters: the mount points and the user's home).

#include "ui/drop_down_list.h"

#include <QListWidget>
#include <QString>
#include <filesystem>
#include <vector>

namespace gw::ui {

/// True when `name` matches the wildcard `pattern` ("*" any run, "?" one character),
/// without regard to letter case. Several patterns may be separated by ";".
bool matchesPattern(const QString& name, const QString& pattern);

/// File1: the files of path() that match pattern(), sorted without regard to case. The
/// folder is read once per change; a folder that cannot be read lists nothing.
class FileListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit FileListBox(QWidget* parent = nullptr);

    const std::filesystem::path& path() const noexcept { return path_; }
    void setPath(const std::filesystem::path& dir);
    const QString& pattern() const noexcept { return pattern_; }
    void setPattern(const QString& pattern);

    /// Reads the folder again; the selected name stays selected while it is still listed.
    void refresh();

    /// Takes `dir` as the folder without reading it yet (the list is emptied): the next
    /// setPattern, setPath or refresh reads it. For a window whose caller sets the pattern
    /// before the list is seen, so a large folder is read once, not twice.
    void setPathUnread(const std::filesystem::path& dir);

    /// True while the folder given by setPathUnread has not been read.
    bool unread() const noexcept { return unread_; }

    /// The selected file's name, empty when none is selected.
    QString selectedName() const;

  signals:
    /// A file was chosen by the user: its row clicked, or selected with the keyboard (a row
    /// that is only current, as when the list gets the focus, chooses nothing).
    void fileClicked(const QString& name);

  private:
    void reload(const QString& keep);

    std::filesystem::path path_;
    QString pattern_;
    bool filling_ = false;
    bool unread_ = false;
};

/// Dir1: the folders from the root down to path(), then path()'s subfolders. A double click
/// or Enter on a row opens that folder.
class DirListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit DirListBox(QWidget* parent = nullptr);

    const std::filesystem::path& path() const noexcept { return path_; }

    /// Opens `dir`. Throws gw::Failure (76, 70, ...) naming it when it is not a folder that
    /// can be read; the list then stays as it was.
    void setPath(const std::filesystem::path& dir);

    /// Reads the folder and its subfolders again, staying in it (no change is reported). A
    /// folder that has gone since is left for the nearest one above it that is there, which
    /// is a change. Never fails.
    void refresh();

    /// The folder of a row.
    std::filesystem::path rowPath(int row) const;

  signals:
    /// path() has changed.
    void changed();
    /// Opening a folder the user asked for failed; the text says why.
    void failed(const QString& report);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void open(int row);
    /// setPath without reporting the change.
    void fill(const std::filesystem::path& dir);

    std::filesystem::path path_;
};

/// Drive1: the roots the user can start from. Each row keeps its folder as item data.
class DriveListBox : public DropDownList {
    Q_OBJECT
  public:
    explicit DriveListBox(QWidget* parent = nullptr);

    /// Lists the host's roots again.
    void fillRoots();

    /// The folder of the current row.
    std::filesystem::path drive() const;

    /// Makes the row of the root that holds `dir` current without reporting a change.
    void showDriveOf(const std::filesystem::path& dir);

  signals:
    /// The user picked another drive.
    void driveChosen();

  private:
    bool syncing_ = false;
};

/// The roots of this host: drive letters on Windows; elsewhere "/", the mount points of
/// real file systems and the user's home.
std::vector<std::filesystem::path> hostRoots();

} // namespace gw::ui
