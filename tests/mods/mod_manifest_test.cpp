// mod.json's rules: ids, SemVer versions and entry names, and a description that survives
// its own text.

#include "mods/mod_manifest.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(ModManifest, IdsVersionsAndEntryNamesFollowTheirRules) {
    struct Case {
        const char* text;
        bool id, semver, entry;
    };
    // Each text is put to all three rules, which shows where they part. The plus sign makes
    // "1.0.0-beta.1+build.5" a version but neither an id nor an entry name. SemVer forbids leading
    // zeros in numeric parts, so "01.0.0" and "1.0.0-01" are ids but no versions.
    const Case cases[] = {
        {"red-cars", true, false, true},
        {"org.example.red_cars", true, false, true},
        {"1.0.0", true, true, true},
        {"1.0.0-beta.1+build.5", false, true, false},
        {"01.0.0", true, false, true},
        {"1.0", true, false, true},
        {"1.0.0-01", true, false, true},
        {"Red", false, false, true},
        {".hidden", false, false, true},
        {"a..b", false, false, true},
        {"cars/car03.bmp", false, false, true},
        {"cars//car03.bmp", false, false, false},
        {"../car03.bmp", false, false, false},
        {"cars/./car03.bmp", false, false, false},
        {"/etc/passwd", false, false, false},
        {"C:\\x", false, false, false},
        {"a b", false, false, false},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isValidModId(c.text), c.id);
        EXPECT_EQ(isSemVer(c.text), c.semver);
        EXPECT_EQ(isSafeEntryName(c.text), c.entry);
    }
}

TEST(ModManifest, EncodedItDecodesToItself) {
    ModManifest m;
    m.id = "red";
    m.name = "Red";
    m.version = "1.2.3";
    m.licence = "CC-BY-4.0";
    m.url = "https://example.org/red";
    // A SHA-256 digest is 64 hex digits. Decoding gets only the manifest's text, so the digest
    // needs the right form but no file behind it.
    const std::string d(64, 'b');
    m.preview = ModFile{"preview.png", d};
    m.cars = {{3, {"cars/car03.bmp", d}}};
    // The circuit has one picture and no second, and the missing one must come back as missing.
    m.circuits = {{5, {"circuits/track05.bmp", d}, std::nullopt}};
    m.sounds = {{7, {"sounds/07-Herbe1.wav", d}, 0, 90, 10, 20}};
    m.options = ModOptions{"OFF", 3, 40};
    EXPECT_EQ(ModManifest::decode(m.encode(), "x"), m);
}

TEST(ModManifest, ASlotNamedTwiceOrOutOfRangeIsRefused) {
    const std::string d(64, 'c');
    // Only the cars list varies between the texts. Since car3 alone is accepted, a refusal below
    // comes from the list and not from the text around it.
    const auto with = [&](const std::string& cars) {
        return "{\"format\":1,\"id\":\"a\",\"name\":\"A\",\"version\":\"1.0.0\",\"author\":\"\","
               "\"description\":\"\",\"licence\":\"MIT\",\"contents\":{\"cars\":[" +
               cars + "]}}";
    };
    const std::string car3 = "{\"team\":3,\"picture\":\"a.bmp\",\"sha256\":\"" + d + "\"}";
    const std::string car3b = "{\"team\":3,\"picture\":\"b.bmp\",\"sha256\":\"" + d + "\"}";
    const std::string car12 = "{\"team\":12,\"picture\":\"a.bmp\",\"sha256\":\"" + d + "\"}";
    EXPECT_NO_THROW(ModManifest::decode(with(car3), "m"));
    // car3b names another picture, so it is the repeated team that is refused. Team 12 is one past
    // the last row, 11. The empty string leaves contents with an empty cars list, which is refused
    // too.
    for (const std::string& bad : {car3 + "," + car3b, car12, std::string()})
        EXPECT_THROW(ModManifest::decode(with(bad), "m"), Failure) << bad;
}

} // namespace
} // namespace gw
