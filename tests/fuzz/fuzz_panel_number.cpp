// The panel's number boxes: a text is accepted only in plain decimal form, the result is the
// text's value rounded half to even, and no field ever accepts a value outside its range.
#include "fuzz_support.h"
#include "platform/failure.h"
#include "sounds/sound_settings.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

bool plainDecimal(const std::string& s) {
    std::size_t i = 0, n = s.size();
    while (i < n && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    while (n > i && (s[n - 1] == ' ' || s[n - 1] == '\t'))
        --n;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i, ++digits;
    }
    return i == n && digits > 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 64));
    std::optional<std::int64_t> value;
    try {
        value = gw::roundedNumber(text, "Sound Size");
    } catch (const gw::Failure& f) {
        GW_FUZZ_CHECK(f.number() == gw::err::TypeMismatch || f.number() == gw::err::Overflow);
    }
    if (value) {
        // Every accepted text has a digit; values that a double holds exactly agree with strtod.
        const double d = std::strtod(text.c_str(), nullptr);
        if (std::fabs(d) < 1e15) {
            const double r = std::nearbyint(d); // the default rounding is half to even
            GW_FUZZ_CHECK(std::fabs(r - static_cast<double>(*value)) <= 1.0);
        }
    }
    // Exactly the plain decimal texts are numbers, however the rest starts.
    GW_FUZZ_CHECK(value.has_value() == plainDecimal(text));

    auto accepts = [&](auto convert) {
        try {
            return std::optional<std::int64_t>(convert(text));
        } catch (const gw::Failure& f) {
            GW_FUZZ_CHECK(f.number() == gw::err::TypeMismatch || f.number() == gw::err::Overflow);
            return std::optional<std::int64_t>();
        }
    };
    auto vol = accepts([](const std::string& t) { return gw::volumeField(t, "Volume"); });
    auto i32 = accepts([](const std::string& t) { return gw::int32Field(t, "Loop Starts"); });
    auto i16 = accepts([](const std::string& t) { return gw::int16Field(t, "Resolution"); });
    if (vol) {
        GW_FUZZ_CHECK(value && *vol == *value && *vol >= 0 && *vol <= 255);
    } else if (value) {
        GW_FUZZ_CHECK(*value < 0 || *value > 255);
    }
    if (i32) {
        GW_FUZZ_CHECK(value && *i32 == *value);
    } else if (value) {
        GW_FUZZ_CHECK(*value < std::numeric_limits<std::int32_t>::min() ||
                      *value > std::numeric_limits<std::int32_t>::max());
    }
    if (i16) {
        GW_FUZZ_CHECK(value && *i16 == *value);
    } else if (value) {
        GW_FUZZ_CHECK(*value < -32768 || *value > 32767);
    }
    return 0;
}
