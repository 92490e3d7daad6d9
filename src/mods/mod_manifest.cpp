/*
 * Turns a mod's JSON description into a checked ModManifest and back into text, and judges the
 * ids, versions and entry names in it. ModManifest::decode parses the text into one json value and
 * pulls the fields out through a Reader, which checks kind, length and range and throws at the
 * first thing wrong, so a caller gets a complete manifest or a Failure. Rules that span several
 * fields, such as a slot or entry named twice, are kept with sets local to decode while the lists
 * are walked. encode goes the other way and checks nothing, so a manifest built in code meets
 * these rules only once its text is decoded.
 */
#include "mods/mod_manifest.h"

#include "backup/sha256.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>

namespace gw {

namespace {

using nlohmann::json;

// Plain range comparisons rather than std::isalnum, so the answer does not depend on the locale
// and a byte of a multi-byte UTF-8 character never matches.
bool isLowerAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
bool isAlnum(char c) {
    return isLowerAlnum(c) || (c >= 'A' && c <= 'Z');
}

// SemVer's numeric identifier: 0 or digits without a leading zero.
bool isNumeric(std::string_view s) {
    // all_of is true for an empty range, so the empty text needs its own test; it also guards s[0]
    // below.
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return s.size() == 1 || s[0] != '0';
}

// Checks the part of a version after '-' (prerelease true) or after '+' (false). Both are
// '.'-joined runs of letters, digits and '-', but only a prerelease refuses leading zeros in an
// all-digit part: "beta.01" fails as a prerelease and passes as a build.
bool dottedIdentifiers(std::string_view s, bool prerelease) {
    if (s.empty())
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = s.find('.', start);
        const std::string_view part =
            s.substr(start, dot == std::string_view::npos ? s.npos : dot - start);
        if (part.empty() ||
            !std::all_of(part.begin(), part.end(), [](char c) { return isAlnum(c) || c == '-'; }))
            return false;
        const bool digits =
            std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
        // A part such as "0a" is not all digits, so its leading zero is allowed in a prerelease
        // too.
        if (prerelease && digits && !isNumeric(part))
            return false;
        if (dot == std::string_view::npos)
            return true;
        // After a trailing dot, start equals the size; substr then gives an empty part, which the
        // next round refuses.
        start = dot + 1;
    }
}

// Typed access to the parsed JSON, with every refusal worded the same way. Its methods return
// references into the json value they are given, so that value must stay alive and unchanged while
// they are in use.
class Reader {
  public:
    Reader(const std::string& shown) : shown_(shown) {}

    // Joins `where` and `what` into one sentence, so `what` has to start with a verb:
    // "contents.cars[2].team" and "is 12, outside 0 to 11". Being noreturn, it lets the checks
    // below carry on without an else, as field() does when it dereferences its iterator.
    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        throw Failure(err::TypeMismatch,
                      "The mod " + shown_ + " is refused: in mod.json, " + where + " " + what,
                      shown_);
    }

