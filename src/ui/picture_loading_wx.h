#pragma once
#include <wx/image.h>

#include "platform/bitmap.h"

namespace karvelo {

// A picture embedded under res/ by its resource number (res/ui/<number>.png);
// an invalid image when it is missing or cannot be decoded.
wxImage LoadPicture(int number);

// A captured bitmap (0x00RRGGBB pixels, or palette indices for depth <= 8)
// as an image; an invalid image for an empty bitmap.
wxImage ToImage(const Bitmap& bitmap);

}  // namespace karvelo
