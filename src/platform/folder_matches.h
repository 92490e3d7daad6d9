#pragma once
// Case-blind matching of path components against the folders on the disk, as Windows and
// Wine find "Resson" when a path says "resson". Each folder is read once and the folders
// found in it are remembered for the run, so that a path deep in an installation whose
// folders are spelt in another case costs one look at the file instead of a listing of every
// folder on the way.
//
// Only folders are remembered, and only the ones that were there: files come and go (the
// tools write them), so a file is looked up afresh each time, and a name not found makes its
// folder be read again (a folder created since the last reading is found). A remembered
// folder that has gone is noticed when its path fails, and everything remembered is then
// read afresh.
//
// A folder remembered in another case stands for a part only while none spelt as the part is
// lies beside it, so each path looks for the exact spelling in every such folder on its way;
// those looks start from a handle held on the base folder, so that the kernel does not walk
// the base's own path again for each of them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gw {

class FolderMatches {
  public:
    FolderMatches() = default;
    /// A copy starts with nothing remembered.
    FolderMatches(const FolderMatches&) {}
    FolderMatches& operator=(const FolderMatches&) {
        clear();
        return *this;
    }

    /// `base` joined with `parts`, each part the entry of that name in its folder when there
    /// is one, else the entry whose name differs from it only in letter case (the part as
    /// written is preferred when both are there). From the first part that matches nothing,
    /// the rest are taken as written. Never fails: a folder that cannot be read matches
    /// nothing in it.
    std::filesystem::path resolve(const std::filesystem::path& base,
                                  const std::vector<std::string>& parts);

    /// Forgets every folder remembered.
    void clear();

    /// How many times a folder was listed since the start (for tests of what is remembered).
    long listings() const;

  private:
    // A base folder held open (O_PATH), so that a name below it is looked up without the
    // kernel walking the base's own path again; `device` and `inode` of the folder opened, to
    // see at each path that the base's path still leads to it.
    struct Handle {
        int fd = -1;
        std::uint64_t device = 0, inode = 0;
        Handle() = default;
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle() { reset(); }
        void reset() noexcept;
    };
    struct Base;
    // What is known of one folder: the names of the sub-folders seen in it, kept in one
    // buffer (a listing of a big folder costs one allocation), their order by name without
    // regard to case (two names may differ only in case), and what is known of the ones
    // looked into. `listed` when they are all of the folder's at its last listing, not only
    // the ones looked up by their exact names.
    struct Node {
        struct Entry {
            std::uint64_t key;      // the first eight letters without case, for sorting fast
            std::uint32_t at, size; // of the name in `names`
        };
        std::string names;
        std::vector<Entry> order; // by name without case
        std::vector<std::pair<std::uint32_t, std::unique_ptr<Node>>> known;
        bool listed = false;
        std::string_view name(std::uint32_t at) const;
        std::string_view name(Entry e) const { return {names.data() + e.at, e.size}; }
    };
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};
    enum class Step { Matched, NoMatch, FolderGone };

    static std::uint32_t remembered(const Node& node, std::string_view part);
    static std::uint32_t add(Node& node, std::string_view name);
    static Node* childOf(Node& node, std::uint32_t at);
    Step matchOne(Node*& node, std::string& at, const std::string& part);
    static int heldOpen(Base& base, const std::string& path);
    static bool thereAsWritten(int baseFd, std::size_t baseSize, const std::string& at,
                               const std::string& part);

    mutable std::mutex mutex_;
    struct Base {
        Node node;
        Handle handle;
    };
    std::unordered_map<std::string, Base> bases_;
    long listings_ = 0;
};

} // namespace gw