    void onlyKeys(const json& o, const std::string& where,
                  std::initializer_list<std::string_view> keys) const {
        // Unknown fields are refused rather than skipped, so a misspelt optional field is reported
        // instead of being silently lost.
        for (const auto& [k, v] : o.items())
            if (std::find(keys.begin(), keys.end(), k) == keys.end())
                fail(where, "has a field \"" + k + "\" the format does not know");
    }
    const json& field(const json& o, const std::string& where, const char* key) const {
        const auto it = o.find(key);
        if (it == o.end())
            fail(where, std::string("lacks the field \"") + key + "\"");
        return *it;
    }
    std::string text(const json& o, const std::string& where, const char* key,
                     std::size_t maxLength, bool mayBeEmpty = false) const {
        const json& v = field(o, where, key);
        if (!v.is_string())
            fail(where + "." + key, "is not a text");
        const std::string s = v.get<std::string>();
        // The length counts bytes, not characters, so a name with accented letters reaches its
        // limit sooner.
        if (s.size() > maxLength)
            fail(where + "." + key, "is longer than " + std::to_string(maxLength) + " bytes");
        if (!mayBeEmpty && s.empty())
            fail(where + "." + key, "is empty");
        // The cast matters where char is signed: without it the bytes of UTF-8 text from 0x80 up
        // would be negative and count as control characters. A line break is let through, a tab or
        // carriage return is not.
        if (std::any_of(s.begin(), s.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\n'; }))
            fail(where + "." + key, "holds a control character");
        return s;
    }
    // Reads a whole number from lo to hi, both included. A number written with a fraction, even
    // 1.0, is refused. hi must be zero or more and below the largest long long, because it is cast
    // to unsigned and hi + 1 is computed.
    long long integer(const json& o, const std::string& where, const char* key, long long lo,
                      long long hi) const {
        const json& v = field(o, where, key);
        if (!v.is_number_integer())
            fail(where + "." + key, "is not a whole number");
        // A huge unsigned value would wrap when read as long long: 18446744073709551615 would
        // become -1 and pass for "stored", whose range is -1 to 1. Such a value is replaced by hi
        // + 1, which the range test then refuses; the message still shows the number as written.
        const long long n = v.is_number_unsigned() && v.get<unsigned long long>() >
                                                          static_cast<unsigned long long>(hi)
                                ? hi + 1
                                : v.get<long long>();
        if (n < lo || n > hi)
            fail(where + "." + key, "is " + v.dump() + ", outside " + std::to_string(lo) + " to " +
                                        std::to_string(hi));
        return n;
    }
    // Reads an entry name and its digest as a pair. The key names are passed in because the slots
    // spell them differently, "picture" with "sha256" for a car but "track" with "trackSha256" for
    // a circuit.
    ModFile file(const json& o, const std::string& where, const char* nameKey,
                 const char* digestKey) const {
        ModFile f;
        f.entry = text(o, where, nameKey, 200);
        // The description's own name is barred as well, so no slot can name mod.json as its
        // picture or wave.
        if (!isSafeEntryName(f.entry) || f.entry == kModJsonName)
            fail(where + "." + nameKey, "\"" + f.entry + "\" is not a plain relative entry name");
        f.sha256 = text(o, where, digestKey, 64);
        // Upper-case digits are refused separately, so a digest has a single spelling and can be
        // compared as text.
        if (!isHexDigest(f.sha256) || std::any_of(f.sha256.begin(), f.sha256.end(),
                                                  [](char c) { return c >= 'A' && c <= 'F'; }))
            fail(where + "." + digestKey, "is not a SHA-256 of 64 lower-case hex digits");
        return f;
    }
    const json& array(const json& o, const std::string& where, const char* key,
                      std::size_t maxItems) const {
        const json& v = field(o, where, key);
        if (!v.is_array())
            fail(where + "." + key, "is not a list");
        // The count is checked before the caller looks at the first entry.
        if (v.size() > maxItems)
            fail(where + "." + key, "has more than " + std::to_string(maxItems) + " entries");
        return v;
    }
    // Hands back its argument so that a check can wrap a lookup in one expression.
    const json& object(const json& v, const std::string& where) const {
        if (!v.is_object())
            fail(where, "is not an object");
        return v;
    }

  private:
    // A reference, not a copy: the text given to the constructor must outlive the Reader. In
    // decode it is the caller's `shown`, which lasts for the whole call.
    const std::string& shown_;
};

json fileJson(const ModFile& f, const char* nameKey, const char* digestKey) {
    // A braced list of pairs that each start with a string becomes a JSON object here, not a list
    // of lists.
    return {{nameKey, f.entry}, {digestKey, f.sha256}};
}

} // namespace

bool isValidModId(std::string_view id) noexcept {
    if (id.empty() || id.size() > 100)
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = id.find('.', start);
        const std::string_view part =
            id.substr(start, dot == std::string_view::npos ? id.npos : dot - start);
        // The empty test comes first because part[0] may not be read on an empty part; it also
        // refuses "a..b", ".a" and "a.".
        if (part.empty() || !isLowerAlnum(part[0]) ||
            !std::all_of(part.begin(), part.end(),
                         [](char c) { return isLowerAlnum(c) || c == '-' || c == '_'; }))
            return false;
        if (dot == std::string_view::npos)
            return true;
        start = dot + 1;
    }
}

