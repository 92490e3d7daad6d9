/*
 * Renders a mod's install preview to an image file without ever running the installation.
 */
#include "ui/mod_screenshot.h"

#include "platform/failure.h"
#include "ui/mod_actions.h"
#include "ui/mod_install_preview.h"

#include <QCoreApplication>
#include <cstdio>

namespace gw::ui {

bool saveModInstallPicture(MainWindow& window, EditorContext& context,
                           const std::filesystem::path& mod, const QString& file) {
    std::unique_ptr<ModInstallPreview> preview;
    try {
        preview = makeModInstallPreview(window, context, mod);
    } catch (const gw::Failure& f) {
        std::fprintf(stderr, "gridwerk: %s\n", gw::errorReport(f).c_str());
        return false;
    }
    // show() returns at once, where run() would block in exec() waiting for the player.
    preview->show();
    // Lets the pending show and layout events be handled before the window is grabbed.
    QCoreApplication::processEvents();
    const bool saved = preview->grab().save(file);
    if (!saved) {
        std::fprintf(stderr, "gridwerk: cannot write %s\n", qPrintable(file));
    }
    preview->close();
    return saved;
}

} // namespace gw::ui
