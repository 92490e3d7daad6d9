#pragma once
// The file chosen in the chooser: its folder and the typed or clicked name.

#include <string>

namespace gw {

/// dir + separator + name, with no second separator when dir already ends in one (a root);
/// a name that is a whole path of the host ("/home/u/car.bmp", "C:\\Paint\\car.bmp") as
/// it is.
/// `separator` is "\" on Windows, "/" elsewhere (the host's own).
std::string chosenPath(const std::string& dir, const std::string& name, char separator);

/// The host's separator for chosenPath.
char hostSeparator();

/// `path` unchanged when its last four characters are exactly `ending` (compared with case),
/// else `path` + `ending`: "shot" -> "shot.bmp", "shot.BMP" -> "shot.BMP.bmp".
std::string ensureEnding(const std::string& path, const std::string& ending);

} // namespace gw
