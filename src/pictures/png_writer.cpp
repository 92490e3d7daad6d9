/*
 * Encodes an RGBA picture to PNG bytes in memory through libpng's simplified write API, then hands
 * them to the whole-file writer. Encoding finishes before the target is touched, so a picture
 * refused here leaves it as it was.
 */
#include "pictures/png_writer.h"

#include "platform/failure.h"
#include "platform/game_file_writer.h"

#include <png.h>

namespace gw {

std::string pngFileTarget(const std::string& path) {
    // The match is case-sensitive and needs a stem: "car.PNG" becomes "car.PNG.png", and a bare
    // ".png" becomes ".png.png".
    return path.ends_with(".png") && path.size() > 4 ? path : path + ".png";
}

std::vector<std::byte> encodePng(const Picture& picture, bool alpha) {
    // libpng gets only a pointer and the dimensions, so a short buffer would be read past its end.
    // The sign tests come first because a negative side would turn huge in the cast.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() !=
            static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4)
        throw Failure(err::InvalidArgument, "The picture's pixels do not match its size");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels;
    const std::uint8_t* source = picture.rgba.data();
    if (!alpha) {
        image.format = PNG_FORMAT_RGB;
        pixels.reserve(picture.rgba.size() / 4 * 3);
        for (std::size_t i = 0; i < picture.rgba.size(); i += 4)
            pixels.insert(pixels.end(), picture.rgba.begin() + static_cast<std::ptrdiff_t>(i),
                          picture.rgba.begin() + static_cast<std::ptrdiff_t>(i) + 3);
        source = pixels.data();
    }
    png_alloc_size_t size = 0;
    // With no buffer this call only reports the size needed; the row stride of 0 means tightly
    // packed rows.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, source, 0, nullptr))
        throw Failure(err::InvalidArgument,
                      std::string("The PNG could not be made: ") + image.message);
    std::vector<std::byte> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, source, 0, nullptr))
        throw Failure(err::InvalidArgument,
                      std::string("The PNG could not be made: ") + image.message);
    out.resize(size);
    png_image_free(&image);
    return out;
}

void writePng(const Picture& picture, bool alpha, const FileRef& target) {
    const std::vector<std::byte> bytes = encodePng(picture, alpha);
    writeWholeFile(target, bytes);
}

} // namespace gw
