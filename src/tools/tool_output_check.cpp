/*
 * Detects a tool run that had no effect by comparing file stamps taken before and after it. One of
 * the two factories must be called before the tool starts, as it records the earlier state; verify
 * is called afterwards and throws when the expected change is absent. The object keeps a pointer
 * to the ToolHost, which must therefore outlive it.
 */
#include "tools/tool_output_check.h"

namespace gw {

namespace {

std::string nameOf(const std::string& gamePath) {
    const std::size_t slash = gamePath.find_last_of("\\/");
    return slash == std::string::npos ? gamePath : gamePath.substr(slash + 1);
}

// Keeps the final slash, and gives an empty string for a bare name.
std::string folderOf(const std::string& gamePath) {
    const std::size_t slash = gamePath.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : gamePath.substr(0, slash + 1);
}

// "car00.bmp", "car00.bmp and car03.bmp", or "car00.bmp to car11.bmp" for every one of a
// longer series.
std::string listed(const std::vector<std::string>& names, bool whole) {
    // The range form relies on the names being in series order, and is used only when the whole
    // list is affected; otherwise it would claim files that were fine.
    if (names.size() > 2 && whole)
        return names.front() + " to " + names.back();
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            out += i + 1 == names.size() ? " and " : ", ";
        out += names[i];
    }
    return out;
}

} // namespace

ToolOutputCheck ToolOutputCheck::files(ToolHost& host, const ToolCommand& command,
                                       std::vector<std::string> gamePaths) {
    ToolOutputCheck c(host, command);
    c.files_ = std::move(gamePaths);
    // before_ runs parallel to files_: verify pairs them by index, so both must keep the same
    // length and order.
    for (const std::string& f : c.files_)
        c.before_.push_back(host.stamp(f));
    return c;
}

ToolOutputCheck ToolOutputCheck::folderChange(ToolHost& host, const ToolCommand& command,
                                              std::string gameDir) {
    ToolOutputCheck c(host, command);
    // gameDir must not be empty, because verify tells the two kinds of check apart by folder_
    // alone.
    c.folder_ = std::move(gameDir);
    c.folderBefore_ = host.folderStamps(c.folder_);
    return c;
}

void ToolOutputCheck::verify(const ToolOutcome& outcome) const {
    const std::string tool = command_.programName();
    // Closes the parenthesis that each message below opens after its failure words.
    const std::string said = "; its command was " + command_.text() + ")";
    if (!folder_.empty()) {
        // No earlier stamps means the host does not look at files, so the exit status is not
        // judged either.
        if (!folderBefore_)
            return;
        if (outcome.exitCode && *outcome.exitCode != 0)
            throw ToolDidNothing(err::PathFileAccess, failureWords(err::PathFileAccess) + " (" +
                                                          tool + " ended with exit status " +
                                                          std::to_string(*outcome.exitCode) +
                                                          " in " + folder_ + said);
        const auto after = host_->folderStamps(folder_);
        // If the folder cannot be stamped now, there is nothing to compare and the run passes.
        if (after && *after == *folderBefore_)
            throw ToolDidNothing(err::PathFileAccess, failureWords(err::PathFileAccess) + " (" +
                                                          tool + " ran but changed no file in " +
                                                          folder_ + said);
        return;
    }
    std::vector<std::string> missing, unchanged;
    bool looked = false;
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (!before_[i])
            continue;
        looked = true;
        const std::optional<FileStamp> now = host_->stamp(files_[i]);
        // A file that was absent before and exists now passes; one that existed must differ from
        // its earlier stamp.
        if (!now || !now->exists)
            missing.push_back(nameOf(files_[i]));
        else if (before_[i]->exists && *now == *before_[i])
            unchanged.push_back(nameOf(files_[i]));
    }
    if (!looked || (missing.empty() && unchanged.empty()))
        return;
    // files_ is not empty here, since looked was set. Only the first file's folder is named, so
    // the message fits a list from a single folder.
    const std::string where = folderOf(files_.front());
    std::string text = tool + " ran but did not write ";
    if (!missing.empty())
        text += listed(missing, missing.size() == files_.size()) + " in " + where +
                (missing.size() == 1 ? ": it is not there" : ": they are not there");
    if (!unchanged.empty()) {
        if (!missing.empty())
            text += ", nor ";
        text += listed(unchanged, unchanged.size() == files_.size()) +
                (missing.empty() ? " in " + where : std::string()) +
                (unchanged.size() == 1 ? ": it is as it was before the run"
                                       : ": they are as they were before the run");
    }
    // A missing file outranks an unchanged one: with car00.bmp missing and car01.bmp unchanged the
    // number is 53, and the text names both, joined by "nor".
    const int number = missing.empty() ? err::PathFileAccess : err::FileNotFound;
    throw ToolDidNothing(number, failureWords(number) + " (" + text + said);
}

} // namespace gw
