#include "ui/world_choice.h"

#include "platform/failure.h"
#include "state/prefix_discovery.h"
#include "ui/failure_text.h"
#include "ui/installation_list_window.h"
#include "ui/message_box.h"
#include "ui/no_installation_window.h"
#include "ui/prefix_folder_dialog.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QSettings>
#include <filesystem>
#include <set>
#include <system_error>

namespace gw::ui {

namespace {

namespace fs = std::filesystem;

// The folders the launchers keep prefixes in, as the search found them, for the folder
// dialog's places.
std::vector<fs::path> placesOf(const gw::Discovery& discovery) {
    // The first twelve folders win, in the order of the search.
    constexpr std::size_t kMost = 12;
    std::vector<fs::path> places;
    std::set<fs::path> seen;
    for (const gw::PlaceLooked& p : discovery.looked) {
        std::error_code ec;
        // The order of the tests matters: a full list stops further disk access, and a path enters
        // `seen` only once it is known to be a folder. The error_code form makes an unreadable
        // path count as no folder instead of throwing.
        if (places.size() < kMost && fs::is_directory(p.path, ec) && seen.insert(p.path).second) {
            places.push_back(p.path);
        }
    }
    return places;
}

class Chooser {
  public:
    Chooser(const gw::WorldOptions& given, const gw::Environment& env, QSettings& settings,
            QWidget* parent)
        : given_(given), env_(env), settings_(settings), parent_(parent) {}

    // The prefix of an earlier start when it still holds the game; else nothing, with the
    // reason it is passed over in `note` (when one was kept at all).
    std::optional<gw::Installation> chosenBefore(QString& note) const {
        const QString kept = settings_.value(kChosenPrefixKey).toString();
        if (kept.isEmpty()) {
            return std::nullopt;
        }
        std::string why;
        if (auto found = gw::installationInPrefix(fsPath(kept), "Chosen before", &why)) {
            return found;
        }
        note = QCoreApplication::translate(
                   "WorldChoice", "The installation chosen before, in %1, is not used: %2.")
                   .arg(kept, qs(why));
        return std::nullopt;
    }

    // The world of a chosen prefix, as --prefix gives it; the choice is kept for the next
    // start when `keep`.
    WorldChoice use(const gw::Installation& chosen, bool keep) {
        gw::WorldOptions options = given_;
        options.prefix = chosen.prefix;
        WorldChoice out;
        try {
            out.world = gw::resolveWorld(options, env_);
        } catch (const gw::Failure& f) {
            showMessage(parent_, failureReport(f), "Gridwerk", MsgIcon::Critical);
            out.exitCode = 1;
            return out;
        }
        if (keep) {
            remember(chosen.prefix);
        }
        return out;
    }

    WorldChoice fromList(const gw::Discovery& discovery, const QString& note, int remembered) {
        while (true) {
            InstallationListWindow window(discovery.found, note, parent_, remembered);
            switch (window.choose()) {
            case InstallationListWindow::Outcome::Chosen:
                return use(discovery.found.at(std::size_t(window.chosenRow())), true);
            case InstallationListWindow::Outcome::OtherFolder:
                if (auto chosen = askForPrefixFolder(parent_, home(), placesOf(discovery))) {
                    return use(*chosen, true);
                }
                break; // cancelled: the list again
            case InstallationListWindow::Outcome::Quit:
                return WorldChoice{std::nullopt, 0};
            }
        }
    }

    WorldChoice fromFolder(const gw::Discovery& discovery, const QString& note) {
        while (true) {
            NoInstallationWindow window(discovery.looked, note, parent_);
            if (window.choose() == NoInstallationWindow::Outcome::Quit) {
                return WorldChoice{std::nullopt, 1};
            }
            if (auto chosen = askForPrefixFolder(parent_, home(), placesOf(discovery))) {
                return use(*chosen, true);
            }
            // cancelled: the window again, with its places
        }
    }

  private:
    // An empty path when HOME is not set.
    fs::path home() const {
        const auto h = env_.get("HOME");
        return h ? fs::path(*h) : fs::path();
    }

    void remember(const fs::path& prefix) {
        settings_.setValue(kChosenPrefixKey, qsPath(prefix));
        settings_.sync();
        if (settings_.status() != QSettings::NoError) {
            // The run goes on with the choice; only the next start will ask again.
            showMessage(parent_,
                        QCoreApplication::translate(
                            "WorldChoice", "The choice of installation could not be kept in %1, so "
                                           "Gridwerk will ask again at its next start.")
                            .arg(settings_.fileName()),
                        "Gridwerk", MsgIcon::Warning);
        }
    }

    const gw::WorldOptions& given_;
    const gw::Environment& env_;
    QSettings& settings_;
    QWidget* parent_;
};

// The row of `i` among those found; -1 when it is not one of them.
int rowOf(const gw::Discovery& discovery, const gw::Installation& i) {
    for (std::size_t r = 0; r < discovery.found.size(); ++r) {
        const gw::Installation& f = discovery.found[r];
        std::error_code ec;
        if (f.prefix == i.prefix || fs::equivalent(f.prefix, i.prefix, ec)) {
            return int(r);
        }
    }
    return -1;
}

bool searched(gw::WorldSource source) {
    return source == gw::WorldSource::Discovered || source == gw::WorldSource::NoneFound ||
           source == gw::WorldSource::SeveralFound;
}

} // namespace

WorldChoice chooseWorld(const gw::WorldOptions& given, const gw::Environment& env, gw::World world,
                        QSettings& settings, bool askAgain, QWidget* parent) {
    if (!searched(world.source) || !world.discovery) {
        return WorldChoice{std::move(world), 0};
    }
    Chooser chooser(given, env, settings, parent);
    QString note;
    if (!askAgain) {
        if (auto before = chooser.chosenBefore(note)) {
            return chooser.use(*before, false);
        }
    }
    if (world.source == gw::WorldSource::Discovered && !askAgain) {
        return WorldChoice{std::move(world), 0};
    }
    gw::Discovery discovery = std::move(*world.discovery);
    int remembered = -1;
    if (askAgain) {
        // Asked again, the one chosen before is offered too when the search did not find it
        // (a folder the player named), and is the row chosen.
        if (auto before = chooser.chosenBefore(note)) {
            remembered = rowOf(discovery, *before);
            if (remembered < 0) {
                remembered = int(discovery.found.size());
                discovery.found.push_back(std::move(*before));
            }
        }
    }
    if (discovery.found.empty()) {
        return chooser.fromFolder(discovery, note);
    }
    return chooser.fromList(discovery, note, remembered);
}

bool saveInstallationListPicture(const gw::Discovery& discovery, const QString& file) {
    InstallationListWindow window(discovery.found, QString());
    window.show();
    // Lets the pending show, layout and paint events run before the window is grabbed.
    QCoreApplication::processEvents();
    return window.grab().save(file);
}

} // namespace gw::ui
