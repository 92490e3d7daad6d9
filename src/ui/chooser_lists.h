#pragma once
// The chooser's three lists: the files of one folder that match a wildcard pattern, the
// folder tree down to the current folder with its subfolders, and the drives (on hosts
// without drive letters: the mount points and the user's home). The folder list reads a
// folder once for both lists and hands its files to the file list.

#include "ui/drop_down_list.h"

#include <QListView>
#include <QListWidget>
#include <QString>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace gw::ui {

/// True when `name` matches the wildcard `pattern` ("*" any run, "?" one character),
/// without regard to letter case. Several patterns may be separated by ";".
bool matchesPattern(const QString& name, const QString& pattern);

/// One reading of a folder: the names of its sub-folders and of its regular files (a link
/// counts as what it points to), in the folder's order.
struct FolderListing {
    QStringList folders;
    QStringList files;
};

/// Reads `dir` in one pass. Throws gw::Failure (err::PathNotFound, err::PermissionDenied, ...)
/// naming it when it cannot be read.
FolderListing readFolder(const std::filesystem::path& dir);

class FileNamesModel;

/// File1: the files of path() that match pattern(), sorted without regard to case, shown
/// through a model of their names (no item per file, so a folder of many thousand files is
/// quick to fill). The folder is read once per change; a folder that cannot be read lists
/// nothing.
class FileListBox : public QListView {
    Q_OBJECT
  public:
    explicit FileListBox(QWidget* parent = nullptr);
    ~FileListBox() override;

    const std::filesystem::path& path() const noexcept { return path_; }
    /// Reads `dir` and shows its matching files.
    void setPath(const std::filesystem::path& dir);
    /// Shows the matching ones of `files`, the files of `dir` as the folder list just read
    /// them, without reading the folder again.
    void setPath(const std::filesystem::path& dir, QStringList files);
    const QString& pattern() const noexcept { return pattern_; }
    /// Shows the files of path() that match `pattern`, read again (or, after setPathUnread,
    /// the ones taken then); the selected name stays selected while it is still listed.
    void setPattern(const QString& pattern);
    /// The same with `files`, the files of path() as the folder list has just read them.
    void setPattern(const QString& pattern, QStringList files);

    /// Reads the folder again; the selected name stays selected while it is still listed.
    void refresh();

    /// Takes `dir` and its `files` (as the folder list just read them) without showing them
    /// yet (the list is emptied): the next setPattern or showUnread shows them without a
    /// reading of its own. For a window whose caller sets the pattern before the list is
    /// seen, so a large folder is read once, not twice.
    void setPathUnread(const std::filesystem::path& dir, QStringList files);
    /// Shows the files taken by setPathUnread, if they are not shown yet.
    void showUnread();

    /// True while the files given by setPathUnread have not been shown.
    bool unread() const noexcept { return unread_; }

    /// The number of names listed, and the name of a row ("" past the end).
    int count() const;
    QString text(int row) const;
    /// The row showing exactly `name` (letter case counts), -1 when none.
    int findRow(const QString& name) const;

    /// The current row (-1 when none). Setting a row selects it, as a click does; -1 leaves
    /// no row current or selected.
    int currentRow() const;
    void setCurrentRow(int row);

    /// The selected file's name, empty when none is selected.
    QString selectedName() const;

    /// Where a row is drawn in the viewport (scrolled to first).
    QRect rowRect(int row);

  signals:
    /// A file was chosen by the user: its row clicked, or selected with the keyboard (a row
    /// that is only current, as when the list gets the focus, chooses nothing).
    void fileClicked(const QString& name);
    /// A file was double-clicked.
    void fileDoubleClicked(const QString& name);

  private:
    void showNames(QStringList files, const QString& keep);

    FileNamesModel* model_;
    std::filesystem::path path_;
    QString pattern_;
    QStringList unreadFiles_;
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

    /// Opens `dir`. Throws gw::Failure (err::PathNotFound, err::PermissionDenied, ...) naming it
    /// when it is not a folder that can be read; the list then stays as it was.
    void setPath(const std::filesystem::path& dir);

    /// Reads the folder and its subfolders again, staying in it (no change is reported). A
    /// folder that has gone since is left for the nearest one above it that is there, which
    /// is a change. Never fails.
    void refresh();

    /// The folder of a row.
    std::filesystem::path rowPath(int row) const;

    /// The files of path() as its last reading found them, for File1; nothing when they were
    /// taken since.
    std::optional<QStringList> takeFiles() noexcept { return std::exchange(files_, std::nullopt); }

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
    std::optional<QStringList> files_;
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
