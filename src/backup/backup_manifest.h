#pragma once
// The record of one installation's backups, kept as JSON beside the copies: for each game
// file the editor changed, its path text, the size and SHA-256 of the original, when and by
// which action it was kept, and the SHA-256 of what the editor last wrote there; for each
// circuit, the track and sky pictures it had before the editor's first INSERT; and pictures
// of circuits as last extracted, which become a circuit's original at its first INSERT.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

/// A kept game file. The copy's bytes are the store's file named after `sha256`.
struct KeptFile {
    std::string path;                  ///< the game's path text (C:\F1RS\f1datab\...)
    std::optional<std::uint64_t> size; ///< nullopt: the file did not exist before the change
    std::optional<std::string> sha256; ///< of the original; nullopt with size
    std::string takenAt;               ///< UTC, "2025-06-01T10:11:12Z"
    std::string takenBy;               ///< the action, in the user's words ("INSERT SETTINGS")
    /// SHA-256 of what the editor last wrote; nullopt: nothing written yet, or the file removed.
    std::optional<std::string> lastWritten;
    /// Another program changed the file before a later write of the editor, so the editor's
    /// writes do not account for all of its content.
    bool elsewhereBefore = false;
    /// The other kept files one action changed together with this one (a wave and the bank
    /// record that describes it): restored together, as one is wrong without the other.
    std::vector<std::string> partners;
    friend bool operator==(const KeptFile&, const KeptFile&) = default;
};

/// One picture of a circuit, kept as bytes in the store under its `sha256`.
struct KeptPicture {
    std::string name; ///< trackNN.bmp or skylinNN.bmp
    std::uint64_t size = 0;
    std::string sha256;
    friend bool operator==(const KeptPicture&, const KeptPicture&) = default;
};

/// A circuit's original: its pictures as extracted before the editor's first INSERT.
struct KeptCircuit {
    int circuit = 0; ///< 1 to 16
    KeptPicture track, sky;
    std::string takenAt, takenBy;
    bool changedByEditor = false; ///< inserted by the editor since kept or restored
    bool elsewhereBefore = false; ///< the circuits' data was changed elsewhere since
    friend bool operator==(const KeptCircuit&, const KeptCircuit&) = default;
};

/// A circuit's pictures as the editor last extracted them, while it has no original yet.
struct ExtractedCircuit {
    int circuit = 0;
    KeptPicture track, sky;
    std::string extractedAt;
    friend bool operator==(const ExtractedCircuit&, const ExtractedCircuit&) = default;
};

struct BackupManifest {
    static constexpr int kVersion = 1;

    std::string gameFolder; ///< the installation's game folder, game form (C:\F1RS\)
    std::string hostFolder; ///< the same folder as this host names it
    std::vector<KeptFile> files;
    std::vector<KeptCircuit> circuits;
    std::vector<ExtractedCircuit> extracted;
    /// The circuits folder as the editor's last circuit tool run left it (its files other
    /// than the pictures: names, sizes, times), to tell a change made elsewhere.
    std::optional<std::string> circuitsFingerprint;

    friend bool operator==(const BackupManifest&, const BackupManifest&) = default;

    /// The entry for a path text (letter case ignored, as Windows does), or nullptr.
    KeptFile* findFile(std::string_view path);
    const KeptFile* findFile(std::string_view path) const;
    KeptCircuit* findCircuit(int circuit);
    const KeptCircuit* findCircuit(int circuit) const;
    ExtractedCircuit* findExtracted(int circuit);

    /// Every SHA-256 whose copy the manifest needs.
    std::vector<std::string> referencedDigests() const;

    /// The JSON text, ending in a line break, each record written from its table of fields.
    /// Throws std::bad_alloc only, when memory runs out (nothing is written then).
    std::string encode() const;

    /// Parses a manifest. Throws Failure err::TypeMismatch naming `shown` when the text is not one
    /// of ours (not JSON, a field missing or of the wrong kind, a digest that is not 64 hex digits,
    /// a circuit outside 1 to 16 or a picture not of its circuit, a version of a later editor).
    static BackupManifest decode(std::string_view text, const std::string& shown);
};

/// The text of the current time in UTC, "YYYY-MM-DDTHH:MM:SSZ".
std::string utcTimestamp();

} // namespace gw
