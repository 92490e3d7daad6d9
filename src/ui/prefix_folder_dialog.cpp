#include "ui/prefix_folder_dialog.h"

#include "state/windows_world.h"
#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/control_names.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace gw::ui {

namespace {

namespace fs = std::filesystem;
namespace in = names::installations;

const char* const kChosenFolder = "Chosen folder";

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The game in the chosen folder: the folder as a prefix, else the prefix whose drive_c or
// Windows directory it is (a player often opens the prefix and goes one step too far). `why`
// gets the reason the folder itself holds no game.
std::optional<gw::Installation> installationInChosen(const fs::path& chosen, std::string& why) {
    if (auto found = gw::installationInPrefix(chosen, kChosenFolder, &why)) {
        return found;
    }
    std::vector<fs::path> around;
    if (auto prefix = gw::prefixOfWindowsDir(chosen)) {
        around.push_back(*prefix);
    }
    if (lower(chosen.filename().string()) == "drive_c" && chosen.has_parent_path()) {
        around.push_back(chosen.parent_path());
    }
    for (const fs::path& p : around) {
        std::string ignored;
        if (auto found = gw::installationInPrefix(p, kChosenFolder, &ignored)) {
            return found;
        }
    }
    return std::nullopt;
}

QList<QUrl> placeUrls(const fs::path& startIn, const std::vector<fs::path>& places) {
    QList<QUrl> urls;
    auto add = [&urls](const fs::path& p) {
        std::error_code ec;
        if (p.empty() || !fs::is_directory(p, ec)) {
            return;
        }
        const QUrl url = QUrl::fromLocalFile(qsPath(p));
        if (!urls.contains(url)) {
            urls.append(url);
        }
    };
    add(startIn);
    for (const fs::path& p : places) {
        add(p);
    }
    return urls;
}

} // namespace

std::optional<gw::Installation> askForPrefixFolder(QWidget* parent, const fs::path& startIn,
                                                   const std::vector<fs::path>& places) {
    fs::path from = startIn;
    while (true) {
        // Qt's own dialog rather than the desktop's: the launchers keep their prefixes in
        // hidden folders (~/.wine, ~/.local/share/...), which it is told to show, and it
        // offers those folders among its places.
        QFileDialog dialog(parent, captionOf(in::kFolderDialog), qsPath(from));
        named(&dialog, in::kFolderDialog);
        dialog.setAccessibleName(captionOf(in::kFolderDialog));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setFilter(QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::Drives);
        dialog.setSidebarUrls(placeUrls(startIn, places));
        dialog.setLabelText(QFileDialog::Accept,
                            QCoreApplication::translate("PrefixFolderDialog", "&Choose"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        const fs::path chosen = fsPath(dialog.selectedFiles().front()).lexically_normal();
        std::string why;
        if (auto found = installationInChosen(chosen, why)) {
            return found;
        }
        showMessage(parent,
                    QCoreApplication::translate(
                        "PrefixFolderDialog",
                        "%1 is not a Wine prefix with F1RS in it (%2).\n\nChoose the prefix's "
                        "own folder: the one that holds drive_c, in which "
                        "drive_c/windows/ubisoft/Ubi.ini names the game's folder.")
                        .arg(qsPath(chosen), qs(why)),
                    "Gridwerk", MsgIcon::Warning);
        from = chosen;
    }
}

} // namespace gw::ui
