/*
 * Compares the file's stamp with the previous look's and with the last judged one, and reads the
 * file only when it equals the first and not the second. A new version thus needs at least two
 * looks: Changing, then a verdict.
 */
#include "pictures/settled_file.h"

#include "pictures/picture_file.h"
#include "platform/failure.h"

#include <new>

namespace gw {

SettledLook SettledFile::look() {
    SettledLook out;
    const FileStamp now = fileStamp(file_.host);
    if (!now.exists) {
        // The judged stamp stays, so the same file coming back ends as Unchanged rather than being
        // shown again.
        last_.reset();
        out.state = SettledState::Missing;
        return out;
    }
    if (!last_ || *last_ != now) {
        last_ = now;
        out.state = SettledState::Changing;
        return out;
    }
    if (judged_ && *judged_ == now) {
        out.state = SettledState::Unchanged;
        return out;
    }
    try {
        out.bytes = readPictureBytes(file_);
        // Written again while it was read: not this version, and not settled.
        if (fileStamp(file_.host) != now || out.bytes.size() != now.size) {
            // With no last stamp the next look is Changing again, even if the writing has stopped.
            last_.reset();
            out.bytes.clear();
            out.state = SettledState::Changing;
            return out;
        }
        judged_ = now;
        out.picture = decodePicture(out.bytes, file_.shown);
        out.state = SettledState::Complete;
    } catch (const Failure& f) {
        // A failure is a verdict too: there is no second read until the stamp differs.
        judged_ = now;
        out.bytes.clear();
        out.state = SettledState::Unreadable;
        out.why = f.description();
    } catch (const std::bad_alloc&) {
        judged_ = now;
        out.bytes.clear();
        out.state = SettledState::Unreadable;
        out.why = file_.shown + " is too large to be read";
    }
    return out;
}

} // namespace gw
