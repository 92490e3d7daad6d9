// The manifest's JSON: everything it holds comes back as it was written, and a text that is
// not a manifest of ours is refused with the reason, naming the file.

#include "backup/backup_manifest.h"
#include "platform/failure.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace gw {
namespace {

// Digests are 64 hexadecimal digits, and the decoder refuses a shorter text. One letter per digest
// makes it plain in a failed comparison which one landed in which field.
const std::string kA(64, 'a'), kB(64, 'b'), kC(64, 'c'), kD(64, 'd');

// A manifest that uses every list and both forms of the optional fields. The tests below rely on
// its order and values: kFullText spells it out, and the damage cases reach into it by position,
// so a change here has to be made there too.
BackupManifest full() {
    BackupManifest m;
    m.gameFolder = "C:\\F1RS\\";
    m.hostFolder = "/home/u/.wine/drive_c/F1RS";
    m.files.push_back({"C:\\F1RS\\f1datab\\resson\\bnk_0.bnm",
                       4520,
                       kA,
                       "2025-06-01T10:11:12Z",
                       "INSERT SETTINGS of sound 3 (vbrboo)",
                       kB,
                       false,
                       {"C:\\F1RS\\f1datab\\resson\\Herbe1.wav"}});
    // A file recorded without a copy: size and digest are both empty. They go together, and the
    // decoder refuses an entry that has only one of them.
    m.files.push_back({"C:\\F1RS\\f1datab\\resson\\Herbe1.wav",
                       std::nullopt,
                       std::nullopt,
                       "2025-06-01T10:11:13Z",
                       "REPLACE of sound 7 (Herbe1)",
                       std::nullopt,
                       true,
                       {}});
    // The picture names must carry the circuit's own number: the decoder refuses skylin11.bmp in
    // this entry.
    m.circuits.push_back({10,
                          {"track10.bmp", 100, kC},
                          {"skylin10.bmp", 200, kD},
                          "2025-06-02T00:00:00Z",
                          "tracks INSERT of circuit 10",
                          true,
                          false});
    // Circuit 3 stands only in this list and circuit 10 only in the one above, which lets the
    // lookup test tell the two lists apart. The digests kA and kB are used a second time on
    // purpose of the check that each is reported once.
    m.extracted.push_back(
        {3, {"track03.bmp", 1, kA}, {"skylin03.bmp", 2, kB}, "2025-06-03T00:00:00Z"});
    m.circuitsFingerprint = kD;
    return m;
}

TEST(BackupManifestTest, EncodeThenDecodeGivesTheSameManifest) {
    const BackupManifest m = full();
    EXPECT_EQ(BackupManifest::decode(m.encode(), "manifest.json"), m);
    // The default manifest covers the empty lists and the missing fingerprint, which full() does
    // not have.
    const BackupManifest empty;
    EXPECT_EQ(BackupManifest::decode(empty.encode(), "manifest.json"), empty);
    EXPECT_EQ(m.encode().back(), '\n');
}

// The manifest's text as the editor has always written it, field by field: a manifest of an
// unchanged state is the same bytes whichever version wrote it, and an old one reads back.
const char* const kFullText = R"json({
  "format": "gridwerk-backups",
  "version": 1,
  "gameFolder": "C:\\F1RS\\",
  "hostFolder": "/home/u/.wine/drive_c/F1RS",
  "files": [
    {
      "path": "C:\\F1RS\\f1datab\\resson\\bnk_0.bnm",
      "size": 4520,
      "sha256": "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
      "takenAt": "2025-06-01T10:11:12Z",
      "takenBy": "INSERT SETTINGS of sound 3 (vbrboo)",
      "lastWritten": "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
      "elsewhereBefore": false,
      "partners": [
        "C:\\F1RS\\f1datab\\resson\\Herbe1.wav"
      ]
    },
    {
      "path": "C:\\F1RS\\f1datab\\resson\\Herbe1.wav",
      "size": null,
      "sha256": null,
      "takenAt": "2025-06-01T10:11:13Z",
      "takenBy": "REPLACE of sound 7 (Herbe1)",
      "lastWritten": null,
      "elsewhereBefore": true,
      "partners": []
    }
  ],
  "circuits": [
    {
      "circuit": 10,
      "track": {
        "name": "track10.bmp",
        "size": 100,
        "sha256": "cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc"
      },
      "sky": {
        "name": "skylin10.bmp",
        "size": 200,
        "sha256": "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd"
      },
      "takenAt": "2025-06-02T00:00:00Z",
      "takenBy": "tracks INSERT of circuit 10",
      "changedByEditor": true,
      "elsewhereBefore": false
    }
  ],
  "extracted": [
    {
      "circuit": 3,
      "track": {
        "name": "track03.bmp",
        "size": 1,
        "sha256": "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
      },
      "sky": {
        "name": "skylin03.bmp",
        "size": 2,
        "sha256": "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"
      },
      "extractedAt": "2025-06-03T00:00:00Z"
    }
  ],
  "circuitsFingerprint": "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd"
}
)json";
// Empty lists and a missing fingerprint are still written, as [] and null; the keys are not left
// out.
const char* const kEmptyText = R"json({
  "format": "gridwerk-backups",
  "version": 1,
  "gameFolder": "",
  "hostFolder": "",
  "files": [],
  "circuits": [],
  "extracted": [],
  "circuitsFingerprint": null
}
)json";

