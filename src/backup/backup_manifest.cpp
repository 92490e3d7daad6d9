/*
 * Turns the backup manifest into JSON and back, and searches its three lists. Encoding goes
 * through record functions whose keys are the ones decoding asks for, so the two sides have to
 * change together. Decoding parses the whole text, checks the format mark and the version, then
 * fills a fresh manifest through typed readers that throw Bad at the first wrong field. Bad and a
 * syntax error both leave decode as one Failure naming the record, so a refused text gives the
 * caller no partly filled manifest. The lookups also serve decode as its test for entries listed
 * twice.
 */
#include "backup/backup_manifest.h"

#include "backup/json_text.h"
#include "backup/sha256.h"
#include "install/circuit_table.h"
#include "install/game_files.h"
#include "platform/failure.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace gw {

namespace {

using json::Value;
using Kind = json::Value::Kind;

// Written by encode and demanded by decode: with another text here, records already on disk would
// be refused.
constexpr const char* kFormat = "gridwerk-backups";

// A field that is not what it must be: the decode's one kind of failure.
struct Bad {
    // The reason alone, such as "size" is not a size; decode puts it into the sentence that names
    // the record.
    std::string what;
};

// Tells a missing key from one whose value is null: the first throws, the second is returned like
// any other value. The reference points into the parsed document, so it holds only while that
// document lives.
const Value& field(const Value& o, const char* key) {
    const Value* v = o.find(key);
    if (!v)
        throw Bad{std::string("no \"") + key + "\""};
    return *v;
}

std::string text(const Value& o, const char* key) {
    const Value& v = field(o, key);
    if (v.kind != Kind::Text)
        throw Bad{std::string("\"") + key + "\" is not a text"};
    return v.text;
}

std::string digest(const Value& o, const char* key) {
    std::string d = text(o, key);
    if (!isHexDigest(d))
        throw Bad{std::string("\"") + key + "\" is not a SHA-256 digest"};
    return d;
}

// A missing key still throws here, so an optional value has to be written out as null and cannot
// simply be left away.
bool isNull(const Value& o, const char* key) {
    return field(o, key).kind == Kind::Null;
}

// Null gives nullopt; anything else must pass the digest check, so an empty text is not taken for
// "none".
std::optional<std::string> digestOrNull(const Value& o, const char* key) {
    if (isNull(o, key))
        return std::nullopt;
    return digest(o, key);
}

// The parser has two kinds of whole number, so both are accepted. Zero is a valid size, as a kept
// file may be empty; a negative number or one of another kind throws.
std::uint64_t count(const Value& o, const char* key) {
    const Value& v = field(o, key);
    if (v.kind == Kind::Unsigned)
        return v.unsignedValue;
    if (v.kind == Kind::Integer && v.integer >= 0)
        return static_cast<std::uint64_t>(v.integer);
    throw Bad{std::string("\"") + key + "\" is not a size"};
}

bool flag(const Value& o, const char* key) {
    const Value& v = field(o, key);
    if (v.kind != Kind::Bool)
        throw Bad{std::string("\"") + key + "\" is not true or false"};
    return v.flag;
}

const std::vector<Value>& list(const Value& o, const char* key) {
    const Value& v = field(o, key);
    if (v.kind != Kind::Array)
        throw Bad{std::string("\"") + key + "\" is not a list"};
    return v.items;
}

// Gives -1 for what is not a usable whole number, and passes a negative Integer through, so
// callers test for a range and not for -1 alone. The bound on Unsigned keeps the cast far from
// overflow: 16 comes back as 16, 5000000 as -1.
std::int64_t wholeNumber(const Value& v) {
    if (v.kind == Kind::Integer)
        return v.integer;
    if (v.kind == Kind::Unsigned && v.unsignedValue <= 1000000)
        return static_cast<std::int64_t>(v.unsignedValue);
    return -1;
}

// The range is tested on the 64-bit value before it is narrowed to int, so a huge number cannot
// wrap into 1 to 16. Text or null arrives as -1 and is refused by the same test.
int circuitNumber(const Value& o) {
    const std::int64_t n = wholeNumber(field(o, "circuit"));
    if (n < 1 || n > CircuitTable::kRows)
        throw Bad{"a circuit number is not 1 to 16"};
    return static_cast<int>(n);
}

// The name must equal the expected one exactly, letter case included. The restore of a circuit
// builds the path it writes to from this name, so a record cannot lead it to another file.
KeptPicture pictureFrom(const Value& o, const std::string& expectedName) {
    KeptPicture p{text(o, "name"), count(o, "size"), digest(o, "sha256")};
    if (p.name != expectedName)
        throw Bad{"the picture \"" + p.name + "\" is not " + expectedName};
    return p;
}

// Each record of the manifest as its table of fields, in the order they are written.
json::Value pictureRecord(const KeptPicture& p) {
    return json::object({{"name", json::text(p.name)},
                         {"size", json::number(p.size)},
                         {"sha256", json::text(p.sha256)}});
}

// A file that did not exist before the change has null for both size and sha256; decode relies on
// the two being null together.
json::Value fileRecord(const KeptFile& f) {
    std::vector<json::Value> partners;
    for (const std::string& p : f.partners)
        partners.push_back(json::text(p));
    return json::object({{"path", json::text(f.path)},
                         {"size", json::optionalNumber(f.size)},
                         {"sha256", json::optionalText(f.sha256)},
                         {"takenAt", json::text(f.takenAt)},
                         {"takenBy", json::text(f.takenBy)},
                         {"lastWritten", json::optionalText(f.lastWritten)},
                         {"elsewhereBefore", json::boolean(f.elsewhereBefore)},
                         {"partners", json::array(std::move(partners))}});
}

// The cast to unsigned expects a circuit number that is not negative; decode takes back only 1 to
// 16.
json::Value circuitRecord(const KeptCircuit& c) {
    return json::object({{"circuit", json::number(static_cast<std::uint64_t>(c.circuit))},
                         {"track", pictureRecord(c.track)},
                         {"sky", pictureRecord(c.sky)},
                         {"takenAt", json::text(c.takenAt)},
                         {"takenBy", json::text(c.takenBy)},
                         {"changedByEditor", json::boolean(c.changedByEditor)},
                         {"elsewhereBefore", json::boolean(c.elsewhereBefore)}});
}

json::Value extractedRecord(const ExtractedCircuit& c) {
    return json::object({{"circuit", json::number(static_cast<std::uint64_t>(c.circuit))},
                         {"track", pictureRecord(c.track)},
                         {"sky", pictureRecord(c.sky)},
                         {"extractedAt", json::text(c.extractedAt)}});
}

// Keeps the order of the list, so encoding a decoded manifest leaves its entries where they were.
// An empty list becomes an empty array, which decode needs, as it refuses a missing list.
template <typename Record, typename Write>
json::Value records(const std::vector<Record>& list, Write write) {
    std::vector<json::Value> out;
    out.reserve(list.size());
    for (const Record& r : list)
        out.push_back(write(r));
    return json::array(std::move(out));
}

} // namespace

