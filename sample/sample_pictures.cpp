/*
 * Draws the car, track and sky pictures pixel by pixel from formulas and small tables. Each of the
 * three drawing functions paints a 24-bit image back to front, later shapes covering earlier ones,
 * and hands it to quantise as the last step with a limit of 256 colours. Variety comes from the
 * slot or circuit number, directly or as the seed of hash, and no random state is kept, so the
 * order of calls does not matter.
 */
#include "sample_pictures.h"

#include "palette_quantiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace gw::sample {
namespace {

// 5 x 7 digits, one row per entry, bit 4 the leftmost pixel.
constexpr std::array<std::array<std::uint8_t, 7>, 10> Digits = {{
    {0x0e, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0e},
    {0x04, 0x0c, 0x04, 0x04, 0x04, 0x04, 0x0e},
    {0x0e, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1f},
    {0x1f, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0e},
    {0x02, 0x06, 0x0a, 0x12, 0x1f, 0x02, 0x02},
    {0x1f, 0x10, 0x1e, 0x01, 0x01, 0x11, 0x0e},
    {0x06, 0x08, 0x10, 0x1e, 0x11, 0x11, 0x0e},
    {0x1f, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0e, 0x11, 0x11, 0x0e, 0x11, 0x11, 0x0e},
    {0x0e, 0x11, 0x11, 0x0f, 0x01, 0x02, 0x0c},
}};

// Unsigned arithmetic throughout, so the large products wrap instead of overflowing. The value
// depends on position and seed alone; the shifts fold high bits into the low ones that the
// callers' remainders use.
std::uint32_t hash(int x, int y, int seed) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u +
                      std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

Rgb shade(Rgb c, double f) {
    auto ch = [f](int v) { return static_cast<std::uint8_t>(std::clamp(v * f, 0.0, 255.0)); };
    return {ch(c.r), ch(c.g), ch(c.b)};
}

Rgb mix(Rgb a, Rgb b, double t) {
    auto ch = [t](int x, int y) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(x + (y - x) * t), 0L, 255L));
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b)};
}

// x1 and y1 are exclusive, and the rectangle is clipped to the image. Plain setColour calls
// elsewhere rely on their own loop bounds instead.
void fillRect(BmpImage& img, int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x)
            img.setColour(x, y, c);
}

// A digit is 5 cells wide plus a gap of 1, and the last gap is taken off again: "12" at scale 10
// gives 2 * 60 - 10 = 110 pixels.
int textWidth(const std::string& digits, int scale) {
    return static_cast<int>(digits.size()) * 6 * scale - scale;
}

void drawDigits(BmpImage& img, int left, int top, int scale, const std::string& digits, Rgb c) {
    int x = left;
    for (char ch : digits) {
        // The text must hold digits only, since any other character would index outside the table.
        const auto& glyph = Digits[ch - '0'];
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (glyph[row] & (0x10 >> col))
                    fillRect(img, x + col * scale, top + row * scale, x + (col + 1) * scale,
                             top + (row + 1) * scale, c);
        x += 6 * scale;
    }
}

struct Livery {
    Rgb primary, secondary, accent;
};

// Colour schemes in the spirit of the twelve slots; slot 0 is the wheel texture.
constexpr std::array<Livery, CarSlots> Liveries = {{
    {{70, 70, 74}, {20, 20, 22}, {235, 200, 30}},
    {{80, 160, 230}, {220, 40, 40}, {250, 250, 250}},
    {{205, 10, 10}, {250, 210, 0}, {30, 30, 30}},
    {{240, 240, 240}, {20, 40, 130}, {250, 200, 0}},
    {{245, 245, 245}, {235, 120, 20}, {30, 30, 90}},
    {{240, 215, 40}, {20, 120, 60}, {200, 30, 30}},
    {{30, 60, 170}, {245, 245, 245}, {220, 30, 40}},
    {{225, 180, 40}, {25, 25, 25}, {40, 140, 60}},
    {{220, 30, 30}, {245, 245, 245}, {40, 40, 40}},
    {{30, 30, 30}, {245, 205, 0}, {30, 90, 200}},
    {{20, 85, 65}, {200, 200, 205}, {240, 240, 240}},
    {{20, 30, 95}, {240, 240, 240}, {40, 140, 230}},
}};

