#pragma once
// The process environment as a value, so that choosing the Windows world and looking for the
// game's installations can be given any HOME or WINEPREFIX (tests, other front ends).

#include <map>
#include <optional>
#include <string>

namespace gw {

class Environment {
  public:
    /// The environment of this process, read at each get().
    static Environment current();
    /// Exactly these variables and no others.
    static Environment of(std::map<std::string, std::string> variables);

    /// The value of a variable; a variable that is unset or empty gives nothing.
    std::optional<std::string> get(const std::string& name) const;

  private:
    std::optional<std::map<std::string, std::string>> fixed_;
};

} // namespace gw
