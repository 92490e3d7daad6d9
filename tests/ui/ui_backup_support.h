#pragma once
// Helpers of the tests of the backups in the windows: the started editor with its backups in
// the case's own data folder, the game paths of the files the editor keeps, the window of the
// kept originals opened from the INFO tab, and a backup folder that may not be written.

#include "backup/backup_restore.h"
#include "backup/backup_store.h"
#include "backup/sha256.h"
#include "cars/car_tool_steps.h"
#include "install/sound_table.h"
#include "platform/host_paths.h"
#include "state/game_paths.h"
#include "tests/support/test_support.h"
#include "tests/ui/ui_fixture.h"
#include "ui/backups_window.h"

#include <QApplication>
#include <QTabWidget>
#include <QTreeWidget>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gw::uitest {

namespace bk = gw::ui::names::backups;

/// One row of the window's list as it shows it.
struct ShownRow {
    std::string name;
    std::string state;
    friend bool operator==(const ShownRow&, const ShownRow&) = default;
};

inline void PrintTo(const ShownRow& r, std::ostream* os) {
    *os << "{" << r.name << ", " << r.state << "}";
}

class BackupUiTest : public StartedUiTest {
  protected:
    void TearDown() override {
        for (auto it = readOnly_.rbegin(); it != readOnly_.rend(); ++it) {
            std::error_code ec;
            std::filesystem::permissions(it->first, it->second,
                                         std::filesystem::perm_options::replace, ec);
        }
        StartedUiTest::TearDown();
    }

    gw::BackupStore store() {
        return gw::BackupStore::forGame(context().paths(), context().state());
    }

    // The game paths (the editor's own form) of the files it keeps.
    std::string archiveId() { return gw::carArchivePath(context().state().gamePaths().CarDir); }
    std::string bankId() { return gw::bankPath(context().state().gamePaths().DataDir); }
    std::string optionsId() {
        return gw::soundIniPathFromCarDir(context().state().gamePaths().CarDir);
    }
    std::string waveId(int row) {
        return gw::soundWaveName(context().state().gamePaths().DataDir,
                                 std::string(gw::SoundTable::names.at(std::size_t(row))));
    }
    std::filesystem::path host(const std::string& gamePath) {
        return context().paths().toHost(gamePath);
    }
    std::filesystem::path archive() { return host(archiveId()); }

    /// The kept original of a file, as the store lists it (nullopt: none is kept).
    std::optional<gw::BackupItem> kept(const std::string& id) {
        for (const gw::BackupItem& i : gw::listBackups(store())) {
            if (i.id == id) {
                return i;
            }
        }
        return std::nullopt;
    }
    /// The bytes of the kept copy with that digest.
    std::vector<std::byte> keptBytes(const std::string& sha256) {
        return test::readBytes(store().copyFile(sha256).host);
    }

    /// Marks the installation's backup folder and its copies folder read-only (made first):
    /// nothing can be kept there. Given back their permissions at the end of the case.
    void makeBackupFolderReadOnly() {
        namespace fs = std::filesystem;
        const fs::path folder = store().folder();
        fs::create_directories(folder / "copies");
        const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec |
                              fs::perms::group_read | fs::perms::group_exec;
        for (const fs::path& p : {folder / "copies", folder}) {
            readOnly_.emplace_back(p, fs::status(p).permissions());
            fs::permissions(p, readOnly, fs::perm_options::replace);
        }
    }

    /// INFO, then BACKUPS...: the window of the kept originals, as the player opens it.
    WindowDriver openBackups() {
        mainWindow().tabs(mw::kTabs).setCurrentIndex(4);
        click(mw::kBackupsButton);
        gw::ui::BackupsWindow* w = main().existingBackups();
        if (w == nullptr || !w->isVisible()) {
            ADD_FAILURE() << "BACKUPS... opened no window";
            return WindowDriver(main());
        }
        QApplication::setActiveWindow(w);
        return WindowDriver(*w);
    }

    static QTreeWidget& listOf(const WindowDriver& w) { return w.get<QTreeWidget>(bk::kList); }

    /// The rows the window shows: name and state.
    static std::vector<ShownRow> rowsOf(const WindowDriver& w) {
        std::vector<ShownRow> rows;
        QTreeWidget& list = listOf(w);
        for (int r = 0; r < list.topLevelItemCount(); ++r) {
            rows.push_back({list.topLevelItem(r)->text(0).toStdString(),
                            list.topLevelItem(r)->text(1).toStdString()});
        }
        return rows;
    }

    /// Chooses the rows of these names in the list, as Ctrl+clicks would.
    static void choose(const WindowDriver& w, const std::vector<std::string>& names) {
        QTreeWidget& list = listOf(w);
        list.clearSelection();
        for (int r = 0; r < list.topLevelItemCount(); ++r) {
            QTreeWidgetItem* item = list.topLevelItem(r);
            for (const std::string& n : names) {
                if (item->text(0).toStdString() == n) {
                    item->setSelected(true);
                }
            }
        }
    }

  private:
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> readOnly_;
};

} // namespace gw::uitest