bool isSemVer(std::string_view v) noexcept {
    if (v.empty() || v.size() > 64)
        return false;
    std::string_view build, pre;
    // The build is cut off before the dash is looked for, since a build may hold dashes itself: in
    // "1.0.0+a-b" the dash belongs to the build. "2.1.0-beta.1+build.5" leaves "2.1.0-beta.1"
    // here, then "2.1.0" after the next step.
    if (const auto plus = v.find('+'); plus != v.npos) {
        build = v.substr(plus + 1);
        v = v.substr(0, plus);
        if (!dottedIdentifiers(build, false))
            return false;
    }
    // Only the first dash splits, so "1.0.0-a-b" has the prerelease "a-b". A dash or plus with
    // nothing after it is refused, as dottedIdentifiers takes no empty text.
    if (const auto dash = v.find('-'); dash != v.npos) {
        pre = v.substr(dash + 1);
        v = v.substr(0, dash);
        if (!dottedIdentifiers(pre, true))
            return false;
    }
    const auto d1 = v.find('.');
    if (d1 == v.npos)
        return false;
    const auto d2 = v.find('.', d1 + 1);
    if (d2 == v.npos)
        return false;
    return isNumeric(v.substr(0, d1)) && isNumeric(v.substr(d1 + 1, d2 - d1 - 1)) &&
           isNumeric(v.substr(d2 + 1));
}

bool isSafeEntryName(std::string_view name) noexcept {
    if (name.empty() || name.size() > 200 || name.front() == '/' || name.back() == '/')
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        const std::string_view part =
            name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        // Refusing "." and ".." keeps a name from climbing out of a folder it is joined to, and
        // the empty part catches "a//b".
        if (part.empty() || part == "." || part == "..")
            return false;
        if (!std::all_of(part.begin(), part.end(),
                         [](char c) { return isAlnum(c) || c == '-' || c == '_' || c == '.'; }))
            return false;
        if (slash == std::string_view::npos)
            return true;
        start = slash + 1;
    }
}

// Gathers copies of the file references from every slot kind. Options carry no file, and a circuit
// without a sky adds only its track.
std::vector<ModFile> ModManifest::files() const {
    std::vector<ModFile> r;
    if (preview)
        r.push_back(*preview);
    for (const auto& c : cars)
        r.push_back(c.picture);
    for (const auto& c : circuits) {
        r.push_back(c.track);
        if (c.sky)
            r.push_back(*c.sky);
    }
    for (const auto& s : sounds)
        r.push_back(s.wave);
    return r;
}

// A preview does not count as content; decode relies on this to refuse a mod that has nothing but
// a picture to show.
bool ModManifest::empty() const noexcept {
    return cars.empty() && circuits.empty() && sounds.empty() && !options;
}

// The json object type keeps its keys sorted, so the order of the assignments below does not show
// in the text, and equal manifests give equal text. Keys added here must also be added to decode's
// onlyKeys lists, or the result is refused when read back.
std::string ModManifest::encode() const {
    json j = json::object();
    j["format"] = format;
    j["id"] = id;
    j["name"] = name;
    j["version"] = version;
    j["author"] = author;
    j["description"] = description;
    j["licence"] = licence;
    if (url)
        j["url"] = *url;
    if (preview)
        j["preview"] = fileJson(*preview, "file", "sha256");
    json contents = json::object();
    json jc = json::array();
    for (const auto& c : cars) {
        json e = fileJson(c.picture, "picture", "sha256");
        e["team"] = c.team;
        jc.push_back(std::move(e));
    }
    // The three lists are written even when empty, which decode accepts; url, preview, sky and
    // options are left out when unset.
    contents["cars"] = std::move(jc);
    json jt = json::array();
    for (const auto& c : circuits) {
        json e = json::object();
        e["circuit"] = c.circuit;
        e["track"] = c.track.entry;
        e["trackSha256"] = c.track.sha256;
        if (c.sky) {
            e["sky"] = c.sky->entry;
            e["skySha256"] = c.sky->sha256;
        }
        jt.push_back(std::move(e));
    }
    contents["circuits"] = std::move(jt);
    json js = json::array();
    for (const auto& s : sounds)
        js.push_back({{"row", s.row},
                      {"wave", s.wave.entry},
                      {"sha256", s.wave.sha256},
                      {"stored", s.stored},
                      {"volume", s.volume},
                      {"loopStart", s.loopStart},
                      {"loopEnd", s.loopEnd}});
    contents["sounds"] = std::move(js);
    if (options)
        contents["options"] = {
            {"music", options->music}, {"satur", options->satur}, {"fade", options->fade}};
    j["contents"] = std::move(contents);
    return j.dump(2) + "\n";
}

