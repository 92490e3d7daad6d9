/*
 * Turns operating-system errors into Failure objects holding a runtime number and a readable
 * message. A std::error_code is first reduced to an errno value by fileFailure and passed to
 * fileFailureErrno, where numberFor picks the number and failureWords supplies its text. The host
 * path serves only to examine the parent folder; the message carries the shown name.
 */
#include "platform/failure.h"

#include <cerrno>

namespace gw {

// The base class is initialised before the members, so it copies description while the text is
// still intact; only then is the parameter moved into description_.
Failure::Failure(int number, std::string description, std::string file)
    : std::runtime_error(description), number_(number), description_(std::move(description)),
      file_(std::move(file)) {}

std::string signedDecimal(long long n) {
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

std::string errorReport(const Failure& f) {
    return "Error " + signedDecimal(f.number()) + " - " + f.description();
}

namespace {

int numberFor(int e, const std::filesystem::path& host) {
    switch (e) {
    case ENOENT: {
        std::error_code ec;
        // With /games/a/x.txt, a missing /games/a gives 76, while an existing one gives 53. A bare
        // name such as x.txt has no parent to test and stays 53. A parent that cannot be examined
        // also counts as missing, because is_directory then returns false.
        if (!host.empty() && host.has_parent_path() &&
            !std::filesystem::is_directory(host.parent_path(), ec))
            return err::PathNotFound;
        return err::FileNotFound;
    }
    case ENOTDIR:
        return err::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return err::PermissionDenied;
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT // not in the Windows C runtime
    case EDQUOT:
#endif
        return err::DiskFull;
    case EIO:
        return err::DeviceIO;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return err::BadFileName;
    case ENOMEM:
        return err::OutOfMemory;
    default:
        return err::PathFileAccess;
    }
}

} // namespace

std::string failureWords(int number) {
    switch (number) {
    case err::FileNotFound:
        return "File not found";
    case err::PathNotFound:
        return "Path not found";
    case err::PermissionDenied:
        return "Permission denied";
    case err::DiskFull:
        return "Disk full";
    case err::DeviceIO:
        return "Device I/O error";
    case err::FileAlreadyOpen:
        return "File already open";
    case err::BadFileName:
        return "Bad file name";
    case err::OutOfMemory:
        return "Out of memory";
    case err::InternalError:
        return "Internal error";
    // Also serves err::PathFileAccess itself, which has no case of its own.
    default:
        return "Path/File access error";
    }
}

Failure fileFailureErrno(int errnum, const std::string& action, const std::string& shown,
                         const std::filesystem::path& host) {
    const int n = numberFor(errnum, host);
    std::string why;
#ifdef ELOOP
    // ELOOP has no case in numberFor and falls to the general number 75, so this suffix is what
    // tells the user the cause.
    if (errnum == ELOOP)
        why = ": too many symbolic links";
#endif
    return Failure(n, failureWords(n) + " (could not " + action + " " + shown + why + ")", shown);
}

Failure notRegularFile(const std::string& shown, const std::string& what) {
    return Failure(err::PathFileAccess,
                   failureWords(err::PathFileAccess) + " (" + shown + " is " + what +
                       ", not a regular file)",
                   shown);
}

Failure fileFailure(const std::error_code& ec, const std::string& action, const std::string& shown,
                    const std::filesystem::path& host) {
    int e = ec.value();
    // A value from a foreign category is not an errno and could match an unrelated case, so it is
    // reported as a device error.
    if (ec.category() != std::generic_category() && ec.category() != std::system_category())
        e = EIO;
#ifdef _WIN32
    // std::filesystem reports Win32 codes through system_category; map the common ones.
    if (ec.category() == std::system_category()) {
        std::error_condition cond = ec.default_error_condition();
        if (cond.category() == std::generic_category())
            e = cond.value();
    }
#endif
    return fileFailureErrno(e, action, shown, host);
}

} // namespace gw
