#pragma once
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "screen/rect.h"

namespace karvelo {

// Per-channel colour tolerance of FindTemplate and FindColorPixel, one for the
// whole process (user-interface thread only). 0 except while the game-area
// reader searches its anchor.
extern int matchTolerance;

// Finds the template in the haystack, trying top-left corners row by row from
// the top and left to right within a row; the first match gives the centre of
// the template there, (x + w/2, y + h/2). True-colour pictures match per channel
// within matchTolerance; when either picture is indexed only exactly equal
// colours match. `out` is left alone when nothing matches.
bool FindTemplate(const Bitmap& haystack, const Bitmap& templ, Point& out);

// FindTemplate in the rectangle `region` of `source` (source coordinates,
// right and bottom inclusive) with the same answer as searching
// CopyBitmapRegion(source, region), black outside the source included, but
// searched where the pixels lie; the centre is in the region's coordinates.
bool FindTemplateWithin(const Bitmap& source, const Rect& region, const Bitmap& templ, Point& out);

// Pixels whose red, green and blue each lie within tolerance of the colour's.
int CountColorPixels(const Bitmap& bitmap, uint32_t color, int tolerance);

// Scan modes and directions of FindColorPixel.
enum : int {
  kScanWholeRect = 0,  // direction 0: leftmost match, 1: rightmost (topmost of a column)
  kScanRows = 1,       // direction 0: first match from the top, 1: from the bottom
};
enum : int { kScanForward = 0, kScanBackward = 1 };

// Looks for a pixel within matchTolerance of the colour (exact for indexed
// pictures) in columns left..right-1 and rows top..bottom-1, or up to right and
// bottom with `inclusive`. The rectangle is clipped to the bitmap (negative
// left and top count as 0). When the clipped rectangle starts at or beyond the
// bitmap's right or bottom edge, returns false with `out` untouched; otherwise
// `out` is the pixel found or (-1, -1).
bool FindColorPixel(const Bitmap& bitmap, uint32_t color, Point& out, int32_t left, int32_t top, int32_t right,
                    int32_t bottom, int mode, int direction, bool inclusive);

// Two-colour conversion: every pixel within tolerance of the ink colour on each
// channel becomes exactly ink, every other pixel paper. The result replaces
// `result`, which may be the source itself. Returns whether any pixel was ink;
// leaves `result` alone when the source holds no picture.
bool BinarizeColor(const Bitmap& source, uint32_t ink, uint32_t paper, Bitmap& result, int tolerance);

}  // namespace karvelo
