/*
 * Keeps the record of installed mods, in memory as a ModRegistry and on disk as JSON.
 * loadModRegistry reads and decodes the file, and saveModRegistry encodes and replaces it as a
 * whole, so a change is a load, an edit and a save. slotJson and slotFromJson mirror each other,
 * as do encode and decode, and a field added to one side has to be added to the other. The order
 * of the mods carries meaning, since ownerOf takes the later one when two list the same slot.
 */
#include "mods/mod_registry.h"

#include "backup/sha256.h"
#include "cars/team_table.h"
#include "platform/file_io.h"
#include "platform/game_file_writer.h"
#include "sounds/sound_bank.h"
#include "tracks/circuit_table.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace gw {

namespace {

using nlohmann::json;

constexpr std::size_t kRegistryLimit = 8 * 1024 * 1024;

// nullopt is written as null, which digestField turns back into nullopt, so "there was no file"
// survives the round trip.
json optText(const std::optional<std::string>& s) {
    return s ? json(*s) : json();
}

// Only the fields that belong to the slot's kind are written; a value left in another field is
// lost on the next load. The picture member goes out as "picture" for a car and as "track" for a
// circuit.
json slotJson(const SlotBefore& s) {
    json j = {{"slot", slotKey(s.slot)}};
    switch (s.slot.kind) {
    case ModSlotKind::Car:
        j["picture"] = optText(s.picture);
        break;
    case ModSlotKind::Circuit:
        j["track"] = optText(s.picture);
        j["sky"] = optText(s.sky);
        break;
    case ModSlotKind::Sound:
        j["wave"] = optText(s.wave);
        j["record"] = s.record;
        break;
    case ModSlotKind::Options:
        j["options"] = s.options;
        break;
    }
    return j;
}

// A missing key and a null both read as nullopt. A malformed digest is thrown as a json exception
// so that the catch in decode turns it into a Failure that names the file.
std::optional<std::string> digestField(const json& j, const char* key) {
    if (!j.contains(key) || j[key].is_null())
        return std::nullopt;
    std::string s = j[key].get<std::string>();
    if (!isHexDigest(s))
        throw json::other_error::create(501, std::string("not a digest: ") + key, nullptr);
    return s;
}

SlotBefore slotFromJson(const json& j) {
    SlotBefore s;
    s.slot = slotFromKey(j.at("slot").get<std::string>());
    switch (s.slot.kind) {
    case ModSlotKind::Car:
        s.picture = digestField(j, "picture");
        break;
    case ModSlotKind::Circuit:
        s.picture = digestField(j, "track");
        s.sky = digestField(j, "sky");
        break;
    case ModSlotKind::Sound:
        s.wave = digestField(j, "wave");
        // at throws when the key is absent, so unlike the digests the record is required.
        s.record = j.at("record").get<std::string>();
        break;
    case ModSlotKind::Options:
        s.options = j.at("options").get<std::vector<std::string>>();
        if (s.options.size() != 3)
            throw json::other_error::create(501, "three options", nullptr);
        break;
    }
    return s;
}

} // namespace

std::string slotKey(const ModSlot& slot) {
    switch (slot.kind) {
    case ModSlotKind::Car:
        return "car:" + std::to_string(slot.number);
    case ModSlotKind::Circuit:
        return "circuit:" + std::to_string(slot.number);
    case ModSlotKind::Sound:
        return "sound:" + std::to_string(slot.number);
    case ModSlotKind::Options:
        return "options";
    }
    return {};
}

