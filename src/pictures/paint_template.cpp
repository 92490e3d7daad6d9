/*
 * Draws a numbered grid of square cells as a palette picture, either on a fresh template for a
 * slot's format or over a copy of an existing picture. The cell geometry functions number cells
 * row by row, and both the colour fill and the drawing rest on that numbering. In paintTemplate
 * each step overwrites the one before: cell colours, then lines and numbers, then the slot
 * picture's entry 0 pixels. gridOverPicture has no fill and takes its line and ink from the
 * palette it finds. Lines and digits go through Canvas, which holds only a reference, so the
 * picture must outlive it.
 */
#include "pictures/paint_template.h"

#include "platform/failure.h"

#include <array>
#include <cmath>
#include <string>

namespace gw {
namespace {

// Digits of three by five pixels, a row to a byte, the leftmost pixel in bit 2.
constexpr std::array<std::array<std::uint8_t, 5>, 10> kDigits{{
    {7, 5, 5, 5, 7}, // 0
    {2, 6, 2, 2, 7}, // 1
    {7, 1, 7, 4, 7}, // 2
    {7, 1, 7, 1, 7}, // 3
    {5, 5, 7, 1, 1}, // 4
    {7, 4, 7, 1, 7}, // 5
    {7, 4, 7, 5, 7}, // 6
    {7, 1, 1, 1, 1}, // 7
    {7, 5, 7, 5, 7}, // 8
    {7, 5, 7, 1, 7}, // 9
}};

struct Canvas {
    IndexedPicture& p;
    // Pixels outside the picture are dropped, so drawNumber needs no clipping: in a cell cut to a
    // few pixels by the right or bottom edge, the number just loses what does not fit.
    void set(int x, int y, std::uint8_t entry) {
        if (x >= 0 && y >= 0 && x < p.width && y < p.height)
            p.indices[static_cast<std::size_t>(y) * p.width + x] = entry;
    }
};

// Digits twice their size while three fit in a cell, else at their own size.
int digitScale(int cells) {
    // At scale 2 a digit with its gap takes 8 pixels, so three digits from the inset of 3 end
    // before pixel 25, and their edge still fits in 32; a fourth would not. Numbers start at 0, so
    // 1000 cells end at 999 and keep the large size.
    return cells <= 1000 ? 2 : 1;
}

// The number must not be negative: a minus sign has no glyph and would index outside kDigits.
void drawNumber(Canvas& c, int number, int x, int y, int scale, std::uint8_t ink,
                std::uint8_t edge) {
    const std::string text = std::to_string(number);
    // The edge first: every digit pixel's neighbours, so the number reads on any colour.
    for (int pass = 0; pass < 2; ++pass) {
        // Pass 0 lays the edge of the whole number and pass 1 the ink. In a single pass, the edge
        // around one pixel would cover ink already set beside it in the same digit.
        for (std::size_t d = 0; d < text.size(); ++d) {
            const auto& glyph = kDigits[static_cast<std::size_t>(text[d] - '0')];
            // Three glyph columns and one blank make a step of 4 pixels before scaling: at x 35
            // and scale 2, the second digit starts at 43.
            const int left = x + static_cast<int>(d) * 4 * scale;
            for (int row = 0; row < 5; ++row) {
                for (int col = 0; col < 3; ++col) {
                    // A row value of 6 is binary 110: columns 0 and 1 find their bits set, column
                    // 2 finds bit 0 clear and is skipped.
                    if (!((glyph[static_cast<std::size_t>(row)] >> (2 - col)) & 1))
                        continue;
                    for (int sy = 0; sy < scale; ++sy) {
                        for (int sx = 0; sx < scale; ++sx) {
                            const int px = left + col * scale + sx, py = y + row * scale + sy;
                            if (pass == 1) {
                                c.set(px, py, ink);
                                continue;
                            }
                            for (int dy = -1; dy <= 1; ++dy)
                                for (int dx = -1; dx <= 1; ++dx)
                                    c.set(px + dx, py + dy, edge);
                        }
                    }
                }
            }
        }
    }
}

// The line's entry serves as the digits' edge too. Numbers come after the lines, and the loop's
// bound keeps k within what templateCell accepts.
void drawGrid(Canvas& c, std::uint8_t line, std::uint8_t ink) {
    const int columns = templateColumns(c.p.width), rows = templateRows(c.p.height);
    const int scale = digitScale(columns * rows);
    for (int y = 0; y < c.p.height; ++y)
        for (int x = 0; x < c.p.width; ++x)
            if (x % kTemplateCellSide == 0 || y % kTemplateCellSide == 0)
                c.set(x, y, line);
    for (int k = 0; k < columns * rows; ++k) {
        const TemplateCell cell = templateCell(c.p.width, c.p.height, k);
        drawNumber(c, k, cell.x + kTemplateNumberInset, cell.y + kTemplateNumberInset, scale, ink,
                   line);
    }
}

// Callers index pixels by position without further checks, so the count must be exact. Sides are
// tested for sign first, because a negative one would turn huge in the unsigned product.
void checkPixels(const IndexedPicture& p) {
    if (p.width <= 0 || p.height <= 0 ||
        p.indices.size() != static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height))
        throw Failure(err::InvalidArgument, "The picture's pixels do not match its size");
}

// The squared distance orders colours just as the root would, and its largest value, 3 * 255 * 255
// = 195075, fits an int.
int distance(const Rgb8& a, const Rgb8& b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

// Entry 0 is passed over because drawing with it would make the lines transparent; it is returned
// only when the palette has no second entry. On a tie the lower entry wins. The result is a byte,
// so the palette may hold at most 256 entries.
std::uint8_t nearestEntry(const IndexedPicture& p, const Rgb8& colour) {
    std::size_t best = p.palette.size() > 1 ? 1 : 0;
    for (std::size_t i = 1; i < p.palette.size(); ++i)
        if (distance(p.palette[i], colour) < distance(p.palette[best], colour))
            best = i;
    return static_cast<std::uint8_t>(best);
}

} // namespace

// Rounds up, so that a cut cell still counts: 32 pixels give 63 / 32 = 1 column, 33 give 64 / 32 =
// 2.
int templateColumns(int width) {
    return (width + kTemplateCellSide - 1) / kTemplateCellSide;
}

int templateRows(int height) {
    return (height + kTemplateCellSide - 1) / kTemplateCellSide;
}

TemplateCell templateCell(int width, int height, int number) {
    const int columns = templateColumns(width), rows = templateRows(height);
    // A picture of width 0 has no columns, so every number is refused here, before the divisions
    // by columns below.
    if (number < 0 || number >= columns * rows)
        throw Failure(err::InvalidArgument, "There is no cell " + std::to_string(number) +
                                                " in a picture of " + sizeText(width, height));
    TemplateCell c;
    c.number = number;
    // In a picture 100 wide there are 4 columns: cell 5 starts at x 32, y 32, while cell 3 starts
    // at x 96 and is cut to a width of 4.
    c.x = (number % columns) * kTemplateCellSide;
    c.y = (number / columns) * kTemplateCellSide;
    c.width = std::min(kTemplateCellSide, width - c.x);
    c.height = std::min(kTemplateCellSide, height - c.y);
    return c;
}

Rgb8 templateCellColour(int number, const Rgb8& transparent) {
    // Hues a golden angle apart, in three bands of brightness and saturation, so that
    // neighbouring cells differ clearly and far cells rarely match.
    const double hue = std::fmod(number * 0.6180339887498949, 1.0) * 6.0;
    // The bands change every seven numbers: 0 to 6 are bright and strong, 7 to 13 darker, 14 to 20
    // paler, and 21 starts over.
    const double value = (number / 7) % 3 == 1 ? 0.78 : 1.0;
    const double saturation = (number / 7) % 3 == 2 ? 0.55 : 0.9;
    // f is the position within one of six hue sectors. p is the lowest channel, while q falls and
    // t rises as f grows; the switch deals them out to red, green and blue. Sector 0 is the
    // starting assignment, so number 0 gives a strong red.
    const double f = hue - std::floor(hue);
    const double p = value * (1 - saturation), q = value * (1 - saturation * f),
                 t = value * (1 - saturation * (1 - f));
    double r = value, g = t, b = p;
    switch (static_cast<int>(hue) % 6) {
    case 1:
        r = q, g = value, b = p;
        break;
    case 2:
        r = p, g = value, b = t;
        break;
    case 3:
        r = p, g = q, b = value;
        break;
    case 4:
        r = t, g = p, b = value;
        break;
    case 5:
        r = value, g = p, b = q;
        break;
    default:
        break;
    }
    Rgb8 c{static_cast<std::uint8_t>(std::lround(r * 255)),
           static_cast<std::uint8_t>(std::lround(g * 255)),
           static_cast<std::uint8_t>(std::lround(b * 255))};
    // Flipping one bit moves green by exactly 32 without overflow, for example from 26 to 58,
    // which parts the colour from the one it matched.
    if (c == transparent || c == Rgb8{255, 255, 255} || c == Rgb8{0, 0, 0})
        c.g = static_cast<std::uint8_t>(c.g ^ 0x20);
    return c;
}

IndexedPicture paintTemplate(const SlotFormat& format, const Rgb8& transparent,
                             const IndexedPicture* slotPicture) {
    if (format.bits != 1 && format.bits != 4 && format.bits != 8)
        throw Failure(err::InvalidArgument,
                      "A slot's picture has 1, 4 or 8 bits, not " + std::to_string(format.bits));
    if (format.width <= 0 || format.height <= 0 || format.width > kMaxPictureSide ||
        format.height > kMaxPictureSide)
        throw Failure(err::InvalidArgument,
                      "A template of " + sizeText(format.width, format.height) + " cannot be made");
    // Equal sizes and a matching pixel count are what let the last loop use one index i for both
    // pictures.
    if (slotPicture) {
        checkPixels(*slotPicture);
        if (slotPicture->width != format.width || slotPicture->height != format.height)
            throw Failure(err::InvalidArgument,
                          "The slot's picture is " +
                              sizeText(slotPicture->width, slotPicture->height) + ", not " +
                              sizeText(format.width, format.height));
    }
    IndexedPicture t;
    t.width = format.width;
    t.height = format.height;
    t.bits = format.bits;
    const int entries = 1 << format.bits;
    t.palette.assign(static_cast<std::size_t>(entries), Rgb8{});
    t.palette[0] = transparent;
    // True only for 1 bit, whose 2 entries leave no room for separate line, digit and cell
    // entries.
    const bool twoColours = entries <= kTemplateFirstCellEntry;
    if (!twoColours) {
        t.palette[kTemplateLineEntry] = {0, 0, 0};
        t.palette[kTemplateDigitEntry] = {255, 255, 255};
    }
    // 4 bits leave 13 cell colours and 8 bits leave 253. With 1 bit the difference is negative,
    // the loop below does not run and the count goes unused.
    const int cellEntries = std::max(1, entries - kTemplateFirstCellEntry);
    for (int e = kTemplateFirstCellEntry; e < entries; ++e)
        t.palette[static_cast<std::size_t>(e)] =
            templateCellColour(e - kTemplateFirstCellEntry, transparent);
    t.indices.assign(static_cast<std::size_t>(t.width) * t.height, 0);
    if (twoColours) {
        // Two colours: white cells, the grid and numbers in the transparent colour.
        t.palette[1] = {255, 255, 255};
        t.indices.assign(t.indices.size(), 1);
    } else {
        const int columns = templateColumns(t.width);
        for (int y = 0; y < t.height; ++y) {
            for (int x = 0; x < t.width; ++x) {
                // Must agree with templateCell, or numbers would land on other cells' colours. At
                // width 100, pixel (40, 70) is in cell 2 * 4 + 1 = 9 and takes entry 12; with 4
                // bits, cell 13 wraps round to entry 3.
                const int k = (y / kTemplateCellSide) * columns + x / kTemplateCellSide;
                t.indices[static_cast<std::size_t>(y) * t.width + x] =
                    static_cast<std::uint8_t>(kTemplateFirstCellEntry + k % cellEntries);
            }
        }
    }
    Canvas c{t};
    const std::uint8_t line = twoColours ? 0 : kTemplateLineEntry;
    const std::uint8_t ink = twoColours ? 0 : kTemplateDigitEntry;
    // The slot picture's entry 0 is laid over the finished grid; done earlier, lines and numbers
    // would be drawn across the transparent area.
    drawGrid(c, line, ink);
    if (slotPicture)
        for (std::size_t i = 0; i < t.indices.size(); ++i)
            if (slotPicture->indices[i] == 0)
                t.indices[i] = 0;
    return t;
}

IndexedPicture gridOverPicture(const IndexedPicture& slotPicture) {
    checkPixels(slotPicture);
    // Drawing goes into a copy, so the caller's picture stays as it was. Entry 0 pixels are not
    // put back here: lines and numbers cross them too.
    IndexedPicture t = slotPicture;
    Canvas c{t};
    drawGrid(c, nearestEntry(t, {0, 0, 0}), nearestEntry(t, {255, 255, 255}));
    return t;
}

Picture opaqueRgba(const IndexedPicture& p) {
    Picture out;
    out.width = p.width;
    out.height = p.height;
    out.rgba.resize(p.indices.size() * 4);
    for (std::size_t i = 0; i < p.indices.size(); ++i) {
        // An index past the end of the palette shows as black instead of reading outside it.
        const Rgb8 c = p.indices[i] < p.palette.size() ? p.palette[p.indices[i]] : Rgb8{};
        out.rgba[i * 4] = c.r;
        out.rgba[i * 4 + 1] = c.g;
        out.rgba[i * 4 + 2] = c.b;
        out.rgba[i * 4 + 3] = 255;
    }
    return out;
}

} // namespace gw
