#pragma once
// A painter's map of a slot: a picture of the slot's size and form cut into square cells, each
// cell filled in its own colour and numbered, so that a player who puts it into the game sees
// which part of the picture lands where on the car or the circuit. The area the game leaves
// transparent in the slot's picture is filled with the transparent colour, palette entry 0.
//
// Cell k (numbered from 0, row by row from the top left) covers the square of side
// kTemplateCellSide whose top left corner is x = (k % columns) * side, y = (k / columns) * side;
// the cells of the last column and row are cut by the picture's edge. Its number is written in
// white with a black edge, its top left digit pixel at (x + kTemplateNumberInset, y +
// kTemplateNumberInset). A black line one pixel wide runs along every cell's top and left edge.

#include "pictures/game_bitmap.h"
#include "pictures/picture.h"

#include <cstdint>

namespace gw {

inline constexpr int kTemplateCellSide = 32;
inline constexpr int kTemplateNumberInset = 3;

/// The palette entries of a template: 0 the transparent colour, then the line and the digits,
/// then the cells' colours (cell k takes entry kFirstCellEntry + k modulo the entries left).
inline constexpr std::uint8_t kTemplateLineEntry = 1;
inline constexpr std::uint8_t kTemplateDigitEntry = 2;
inline constexpr std::uint8_t kTemplateFirstCellEntry = 3;

struct TemplateCell {
    int number = 0;
    int x = 0, y = 0;          ///< top left corner
    int width = 0, height = 0; ///< kTemplateCellSide, less where the picture's edge cuts it
};

/// How many cells across and down a picture of that size has.
int templateColumns(int width);
int templateRows(int height);

/// Cell `number` of a picture of that size. Throws Failure err::InvalidArgument for a number
/// outside the grid.
TemplateCell templateCell(int width, int height, int number);

/// The colour of cell `number`: bright and far from its neighbours' (and never the
/// transparent colour, black or white). Never fails.
Rgb8 templateCellColour(int number, const Rgb8& transparent);

/// The template of a slot of `format`, in that form (its size, its depth, a full palette), so that
/// it goes into the slot as it is. `slotPicture` (may be null) is the slot's picture now: where it
/// uses entry 0, the template does too. Throws Failure err::InvalidArgument for a format of no
/// pixels or of another depth than 1, 4 or 8, or a slot picture of another size.
IndexedPicture paintTemplate(const SlotFormat& format, const Rgb8& transparent,
                             const IndexedPicture* slotPicture);

/// The slot's picture with the same grid and numbers drawn over it, in its own palette (the entries
/// nearest black and white that are not entry 0). Throws Failure err::InvalidArgument for a picture
/// whose pixels do not match its size.
IndexedPicture gridOverPicture(const IndexedPicture& slotPicture);

/// The picture as its palette shows it, opaque: entry 0 shows the transparent colour itself,
/// so a paint program shows the area the game leaves out.
Picture opaqueRgba(const IndexedPicture& picture);

} // namespace gw