ModManifest ModManifest::decode(std::string_view text, const std::string& shown) {
    const Reader r(shown);
    // Tested before parsing, so an oversized text costs no parsing work.
    if (text.size() > kModJsonLimit)
        throw Failure(err::TypeMismatch,
                      "The mod " + shown + " is refused: its mod.json is larger than " +
                          std::to_string(kModJsonLimit) + " bytes",
                      shown);
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception&) {
        throw Failure(err::TypeMismatch,
                      "The mod " + shown + " is refused: its mod.json is not JSON", shown);
    }
    r.object(j, "the description");
    // The format first: a newer one may have any other fields.
    if (const auto it = j.find("format");
        it != j.end() && it->is_number_integer() && it->get<long long>() > kModFormat)
        throw ModTooNew(err::TypeMismatch,
                        "The mod " + shown + " is made for a newer Gridwerk (its format " +
                            it->dump() + "; this editor reads format " +
                            std::to_string(kModFormat) + ")",
                        shown);
    // Only a whole-number format above kModFormat has left by now. A missing format, a 0 or a text
    // such as "1" comes this far and is refused by integer() below.
    r.onlyKeys(j, "the description",
               {"format", "id", "name", "version", "author", "description", "licence", "url",
                "preview", "contents"});
    ModManifest m;
    m.format = static_cast<int>(r.integer(j, "the description", "format", 1, kModFormat));
    m.id = r.text(j, "the description", "id", 100);
    if (!isValidModId(m.id))
        r.fail("id", "\"" + m.id + "\" is neither a slug nor a reverse-domain name");
    m.name = r.text(j, "the description", "name", 200);
    m.version = r.text(j, "the description", "version", 64);
    if (!isSemVer(m.version))
        r.fail("version", "\"" + m.version + "\" is not a SemVer version (1.0.0)");
    // Author and description may be empty but must be present; the other texts here must have
    // content.
    m.author = r.text(j, "the description", "author", 200, true);
    m.description = r.text(j, "the description", "description", 4000, true);
    m.licence = r.text(j, "the description", "licence", 100);
    // Checks the characters only, not whether the expression names a known licence.
    if (!std::all_of(m.licence.begin(), m.licence.end(), [](char c) {
            return isAlnum(c) || c == '-' || c == '.' || c == '+' || c == ' ' || c == '(' ||
                   c == ')' || c == ':';
        }))
        r.fail("licence", "\"" + m.licence + "\" is not an SPDX expression");
    if (j.contains("url"))
        m.url = r.text(j, "the description", "url", 2000);
    // The contains test has to come first: j is not const, so j["preview"] on a missing key would
    // add a null to it.
    if (j.contains("preview")) {
        const json& p = r.object(j["preview"], "preview");
        r.onlyKeys(p, "preview", {"file", "sha256"});
        m.preview = r.file(p, "preview", "file", "sha256");
    }
    const json& c = r.object(r.field(j, "the description", "contents"), "contents");
    r.onlyKeys(c, "contents", {"cars", "circuits", "sounds", "options"});
    // Slots are unique within their kind, while entries are unique over the whole package, so the
    // preview, a car and a sound can't share one file. The preview is entered first, being read
    // before the lists.
    std::set<int> teams, circuits, rows;
    std::set<std::string> entries;
    if (m.preview)
        entries.insert(m.preview->entry);
    const auto noteEntry = [&](const ModFile& f, const std::string& where) {
        if (!entries.insert(f.entry).second)
            r.fail(where, "names the entry \"" + f.entry + "\", which another slot names too");
    };
    if (c.contains("cars"))
        for (const json& e : r.array(c, "contents", "cars", 12)) {
            // The entry is added to m.cars only after it passes every check, so the size is the
            // index of the one being read: the third car is reported as contents.cars[2]. Circuits
            // and sounds count the same way.
            const std::string where = "contents.cars[" + std::to_string(m.cars.size()) + "]";
            r.object(e, where);
            r.onlyKeys(e, where, {"team", "picture", "sha256"});
            ModCar car;
            car.team = static_cast<int>(r.integer(e, where, "team", 0, 11));
            car.picture = r.file(e, where, "picture", "sha256");
            if (!teams.insert(car.team).second)
                r.fail(where, "names team " + std::to_string(car.team) + " a second time");
            noteEntry(car.picture, where);
            m.cars.push_back(std::move(car));
        }
    if (c.contains("circuits"))
        for (const json& e : r.array(c, "contents", "circuits", 16)) {
            const std::string where =
                "contents.circuits[" + std::to_string(m.circuits.size()) + "]";
            r.object(e, where);
            r.onlyKeys(e, where, {"circuit", "track", "trackSha256", "sky", "skySha256"});
            ModCircuit ci;
            ci.circuit = static_cast<int>(r.integer(e, where, "circuit", 1, 16));
            ci.track = r.file(e, where, "track", "trackSha256");
            // Either key alone starts the read, so a sky without its digest, or a digest without
            // its sky, is refused as a missing field instead of being taken for a circuit with no
            // sky.
            if (e.contains("sky") || e.contains("skySha256"))
                ci.sky = r.file(e, where, "sky", "skySha256");
            if (!circuits.insert(ci.circuit).second)
                r.fail(where, "names circuit " + std::to_string(ci.circuit) + " a second time");
            noteEntry(ci.track, where);
            // The track is noted before the sky, so a circuit naming one entry for both is refused
            // too.
            if (ci.sky)
                noteEntry(*ci.sky, where);
            m.circuits.push_back(std::move(ci));
        }
    if (c.contains("sounds"))
        for (const json& e : r.array(c, "contents", "sounds", 30)) {
            const std::string where = "contents.sounds[" + std::to_string(m.sounds.size()) + "]";
            r.object(e, where);
            r.onlyKeys(e, where,
                       {"row", "wave", "sha256", "stored", "volume", "loopStart", "loopEnd"});
            ModSound s;
            s.row = static_cast<int>(r.integer(e, where, "row", 0, 29));
            s.wave = r.file(e, where, "wave", "sha256");
            s.stored = static_cast<std::int32_t>(r.integer(e, where, "stored", -1, 1));
            s.volume = static_cast<int>(r.integer(e, where, "volume", 0, 255));
            // The bounds are those of the 32-bit type, so the cast loses nothing.
            s.loopStart =
                static_cast<std::int32_t>(r.integer(e, where, "loopStart", INT32_MIN, INT32_MAX));
            s.loopEnd =
                static_cast<std::int32_t>(r.integer(e, where, "loopEnd", INT32_MIN, INT32_MAX));
            if (!rows.insert(s.row).second)
                r.fail(where, "names sound row " + std::to_string(s.row) + " a second time");
            noteEntry(s.wave, where);
            m.sounds.push_back(std::move(s));
        }
    if (c.contains("options")) {
        // c is const, and a const lookup with [] needs the key to exist, which the test above
        // ensures.
        const json& o = r.object(c["options"], "contents.options");
        r.onlyKeys(o, "contents.options", {"music", "satur", "fade"});
        ModOptions opt;
        // Three bytes is the length of "OFF"; a longer text is refused for its length before the
        // comparison, and "on" fails the comparison because case counts.
        opt.music = r.text(o, "contents.options", "music", 3);
        if (opt.music != "ON" && opt.music != "OFF")
            r.fail("contents.options.music", "is \"" + opt.music + "\", not \"ON\" or \"OFF\"");
        opt.satur = static_cast<int>(r.integer(o, "contents.options", "satur", 1, 10));
        opt.fade = static_cast<int>(r.integer(o, "contents.options", "fade", 1, 100));
        m.options = opt;
    }
    // Reached with "contents" as {} or with only empty lists, each of which passes the checks
    // above.
    if (m.empty())
        r.fail("contents", "names nothing to change");
    return m;
}

} // namespace gw
