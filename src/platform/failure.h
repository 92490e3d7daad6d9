#pragma once
// The one error type of the program: a number in the classic runtime numbering and a
// description in the user's words. The core throws it where something fails; each front-end
// operation catches it once and shows it.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace gw {

namespace err {
inline constexpr int InvalidArgument = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int TypeMismatch = 13;
inline constexpr int InternalError = 51;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIO = 57;
inline constexpr int DiskFull = 61;
inline constexpr int PastEnd = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int InvalidPicture = 481;
} // namespace err

class Failure : public std::runtime_error {
  public:
    /// `file` is the file the failure is about as the user knows it (empty when none); the
    /// description names it too, this copy lets a front end report it apart.
    Failure(int number, std::string description, std::string file = {});
    int number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }
    const std::string& file() const noexcept { return file_; }

  private:
    int number_;
    std::string description_;
    std::string file_;
};

/// The plain words for a file error number ("File not found", "Path not found", ...).
std::string failureWords(int number);

/// Decimal text with a sign column: " 53", "-1", " 0".
std::string signedDecimal(long long n);

/// "Error " + signedDecimal(number) + " - " + description, the message of a trapped failure.
std::string errorReport(const Failure& f);

/// A Failure for an operating-system error met while doing `action` ("open", "write", ...)
/// on the file the user knows as `shown`. ENOENT becomes 76 when the file's folder is missing.
Failure fileFailure(const std::error_code& ec, const std::string& action, const std::string& shown,
                    const std::filesystem::path& host = {});

/// Same, from an errno value.
Failure fileFailureErrno(int errnum, const std::string& action, const std::string& shown,
                         const std::filesystem::path& host = {});

/// Failure 75 for a file that is there but is not a regular file (a folder, a named pipe, a
/// device, a socket): `what` says which ("a folder", "a named pipe", ...).
Failure notRegularFile(const std::string& shown, const std::string& what);

} // namespace gw