// "sound:7" splits into "sound" and "7" and gives row 7. n stays -1 when the digits are missing or
// malformed, and -1 lies outside each of the three ranges below, so such a key ends in the throw.
ModSlot slotFromKey(std::string_view key) {
    if (key == "options")
        return {ModSlotKind::Options, 0};
    const auto colon = key.find(':');
    const std::string_view kind = key.substr(0, colon);
    const std::string_view digits = colon == key.npos ? std::string_view{} : key.substr(colon + 1);
    int n = -1;
    // Two characters at most keep stoi from overflowing, and the digit test shuts out signs and
    // spaces. "car:03" still reads as car 3, while "car:003" is refused.
    if (!digits.empty() && digits.size() <= 2 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        n = std::stoi(std::string(digits));
    if (kind == "car" && n >= 0 && n <= 11)
        return {ModSlotKind::Car, n};
    if (kind == "circuit" && n >= 1 && n <= 16)
        return {ModSlotKind::Circuit, n};
    if (kind == "sound" && n >= 0 && n <= 29)
        return {ModSlotKind::Sound, n};
    throw Failure(err::TypeMismatch, "\"" + std::string(key) + "\" names no slot of a mod");
}

std::string slotText(const ModSlot& slot) {
    switch (slot.kind) {
    case ModSlotKind::Car:
        return "car " + std::to_string(slot.number) + " (" +
               std::string(TeamTable::text(slot.number)) + ")";
    case ModSlotKind::Circuit:
        // Circuits count from 1 and the table from 0, so circuit 5 asks for entry 4.
        return "circuit " + std::to_string(slot.number) + " (" +
               std::string(CircuitTable::text(slot.number - 1)) + ")";
    case ModSlotKind::Sound:
        return "sound " + std::to_string(slot.number) + " (" + std::string(soundName(slot.number)) +
               ")";
    case ModSlotKind::Options:
        return "sound options";
    }
    return {};
}

// The pointer leads into the mods vector, so adding or removing a mod can invalidate it.
InstalledMod* ModRegistry::find(std::string_view id) {
    for (auto& m : mods)
        if (m.id == id)
            return &m;
    return nullptr;
}
const InstalledMod* ModRegistry::find(std::string_view id) const {
    return const_cast<ModRegistry*>(this)->find(id);
}

// Searches from the last installed back: when the first and the third mod both list "car:3", the
// third is returned.
const InstalledMod* ModRegistry::ownerOf(const ModSlot& slot) const {
    for (auto it = mods.rbegin(); it != mods.rend(); ++it)
        for (const auto& s : it->slots)
            if (s.slot == slot)
                return &*it;
    return nullptr;
}

// The set drops duplicates and leaves the result sorted. Only digests from before a change are
// gathered; a file's after digest is not added.
std::vector<std::string> ModRegistry::referencedDigests() const {
    std::set<std::string> r;
    const auto add = [&](const SlotBefore& s) {
        for (const auto* d : {&s.picture, &s.sky, &s.wave})
            if (*d)
                r.insert(**d);
    };
    for (const auto& m : mods) {
        for (const auto& s : m.slots)
            add(s);
        for (const auto& f : m.files)
            if (f.before)
                r.insert(*f.before);
    }
    // Undoing a change that was cut short needs its copies too, and they may not be listed under
    // an installed mod yet.
    if (pending) {
        for (const auto& [path, before] : pending->files)
            if (before)
                r.insert(*before);
        for (const auto& s : pending->circuits)
            add(s);
    }
    return {r.begin(), r.end()};
}

std::string ModRegistry::encode() const {
    json j = {{"version", kVersion}};
    json jm = json::array();
    for (const auto& m : mods) {
        json slots = json::array();
        for (const auto& s : m.slots)
            slots.push_back(slotJson(s));
        json files = json::array();
        for (const auto& f : m.files)
            files.push_back(
                {{"path", f.path}, {"before", optText(f.before)}, {"after", optText(f.after)}});
        jm.push_back({{"id", m.id},
                      {"files", std::move(files)},
                      {"name", m.name},
                      {"version", m.version},
                      {"author", m.author},
                      {"installedAt", m.installedAt},
                      {"slots", std::move(slots)}});
    }
    j["mods"] = std::move(jm);
    // The key is left out when nothing is pending, and decode takes its absence to mean just that.
    if (pending) {
        json files = json::array();
        for (const auto& [path, before] : pending->files)
            files.push_back({{"path", path}, {"before", optText(before)}});
        json circuits = json::array();
        for (const auto& s : pending->circuits)
            circuits.push_back(slotJson(s));
        j["pending"] = {{"action", pending->action},
                        {"id", pending->id},
                        {"files", std::move(files)},
                        {"circuits", std::move(circuits)},
                        {"circuitsFolder", optText(pending->circuitsFolder)}};
    }
    return j.dump(2) + "\n";
}

ModRegistry ModRegistry::decode(std::string_view text, const std::string& shown) {
    const auto bad = [&](const std::string& why) {
        return Failure(err::TypeMismatch,
                       "The record of installed mods " + shown + " cannot be read: " + why, shown);
    };
    ModRegistry r;
    try {
        const json j = json::parse(text);
        // Tested before the other fields, so a newer layout is reported as newer and not as some
        // missing field. An equal or lower version is let through.
        if (j.at("version").get<int>() > kVersion)
            throw bad("it was written by a newer Gridwerk");
        for (const json& m : j.at("mods")) {
            InstalledMod im;
            im.id = m.at("id").get<std::string>();
            im.name = m.at("name").get<std::string>();
            im.version = m.at("version").get<std::string>();
            im.author = m.at("author").get<std::string>();
            im.installedAt = m.at("installedAt").get<std::string>();
            for (const json& s : m.at("slots"))
                im.slots.push_back(slotFromJson(s));
            for (const json& f : m.at("files"))
                im.files.push_back({f.at("path").get<std::string>(), digestField(f, "before"),
                                    digestField(f, "after")});
            // Appended in file order, which keeps the install order ownerOf relies on.
            r.mods.push_back(std::move(im));
        }
        if (j.contains("pending")) {
            const json& p = j["pending"];
            PendingModChange pc;
            pc.action = p.at("action").get<std::string>();
            pc.id = p.at("id").get<std::string>();
            for (const json& f : p.at("files"))
                pc.files.emplace_back(f.at("path").get<std::string>(), digestField(f, "before"));
            for (const json& s : p.at("circuits"))
                pc.circuits.push_back(slotFromJson(s));
            if (p.contains("circuitsFolder") && !p["circuitsFolder"].is_null())
                pc.circuitsFolder = p["circuitsFolder"].get<std::string>();
            r.pending = std::move(pc);
        }
    } catch (const json::exception& e) {
        throw bad(e.what());
    }
    return r;
}

FileRef modRegistryFile(const BackupStore& store) {
    return hostFile(store.folder() / "mods.json");
}

ModRegistry loadModRegistry(const BackupStore& store) {
    const FileRef f = modRegistryFile(store);
    if (!isRegularFile(f.host))
        return {};
    const std::vector<std::byte> b = readSmallFile(f, kRegistryLimit);
    // The view is over b, and decode copies what it keeps into strings, so the registry does not
    // depend on b afterwards.
    return ModRegistry::decode(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()),
                               f.shown);
}

// The text is complete before the file is touched, and it has to outlive the write because the
// span only views it.
void saveModRegistry(const BackupStore& store, const ModRegistry& registry) {
    const std::string text = registry.encode();
    writeWholeFile(modRegistryFile(store),
                   std::span(reinterpret_cast<const std::byte*>(text.data()), text.size()));
}

} // namespace gw