std::string twoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

} // namespace

bool circuitHasSky(int circuit) {
    return circuit != 4 && circuit != 13;
}

std::string carFileName(int slot) {
    return "car" + twoDigits(slot) + ".bmp";
}
std::string trackFileName(int circuit) {
    return "track" + twoDigits(circuit) + ".bmp";
}
std::string skyFileName(int circuit) {
    return "skylin" + twoDigits(circuit) + ".bmp";
}

BmpImage carLivery(int slot) {
    // at() throws std::out_of_range for a slot outside the table.
    const Livery& l = Liveries.at(static_cast<std::size_t>(slot));
    BmpImage img(CarSide, CarSide, 24);
    const double pi = std::acos(-1.0);
    for (int y = 0; y < CarSide; ++y)
        for (int x = 0; x < CarSide; ++x) {
            // Light from above: a soft vertical shading over the body colours.
            double light = 0.7 + 0.3 * std::sin(pi * (y + 0.5) / CarSide);
            // The value is constant along a diagonal, which makes a slanting stripe 67 pixels wide
            // in x with 6 pixels of accent on either side. The slot moves it: slot 0 centres it on
            // x - y = 20, slot 1 on -20, slot 2 on -60.
            int band = x - y + 40 * (slot % 3) - 20;
            Rgb c = l.primary;
            if (std::abs(band) < 34)
                c = l.secondary;
            else if (std::abs(band) < 40)
                c = l.accent;
            img.setColour(x, y, shade(c, light));
        }
    // Sponsor boards with bars as lettering.
    fillRect(img, 36, 212, 220, 242, l.accent);
    for (int i = 0; i < 9; ++i)
        fillRect(img, 46 + i * 19, 218, 46 + i * 19 + 11 - (i * 3 % 5), 236, shade(l.primary, 0.5));
    fillRect(img, 36, 14, 220, 30, shade(l.secondary, 0.9));
    // The roundel with the slot number.
    const int cx = 128, cy = 118, r = 72;
    for (int y = cy - r - 5; y <= cy + r + 5; ++y)
        for (int x = cx - r - 5; x <= cx + r + 5; ++x) {
            // Squared distances avoid a root for each pixel. The disc and its 5-pixel ring span 51
            // to 205 across and 41 to 195 down, inside the picture and clear of the boards.
            int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d2 <= r * r)
                img.setColour(x, y, {250, 250, 250});
            else if (d2 <= (r + 5) * (r + 5))
                img.setColour(x, y, {15, 15, 15});
        }
    std::string number = std::to_string(slot);
    const int scale = 10;
    // Digits are 7 * 10 = 70 pixels high, so 35 centres them vertically. The widest numbers, 10
    // and 11, take 110 pixels from x = 73, and their corners still lie within the radius of 72.
    drawDigits(img, cx - textWidth(number, scale) / 2, cy - 35, scale, number, {10, 10, 10});
    return quantise(img, 256, std::nullopt);
}

