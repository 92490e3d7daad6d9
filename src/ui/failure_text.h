#pragma once
// A numbered failure of the core as the windows show it: in English exactly the core's report,
// in another language its number kept and the description of that number translated, the
// core's particulars (the file, the byte, the value) after it as the core wrote them.

#include "platform/failure.h"

#include <QString>

namespace gw::ui {

/// "Error 53 - File not found (could not open ...)" in the windows' language. Never fails.
QString failureReport(const gw::Failure& f);

/// The description part of failureReport, without "Error N - ". Never fails.
QString failureDescription(const gw::Failure& f);

} // namespace gw::ui
