#include "backup/backup_manifest.h"

#include "backup/sha256.h"
#include "platform/failure.h"
#include "tracks/circuit_table.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

namespace gw {

namespace {

using nlohmann::json;

constexpr const char* kFormat = "gridwerk-backups";

// A field that is not what it must be: the decode's one kind of failure.
struct Bad {
    std::string what;
};

const json& field(const json& o, const char* key) {
    if (!o.is_object() || !o.contains(key))
        throw Bad{std::string("no \"") + key + "\""};
    return o.at(key);
}

std::string text(const json& o, const char* key) {
    const json& v = field(o, key);
    if (!v.is_string())
        throw Bad{std::string("\"") + key + "\" is not a text"};
    return v.get<std::string>();
}

std::string digest(const json& o, const char* key) {
    std::string d = text(o, key);
    if (!isHexDigest(d))
        throw Bad{std::string("\"") + key + "\" is not a SHA-256 digest"};
    return d;
}

std::optional<std::string> digestOrNull(const json& o, const char* key) {
    if (field(o, key).is_null())
        return std::nullopt;
    return digest(o, key);
}

std::uint64_t count(const json& o, const char* key) {
    const json& v = field(o, key);
    if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<std::int64_t>() >= 0))
        throw Bad{std::string("\"") + key + "\" is not a size"};
    return v.get<std::uint64_t>();
}

bool flag(const json& o, const char* key) {
    const json& v = field(o, key);
    if (!v.is_boolean())
        throw Bad{std::string("\"") + key + "\" is not true or false"};
    return v.get<bool>();
}

const json& list(const json& o, const char* key) {
    const json& v = field(o, key);
    if (!v.is_array())
        throw Bad{std::string("\"") + key + "\" is not a list"};
    return v;
}

int circuitNumber(const json& o) {
    const json& v = field(o, "circuit");
    if (!v.is_number_integer() || v.get<std::int64_t>() < 1 ||
        v.get<std::int64_t>() > CircuitTable::kRows)
        throw Bad{"a circuit number is not 1 to 16"};
    return v.get<int>();
}

json pictureJson(const KeptPicture& p) {
    return {{"name", p.name}, {"size", p.size}, {"sha256", p.sha256}};
}

KeptPicture pictureFrom(const json& o, const std::string& expectedName) {
    KeptPicture p{text(o, "name"), count(o, "size"), digest(o, "sha256")};
    if (p.name != expectedName)
        throw Bad{"the picture \"" + p.name + "\" is not " + expectedName};
    return p;
}

json optionalText(const std::optional<std::string>& s) {
    return s ? json(*s) : json(nullptr);
}

} // namespace

bool sameFileName(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

KeptFile* BackupManifest::findFile(std::string_view path) {
    for (KeptFile& f : files)
        if (sameFileName(f.path, path))
            return &f;
    return nullptr;
}

const KeptFile* BackupManifest::findFile(std::string_view path) const {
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
    json fileList = json::array();
    for (const KeptFile& f : files)
        fileList.push_back({{"path", f.path},
                            {"size", f.size ? json(*f.size) : json(nullptr)},
                            {"sha256", optionalText(f.sha256)},
                            {"takenAt", f.takenAt},
                            {"takenBy", f.takenBy},
                            {"lastWritten", optionalText(f.lastWritten)},
                            {"elsewhereBefore", f.elsewhereBefore}});
    json circuitList = json::array();
    for (const KeptCircuit& c : circuits)
        circuitList.push_back({{"circuit", c.circuit},
                               {"track", pictureJson(c.track)},
                               {"sky", pictureJson(c.sky)},
                               {"takenAt", c.takenAt},
                               {"takenBy", c.takenBy},
                               {"changedByEditor", c.changedByEditor},
                               {"elsewhereBefore", c.elsewhereBefore}});
    json extractedList = json::array();
    for (const ExtractedCircuit& c : extracted)
        extractedList.push_back({{"circuit", c.circuit},
                                 {"track", pictureJson(c.track)},
                                 {"sky", pictureJson(c.sky)},
                                 {"extractedAt", c.extractedAt}});
    const json doc = {
        {"format", kFormat},          {"version", kVersion},
        {"gameFolder", gameFolder},   {"hostFolder", hostFolder},
        {"files", fileList},          {"circuits", circuitList},
        {"extracted", extractedList}, {"circuitsFingerprint", optionalText(circuitsFingerprint)}};
    return doc.dump(2) + "\n";
}

BackupManifest BackupManifest::decode(std::string_view textIn, const std::string& shown) {
    auto refuse = [&](const std::string& why) {
        return Failure(err::TypeMismatch, "Type mismatch (the backup record " + shown +
                                              " cannot be read: " + why + ")");
    };
    json doc;
    try {
        doc = json::parse(textIn.begin(), textIn.end());
    } catch (const json::exception&) {
        throw refuse("it is not JSON");
    }
    try {
        if (text(doc, "format") != kFormat)
            throw Bad{"it is not a backup record of Gridwerk"};
        const json& version = field(doc, "version");
        if (!version.is_number_integer())
            throw Bad{"\"version\" is not a number"};
        if (version.get<std::int64_t>() != kVersion)
            throw Bad{"it is of version " + version.dump() + ", this editor reads version " +
                      std::to_string(kVersion)};
        BackupManifest m;
        m.gameFolder = text(doc, "gameFolder");
        m.hostFolder = text(doc, "hostFolder");
        m.circuitsFingerprint = digestOrNull(doc, "circuitsFingerprint");
        for (const json& f : list(doc, "files")) {
            KeptFile k;
            k.path = text(f, "path");
            if (k.path.empty())
                throw Bad{"a file has an empty path"};
            if (!field(f, "size").is_null()) {
                k.size = count(f, "size");
                k.sha256 = digest(f, "sha256");
            } else if (!field(f, "sha256").is_null()) {
                throw Bad{"a file has a digest but no size"};
            }
            k.takenAt = text(f, "takenAt");
            k.takenBy = text(f, "takenBy");
            k.lastWritten = digestOrNull(f, "lastWritten");
            k.elsewhereBefore = flag(f, "elsewhereBefore");
            if (m.findFile(k.path))
                throw Bad{"the file " + k.path + " is listed twice"};
            m.files.push_back(std::move(k));
        }
        for (const json& c : list(doc, "circuits")) {
            KeptCircuit k;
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
        for (const json& c : list(doc, "extracted")) {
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
    } catch (const json::exception& e) {
        throw refuse(e.what());
    }
}

std::string utcTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
#ifdef _WIN32
    gmtime_s(&tm, &now);
#else
    gmtime_r(&now, &tm);
#endif
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

} // namespace gw
