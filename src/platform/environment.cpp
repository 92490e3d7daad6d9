/*
 * Looks variables up in a fixed map when one was given, and otherwise in the live process; an
 * empty map still counts as given, so it hides the process's variables.
 */
#include "platform/environment.h"

#include <cstdlib>

namespace gw {

Environment Environment::current() {
    return Environment{};
}

Environment Environment::of(std::map<std::string, std::string> variables) {
    Environment e;
    e.fixed_ = std::move(variables);
    return e;
}

std::optional<std::string> Environment::get(const std::string& name) const {
    if (fixed_) {
        auto it = fixed_->find(name);
        if (it == fixed_->end() || it->second.empty())
            return std::nullopt;
        return it->second;
    }
    const char* v = std::getenv(name.c_str());
    if (!v || !*v)
        return std::nullopt;
    return std::string(v);
}

} // namespace gw
