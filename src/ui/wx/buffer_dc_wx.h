#pragma once
#include <wx/dcbuffer.h>

namespace karvelo {

// A paint surface that draws into an off-screen bitmap of the window's client
// size and copies it to the window in one step when painting ends, so that a
// paint in several layers does not flicker. Live for one paint event, on the
// stack of the paint handler; the window must not erase its background
// (wxBG_STYLE_PAINT).
class CBufferDC : public wxBufferedPaintDC {
 public:
  explicit CBufferDC(wxWindow* window) : wxBufferedPaintDC(window) {}
};

}  // namespace karvelo
