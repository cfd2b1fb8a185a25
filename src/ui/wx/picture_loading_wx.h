#pragma once
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>

#include "platform/bitmap.h"

namespace karvelo {

// A picture embedded under res/ by its resource number (res/ui/<number>.png);
// an invalid image when it is missing or cannot be decoded.
wxImage LoadPicture(int number);

// A captured bitmap (0x00RRGGBB pixels, or palette indices for depth <= 8)
// as an image; an invalid image for an empty bitmap.
wxImage ToImage(const Bitmap& bitmap);

// Paints the area of `skin` that starts at `from` over (0, 0) to `size` of
// the surface; what the picture does not cover is black.
void DrawSkinArea(wxDC& dc, const wxBitmap& skin, wxPoint from, wxSize size);

}  // namespace karvelo