// Compares each direction with a fixed text. A round trip alone would still pass if a key were
// renamed in encode() and decode() together, although manifests already on disk could then no
// longer be read.
TEST(BackupManifestTest, TheTextIsTheOneEveryVersionWritesAndReads) {
    EXPECT_EQ(full().encode(), kFullText);
    EXPECT_EQ(BackupManifest::decode(kFullText, "manifest.json"), full());
    EXPECT_EQ(BackupManifest().encode(), kEmptyText);
    EXPECT_EQ(BackupManifest::decode(kEmptyText, "manifest.json"), BackupManifest());
}

TEST(BackupManifestTest, FilesAreFoundWithoutRegardToLetterCase) {
    BackupManifest m = full();
    ASSERT_NE(m.findFile("c:\\f1rs\\F1DATAB\\RESSON\\BNK_0.BNM"), nullptr);
    EXPECT_EQ(m.findFile("C:\\F1RS\\f1datab\\resson\\bnk_0.bnm")->size, 4520u);
    EXPECT_EQ(m.findFile("C:\\F1RS\\f1datab\\resson\\bnk_1.bnm"), nullptr);
    EXPECT_NE(m.findCircuit(10), nullptr);
    EXPECT_EQ(m.findCircuit(3), nullptr);
    EXPECT_NE(m.findExtracted(3), nullptr);
    // Each copy once, whoever needs it.
    EXPECT_EQ(m.referencedDigests(), (std::vector<std::string>{kA, kB, kC, kD}));
}

// Each case damages one thing in a manifest that is otherwise good, so the refusal can be put down
// to that one thing. The reason is a piece of text that the failure's description must contain,
// not the whole message.
TEST(BackupManifestTest, ATextThatIsNotOneOfOursIsRefusedWithTheReason) {
    using nlohmann::json;
    const json good = json::parse(full().encode());
    struct Case {
        const char* name;
        std::function<void(json&)> damage;
        const char* reason;
    };
    // The positions refer to full(): files[0] has a size and a digest, files[1] has neither. That
    // is why removing the digest from the first and adding one to the second each leave half a
    // pair.
    const Case cases[] = {
        {"another program's JSON", [](json& d) { d["format"] = "other"; }, "not a backup record"},
        {"a later editor's", [](json& d) { d["version"] = 2; }, "version 2"},
        {"no list of files", [](json& d) { d.erase("files"); }, "\"files\""},
        {"files not a list", [](json& d) { d["files"] = 3; }, "not a list"},
        {"a digest too short", [](json& d) { d["files"][0]["sha256"] = "abc"; }, "\"sha256\""},
        {"a size without a digest", [](json& d) { d["files"][0]["sha256"] = nullptr; },
         "\"sha256\""},
        {"a digest without a size", [](json& d) { d["files"][1]["sha256"] = kA; }, "no size"},
        {"a negative size", [](json& d) { d["files"][0]["size"] = -4; }, "\"size\""},
        {"a path that is no text", [](json& d) { d["files"][0]["path"] = 12; }, "\"path\""},
        {"an empty path", [](json& d) { d["files"][0]["path"] = ""; }, "empty path"},
        {"a file listed twice",
         [](json& d) {
             json twin = d["files"][0];
             // The twin differs from files[0] only in the letter case of its path, so it counts as
             // the same file, just as findFile() would match it.
             twin["path"] = "c:\\f1rs\\f1datab\\resson\\BNK_0.bnm";
             d["files"].push_back(twin);
         },
         "twice"},
        {"a flag that is no flag", [](json& d) { d["files"][0]["elsewhereBefore"] = "no"; },
         "\"elsewhereBefore\""},
        {"circuit 17", [](json& d) { d["circuits"][0]["circuit"] = 17; }, "1 to 16"},
        {"another circuit's picture",
         [](json& d) { d["circuits"][0]["sky"]["name"] = "skylin11.bmp"; }, "skylin10.bmp"},
        {"an extraction twice", [](json& d) { d["extracted"].push_back(d["extracted"][0]); },
         "twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps one case's damage out of the next.
        json doc = good;
        c.damage(doc);
        try {
            BackupManifest::decode(doc.dump(), "/data/F1RS-0/manifest.json");
            // Reached only when decode() returns without throwing. It records the failure and lets
            // the remaining cases run.
            ADD_FAILURE() << "accepted";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::TypeMismatch);
            // The name handed to decode() has to appear in the description, so that the message
            // tells which file was refused.
            EXPECT_NE(f.description().find("/data/F1RS-0/manifest.json"), std::string::npos);
            EXPECT_NE(f.description().find(c.reason), std::string::npos) << f.description();
        }
    }
    // Texts with no manifest to damage: nothing at all, JSON that breaks off, JSON that is no
    // object, and an object with the right format but none of the other fields. Here only the type
    // of the exception is checked; a parser's own exception getting through would fail the test.
    for (const char* text : {"", "{", "[1,2]", "null", "{\"format\":\"gridwerk-backups\"}"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(BackupManifest::decode(text, "m"), Failure);
    }
}

} // namespace
} // namespace gw
