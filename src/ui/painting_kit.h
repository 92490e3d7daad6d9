#pragma once
// The painter's kit on a tab's pictures (the car picture; the track and sky pictures): a
// context menu (right button, the context menu key, Shift+F10) that saves the slot's palette,
// a paint template or the picture with the grid over it, puts a numbered test pattern into the
// game, and watches a picture file the player paints in another program; a picture file
// dropped on a picture opens the chooser's conversion panel on it for that slot.
//
// While a file is watched, the tab shows it in a bar (its name, "Insert on save", STOP
// WATCHING): each settled version is shown in the slot's picture converted as the slot would
// get it, and with "Insert on save" ticked it is written into the slot and the tab's INSERT
// runs, one at a time, never while a tool or a window of the editor's is open (the insert
// then waits for the next look).

#include "state/editor_state.h"
#include "ui/chooser_request.h"
#include "ui/control_names.h"
#include "ui/conversion_choices.h"
#include "ui/twips.h"

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace gw::ui {

class EditorContext;
class PictureBox;
class PictureWatch;

/// One picture of the tab the kit works on.
struct PaintedSlot {
    gw::ImageSlot slot = gw::ImageSlot::Car;
    PictureBox* box = nullptr;
    QString subject; ///< "car picture": in the menu's and the bar's texts
};

/// What the tab does for the kit.
struct PaintingHost {
    /// The car row or circuit number shown now; -1 when none is.
    std::function<int()> shownNumber;
    /// Shows that row or circuit (SelectTeam, SelectCircuit).
    std::function<void(int number)> showNumber;
    /// The tab's INSERT of what it shows now, reporting its own failures.
    std::function<void(gw::ImageSlot slot)> insert;
    /// The chooser's conversion panel on `file` for the slot (NEW CAR, NEW TRACK, NEW SKY
    /// opened on it).
    std::function<void(gw::ImageSlot slot, const std::filesystem::path& file)> openChooserOn;
    /// The Insert Options as they stand.
    PaletteAccess palette;
};

/// Where the watch bar's controls lie, in the coordinates of the widget the kit is made on (the
/// cars tab, the tracks tab's pictures frame), and their names.
struct WatchBarDesign {
    const names::Control& label;
    const names::Control& insertOnSave;
    const names::Control& stop;
    TwipsRect labelAt, insertOnSaveAt, stopAt;
};

class PaintingKit : public QObject {
    Q_OBJECT
  public:
    PaintingKit(QWidget* page, EditorContext& context, ChooserAccess chooser, PaintingHost host,
                std::vector<PaintedSlot> pictures, const WatchBarDesign& bar);
    ~PaintingKit() override;

    /// Opens the context menu of a picture at `globalPos` (it stays open; the kit's
    /// lastMenu()). The menu's actions are named for tests: see painting_kit.cpp.
    void openMenu(gw::ImageSlot slot, const QPoint& globalPos);
    QMenu* lastMenu();

    bool watching() const;
    PictureWatch& watch() { return *watch_; }
    /// The slot and number watched (meaningful while watching).
    gw::ImageSlot watchedSlot() const noexcept { return watchedSlot_; }

    /// Starts watching `file` for the slot of the number shown now.
    void startWatching(gw::ImageSlot slot, const gw::FileRef& file);
    void stopWatching();

    /// How many versions the watch has shown, and inserted, so far.
    int refreshes() const noexcept { return refreshes_; }
    int inserts() const noexcept { return inserts_; }

    /// The bar's controls in reading order, for the tab order.
    std::vector<QWidget*> focusOrder();

  signals:
    /// A watched version was shown in the slot's picture.
    void refreshed();
    /// A watched version was inserted with "Insert on save" (the tab's INSERT has run).
    void inserted();
    /// Whether a file is watched changed (the tab lays itself out for the bar).
    void watchingChanged(bool watching);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const PaintedSlot* slotOf(gw::ImageSlot slot) const;
    gw::FileRef slotFile(gw::ImageSlot slot, int number) const;
    void savePalette(gw::ImageSlot slot, bool insertOptions);
    void saveTemplate(gw::ImageSlot slot, bool overPicture);
    void insertTestPattern(gw::ImageSlot slot);
    void chooseWatchedFile(gw::ImageSlot slot);
    void onTaken();
    void insertPending();
    bool mayInsertNow() const;
    void showBar();

    QWidget* page_;
    EditorContext& ctx_;
    ChooserAccess chooser_;
    PaintingHost host_;
    std::vector<PaintedSlot> slots_;
    PictureWatch* watch_ = nullptr;
    QLabel* watchLabel_ = nullptr;
    QCheckBox* insertOnSave_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QMenu* menu_ = nullptr;
    QString watchText_; ///< what the bar says of the watched file
    gw::ImageSlot watchedSlot_ = gw::ImageSlot::None;
    int watchedNumber_ = -1;
    bool insertWaiting_ = false; ///< a version to insert once nothing else runs
    bool inserting_ = false;
    bool initialVersion_ = false; ///< the next version taken is the file as the watch found it
    int refreshes_ = 0;
    int inserts_ = 0;
};

} // namespace gw::ui
