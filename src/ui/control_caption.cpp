/*
 * Fills the two placeholders whenever a caption is asked for; a caption without them comes back
 * unchanged.
 */
#include "ui/control_caption.h"

#include "gridwerk_version.h"

namespace gw::ui {

QString captionOf(const names::Control& control) {
    QString text = QString::fromUtf8(control.caption.data(), qsizetype(control.caption.size()));
    text.replace("{version}", gw::kVersion);
    text.replace("{release month}", gw::kReleaseMonth);
    return text;
}

} // namespace gw::ui
