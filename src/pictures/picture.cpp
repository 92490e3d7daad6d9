/*
 * Checks and words picture sizes for the readers, and counts the palette entries a picture uses,
 * keeping no state between calls.
 */
#include "pictures/picture.h"

#include "platform/failure.h"

#include <array>

namespace gw {

int IndexedPicture::coloursUsed() const {
    // An index is one byte, so 256 flags cover any value, even one past the palette's end; pixels
    // 3, 0, 3 give 2.
    std::array<bool, 256> seen{};
    int n = 0;
    for (std::uint8_t i : indices)
        if (!seen[i]) {
            seen[i] = true;
            ++n;
        }
    return n;
}

std::string sizeText(long long width, long long height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

void checkPictureSize(long long width, long long height, const std::string& shown,
                      const PictureLimits& limits) {
    if (width <= 0 || height <= 0)
        throw Failure(err::InvalidPicture, shown + " is a picture of " + sizeText(width, height) +
                                               " pixels: it has nothing to show");
    // A side equal to the limit still passes; with maxSide 16384, 16385 is refused.
    if (width > limits.maxSide || height > limits.maxSide)
        throw Failure(err::InvalidPicture, shown + " is a picture of " + sizeText(width, height) +
                                               " pixels; pictures up to " +
                                               sizeText(limits.maxSide, limits.maxSide) +
                                               " are taken");
}

} // namespace gw