// The pointer leads into the vector: adding or removing an entry can leave it dangling, so look
// the entry up again after such a change.
KeptFile* BackupManifest::findFile(std::string_view path) {
    for (KeptFile& f : files)
        if (sameFileName(f.path, path))
            return &f;
    return nullptr;
}

const KeptFile* BackupManifest::findFile(std::string_view path) const {
    // The cast only shares the search; the non-const version changes nothing itself, and the
    // result is const again for the caller.
    return const_cast<BackupManifest*>(this)->findFile(path);
}

KeptCircuit* BackupManifest::findCircuit(int circuit) {
    for (KeptCircuit& c : circuits)
        if (c.circuit == circuit)
            return &c;
    return nullptr;
}

const KeptCircuit* BackupManifest::findCircuit(int circuit) const {
    return const_cast<BackupManifest*>(this)->findCircuit(circuit);
}

ExtractedCircuit* BackupManifest::findExtracted(int circuit) {
    for (ExtractedCircuit& c : extracted)
        if (c.circuit == circuit)
            return &c;
    return nullptr;
}

// Pictures that were only extracted count too, since they may still become a circuit's original.
// Equal contents share one copy in the store, so a digest may occur several times; unique drops
// only neighbours and therefore needs the sort first: b, a, b becomes a, b, b and then a, b.
std::vector<std::string> BackupManifest::referencedDigests() const {
    std::vector<std::string> out;
    for (const KeptFile& f : files)
        if (f.sha256)
            out.push_back(*f.sha256);
    for (const KeptCircuit& c : circuits) {
        out.push_back(c.track.sha256);
        out.push_back(c.sky.sha256);
    }
    for (const ExtractedCircuit& c : extracted) {
        out.push_back(c.track.sha256);
        out.push_back(c.sky.sha256);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::string BackupManifest::encode() const {
    return json::write(
        json::object({{"format", json::text(kFormat)},
                      {"version", json::number(kVersion)},
                      {"gameFolder", json::text(gameFolder)},
                      {"hostFolder", json::text(hostFolder)},
                      {"files", records(files, fileRecord)},
                      {"circuits", records(circuits, circuitRecord)},
                      {"extracted", records(extracted, extractedRecord)},
                      {"circuitsFingerprint", json::optionalText(circuitsFingerprint)}}));
}

BackupManifest BackupManifest::decode(std::string_view textIn, const std::string& shown) {
    // Builds the Failure but leaves the throw to the caller, so each place where decoding stops
    // shows its own throw.
    auto refuse = [&](const std::string& why) {
        return Failure(err::TypeMismatch, "Type mismatch (the backup record " + shown +
                                              " cannot be read: " + why + ")");
    };
    Value doc;
    try {
        doc = json::parse(textIn);
    } catch (const json::SyntaxError& e) {
        throw refuse("it is not JSON (" + e.what + ")");
    }
    try {
        // Format and version come before all other fields: a record of version 2 is then refused
        // for its version, not for some field that this version does not know.
        if (text(doc, "format") != kFormat)
            throw Bad{"it is not a backup record of Gridwerk"};
        const std::int64_t version = wholeNumber(field(doc, "version"));
        if (version < 0)
            throw Bad{"\"version\" is not a number"};
        if (version != kVersion)
            throw Bad{"it is of version " + std::to_string(version) +
                      ", this editor reads version " + std::to_string(kVersion)};
        BackupManifest m;
        m.gameFolder = text(doc, "gameFolder");
        m.hostFolder = text(doc, "hostFolder");
        m.circuitsFingerprint = digestOrNull(doc, "circuitsFingerprint");
        for (const Value& f : list(doc, "files")) {
            KeptFile k;
            k.path = text(f, "path");
            if (k.path.empty())
                throw Bad{"a file has an empty path"};
            // Size decides for the pair. With a size the digest is required; without one the
            // digest must be null, so later code can take either as the sign that an original
            // exists.
            if (!isNull(f, "size")) {
                k.size = count(f, "size");
                k.sha256 = digest(f, "sha256");
            } else if (!isNull(f, "sha256")) {
                throw Bad{"a file has a digest but no size"};
            }
            k.takenAt = text(f, "takenAt");
            k.takenBy = text(f, "takenBy");
            k.lastWritten = digestOrNull(f, "lastWritten");
            k.elsewhereBefore = flag(f, "elsewhereBefore");
            // Absent in the records of earlier editors: no partners then.
            if (f.find("partners"))
                for (const Value& p : list(f, "partners")) {
                    if (p.kind != Kind::Text || p.text.empty())
                        throw Bad{"a partner of " + k.path + " is not a path"};
                    k.partners.push_back(p.text);
                }
            // Tested before the entry is added, as it would otherwise find itself. Paths are
            // compared as findFile does, so two spellings it holds equal count as one file.
            if (m.findFile(k.path))
                throw Bad{"the file " + k.path + " is listed twice"};
            m.files.push_back(std::move(k));
        }
        for (const Value& c : list(doc, "circuits")) {
            KeptCircuit k;
            // Read first, because the picture names expected below are made from it: a record for
            // circuit 3 holding the track picture of circuit 4 is refused.
            k.circuit = circuitNumber(c);
            k.track = pictureFrom(field(c, "track"), trackFileName(k.circuit));
            k.sky = pictureFrom(field(c, "sky"), skyFileName(k.circuit));
            k.takenAt = text(c, "takenAt");
            k.takenBy = text(c, "takenBy");
            k.changedByEditor = flag(c, "changedByEditor");
            k.elsewhereBefore = flag(c, "elsewhereBefore");
            if (m.findCircuit(k.circuit))
                throw Bad{"circuit " + std::to_string(k.circuit) + " is listed twice"};
            m.circuits.push_back(std::move(k));
        }
        for (const Value& c : list(doc, "extracted")) {
            ExtractedCircuit k;
            k.circuit = circuitNumber(c);
            k.track = pictureFrom(field(c, "track"), trackFileName(k.circuit));
            k.sky = pictureFrom(field(c, "sky"), skyFileName(k.circuit));
            k.extractedAt = text(c, "extractedAt");
            if (m.findExtracted(k.circuit))
                throw Bad{"the extraction of circuit " + std::to_string(k.circuit) +
                          " is listed twice"};
            m.extracted.push_back(std::move(k));
        }
        return m;
    } catch (const Bad& b) {
        throw refuse(b.what);
    }
}

// The two platform calls do the same work but take their arguments in opposite order. Both fill a
// local struct, so no static buffer is shared between threads.
std::string utcTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
#ifdef _WIN32
    gmtime_s(&tm, &now);
#else
    gmtime_r(&now, &tm);
#endif
    // The text has 20 characters for a four-digit year, as in 2025-06-01T10:11:12Z, and needs one
    // more for the closing zero.
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

} // namespace gw
