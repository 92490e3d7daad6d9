#pragma once
// Whether this build runs under AddressSanitizer. A fork of a sanitized process copies its
// large shadow mappings, so the kill tests fork fewer times there; their figures are not the
// ones reported.

namespace gw::test {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GW_SANITIZED_BUILD 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(GW_SANITIZED_BUILD)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif

} // namespace gw::test
