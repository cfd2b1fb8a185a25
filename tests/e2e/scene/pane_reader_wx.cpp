#include "pane_reader_wx.h"

#include <cstdlib>
#include <limits>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>

#include "platform/resources.h"
#include "screen/png_io.h"
#include "ui/button_pictures.h"
#include "ui/pane_layout.h"
#include "ui/wx/picture_loading_wx.h"

namespace karvelo::e2e {

namespace {

// As the skinned dialog draws its panes and the display panel its note.
constexpr int kStatusFontPixels = 13;
const char* const kFontFace = "Arial";

// Text drawing needs the toolkit up with its display connection.
void EnsureToolkit() {
  if (wxTheApp != nullptr) return;
  wxApp::SetInstance(new wxApp);
  static char name[] = "karvelo-e2e";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  wxEntryStart(argc, argv);
}

int ChannelDistance(uint32_t a, uint32_t b) {
  return std::abs(RedOf(a) - RedOf(b)) + std::abs(GreenOf(a) - GreenOf(b)) + std::abs(BlueOf(a) - BlueOf(b));
}

std::vector<TextBox> StatusPaneBoxes(Size client) {
  const Bitmap skin = DecodePng(platform::EmbeddedResource(PictureResourceName(kSkinPicture)));
  std::vector<TextBox> boxes;
  for (const WindowRect& r : PaneRectangles(client)) {
    Bitmap background(r.width(), r.height());
    for (int y = 0; y < background.height; ++y) {
      for (int x = 0; x < background.width; ++x) {
        const int sx = r.left + x, sy = r.top + y;
        if (sx < skin.width && sy < skin.height) background.at(x, y) = skin.at(sx, sy);
      }
    }
    boxes.push_back({r, std::move(background), kStatusFontPixels, Rgb(0, 0, 0)});
  }
  return boxes;
}

}  // namespace

PaneReader::PaneReader(Size client) : PaneReader(StatusPaneBoxes(client)) {}

PaneReader::PaneReader(std::vector<TextBox> boxes) : boxes_(std::move(boxes)) { EnsureToolkit(); }

Bitmap PaneReader::Render(int pane, const std::string& text) const {
  const TextBox& box = boxes_[static_cast<size_t>(pane)];
  wxBitmap canvas(ToImage(box.background));
  {
    wxMemoryDC dc(canvas);
    dc.SetFont(wxFont(wxFontInfo(wxSize(0, box.fontPixels)).FaceName(kFontFace)));
    dc.SetTextForeground(wxColour(RedOf(box.ink), GreenOf(box.ink), BlueOf(box.ink)));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(wxString::FromUTF8(text), 0, 0);
  }
  const wxImage image = canvas.ConvertToImage();
  Bitmap out(box.background.width, box.background.height);
  const unsigned char* rgb = image.GetData();
  for (size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = Rgb(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
  return out;
}

int64_t PaneReader::Distance(const Bitmap& clientShot, int pane, const std::string& text) const {
  const WindowRect& r = boxes_[static_cast<size_t>(pane)].rect;
  const Bitmap expected = Render(pane, text);
  int64_t distance = 0;
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      const int sx = r.left + x, sy = r.top + y;
      const bool inside = sx < clientShot.width && sy < clientShot.height;
      distance += inside ? ChannelDistance(clientShot.at(sx, sy), expected.at(x, y)) : 3 * 255;
    }
  }
  return distance;
}

std::string PaneReader::ReadChoice(const Bitmap& clientShot, int pane, const std::vector<std::string>& texts) const {
  std::string best;
  int64_t bestDistance = std::numeric_limits<int64_t>::max();
  for (const std::string& text : texts) {
    const int64_t d = Distance(clientShot, pane, text);
    if (d < bestDistance) bestDistance = d, best = text;
  }
  return best;
}

std::string PaneReader::ReadAfter(const Bitmap& clientShot, int pane, const std::string& prefix,
                                  std::string_view alphabet) const {
  std::string reading = prefix;
  int64_t readingDistance = Distance(clientShot, pane, reading);
  for (;;) {
    std::string next;
    int64_t nextDistance = readingDistance;
    for (char c : alphabet) {
      const std::string candidate = reading + c;
      const int64_t d = Distance(clientShot, pane, candidate);
      if (d < nextDistance) nextDistance = d, next = candidate;
    }
    if (next.empty()) return reading;
    reading = std::move(next);
    readingDistance = nextDistance;
  }
}

}  // namespace karvelo::e2e