BmpImage trackStrip(int circuit) {
    BmpImage img(TrackWidth, TrackHeight, 24);
    const std::array<Rgb, 4> kerbColours = {
        {{200, 20, 20}, {30, 70, 200}, {30, 150, 50}, {220, 160, 0}}};
    const Rgb kerb = kerbColours[static_cast<std::size_t>(circuit % 4)];
    const int tint = (circuit * 7) % 20;
    for (int y = 0; y < TrackHeight; ++y)
        for (int x = 0; x < TrackWidth; ++x) {
            // Noise of 0 to 23 gives the surfaces grain. With tint at 0 to 19, grass green peaks
            // at 147 and the asphalt grey stays within 66 to 108, so the narrowing to a byte loses
            // nothing.
            int n = static_cast<int>(hash(x, y, circuit) % 24);
            Rgb c;
            if (x < 20 || x >= 236) {
                c = {std::uint8_t(40 + n), std::uint8_t(105 + n + tint), 38};
            } else if (x < 36 || x >= 220) {
                // Blocks of 32 rows, white first. The pattern repeats every 64 rows, which divides
                // 2048, so the kerbs continue if strips are laid end to end.
                c = ((y / 32) % 2) ? kerb : Rgb{235, 235, 235};
            } else {
                int g = 78 + tint + n - 12;
                c = {std::uint8_t(g), std::uint8_t(g), std::uint8_t(g + 4)};
                bool edgeLine = (x >= 40 && x < 44) || (x >= 212 && x < 216);
                bool centreLine = x >= 125 && x < 131 && (y % 96) < 48;
                if (edgeLine || centreLine)
                    c = {230, 230, 225};
            }
            img.setColour(x, y, c);
        }
    // Start and finish: a chequered band across the asphalt.
    for (int y = 1800; y < 1832; ++y)
        for (int x = 44; x < 212; ++x)
            if (((x - 44) / 16 + (y - 1800) / 16) % 2 == 0)
                img.setColour(x, y, {10, 10, 10});
            else
                img.setColour(x, y, {245, 245, 245});
    std::string number = std::to_string(circuit);
    const int scale = 12;
    drawDigits(img, 128 - textWidth(number, scale) / 2, 1860, scale, number, {240, 240, 240});
    return quantise(img, 256, std::nullopt);
}

BmpImage skyStrip(int circuit) {
    BmpImage img(SkyWidth, SkyHeight, 24);
    const Rgb top{20, 45, 125};
    const Rgb horizon = circuit % 3 == 0 ? Rgb{250, 185, 120} : Rgb{190, 215, 245};
    struct Cloud {
        double cx, cy, rx, ry;
    };
    std::vector<Cloud> clouds;
    for (int i = 0; i < 14; ++i) {
        // One hash supplies all four cloud values from different shifts. Centres lie at y 60 to
        // 819 and half-heights are 5 to 13, so clouds end above the hills, whose crests are no
        // higher than y = 898.
        std::uint32_t h = hash(i, 99, circuit);
        clouds.push_back({double(h % 64), 60.0 + double((h >> 8) % 760),
                          10.0 + double((h >> 16) % 22), 5.0 + double((h >> 24) % 9)});
    }
    const double pi = std::acos(-1.0);
    for (int y = 0; y < SkyHeight; ++y) {
        // The exponent holds the dark top colour longer: halfway down, the blend is only about
        // 0.33 of the horizon colour.
        const Rgb rowColour = mix(top, horizon, std::pow(y / double(SkyHeight - 1), 1.6));
        for (int x = 0; x < SkyWidth; ++x) {
            Rgb c = rowColour;
            double density = 0;
            for (const Cloud& cl : clouds) {
                // Beyond its half-height a cloud's density cannot be positive, so skipping it
                // changes no pixel.
                if (std::abs(y - cl.cy) >= cl.ry)
                    continue;
                // The strip wraps around, so clouds cross its side edges.
                for (int wrap = -1; wrap <= 1; ++wrap) {
                    // One copy on either side is enough, because the largest half-width, 31, is
                    // less than the strip's 64.
                    double dx = (x + wrap * SkyWidth - cl.cx) / cl.rx;
                    double dy = (y - cl.cy) / cl.ry;
                    density = std::max(density, 1.0 - (dx * dx + dy * dy));
                }
            }
            if (density > 0)
                c = mix(c, {250, 250, 252}, std::min(1.0, density * 1.6) * 0.9);
            // Both waves complete whole cycles over the width, one and three, so the ridge meets
            // itself at the side edges. The circuit number only shifts the first wave.
            double hill = 940 + 30 * std::sin(2 * pi * x / SkyWidth + circuit) +
                          12 * std::sin(6 * pi * x / SkyWidth);
            if (y > hill)
                c = mix({60, 90, 60}, {35, 60, 40}, (y - hill) / (SkyHeight - hill + 1));
            img.setColour(x, y, c);
        }
    }
    return quantise(img, 256, std::nullopt);
}

} // namespace gw::sample
