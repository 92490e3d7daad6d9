#include "ui/early_startup.h"

#include "backup/backup_store.h"
#include "cars/car_tool_steps.h"
#include "platform/failure.h"
#include "state/ubi_ini.h"
#include "ui/editor_context.h"
#include "ui/failure_text.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/mod_actions.h"
#include "ui/qt_text.h"

namespace gw::ui {

namespace {

// A record write that a crash or a full disk cut short is put back before anything is read;
// a failure here is told, and the editor starts all the same.
void repairInterruptedWrites(EditorContext& ctx) {
    try {
        gw::BackupStore::forGame(ctx.paths(), ctx.state()).repairInterruptedWrites();
    } catch (const gw::Failure& f) {
        showMessage(nullptr, failureReport(f), "Gridwerk", MsgIcon::Warning);
    }
}

// A mod's install or removal cut short is finished backwards before the tabs read the game,
// so that every file they show is wholly old; the player is told what came back.
void repairInterruptedModChange(EditorContext& ctx) {
    try {
        const QStringList putBack = finishInterruptedModChange(ctx);
        if (!putBack.isEmpty()) {
            showMessage(nullptr,
                        MainWindow::tr("A mod's install or removal was cut short when the editor "
                                       "last ran. Put back as it was before it:") +
                            "\n\n  " + putBack.join("\n  "),
                        "Gridwerk", MsgIcon::Information);
        }
    } catch (const gw::Failure& f) {
        showMessage(nullptr,
                    MainWindow::tr("A mod's install or removal cut short could not be undone; "
                                   "the editor tries again at its next start.") +
                        "\n\n" + qs(gw::errorReport(f)),
                    "Gridwerk", MsgIcon::Warning);
    }
}

// True when a repair may have something to put back, which the extractor must wait for; a
// journal or a list of mods that cannot be read counts, and its repair tells why.
bool repairsPending(EditorContext& ctx) {
    try {
        return gw::BackupStore::forGame(ctx.paths(), ctx.state()).interruptedWritesPending() ||
               modChangePending(ctx);
    } catch (const gw::Failure&) {
        return true;
    }
}

} // namespace

EarlyStartup::EarlyStartup(EditorContext& context) : ctx_(context) {
    try {
        ctx_.state().foundGame(gw::locateCarDir(ctx_.paths()));
    } catch (const gw::Failure&) {
        locationFailure_ = std::current_exception();
        return;
    }
    if (!repairsPending(ctx_)) {
        extraction_ = std::make_unique<gw::CarExtraction>(ctx_.runner(), ctx_.state());
    }
}

void EarlyStartup::repairAndStart() {
    // An extraction under way was started because the look before found nothing to repair:
    // the repairs would look again, find the same and put back nothing.
    if (locationFailure_ || extraction_) {
        return;
    }
    repairInterruptedWrites(ctx_);
    repairInterruptedModChange(ctx_);
    extraction_ = std::make_unique<gw::CarExtraction>(ctx_.runner(), ctx_.state());
}

EarlyStartup::~EarlyStartup() = default;

void EarlyStartup::rethrowLocationFailure() const {
    if (locationFailure_) {
        std::rethrow_exception(locationFailure_);
    }
}

} // namespace gw::ui
