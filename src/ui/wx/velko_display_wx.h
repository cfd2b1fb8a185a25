#pragma once
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/font.h>

#include "engine/action_list.h"
#include "platform/geometry.h"
#include "ui/display_panel_model.h"
#include "ui/panel_picture_cache.h"
#include "ui/wx/fixed_default_attributes_wx.h"
#include "ui/wx/trans_bmp_wx.h"

namespace karvelo {

class DisplayPictures;
struct Settings;

// The display panel: the part of the skin under it, a copy of the game's card
// area (or the snapshot of the game's control the advice points at) and a
// blinking red arrow on the point to click next. Painted through a buffer,
// never erased, so it does not flicker.
class VelkoDisplay : public FixedDefaultAttributes<wxControl> {
 public:
  // The panel as the parent's control with this id and rectangle; loads the
  // skin and the mark. settings supplies AlwaysHint at paint time.
  VelkoDisplay(wxWindow* parent, wxWindowID id, const wxRect& rect, const Settings& settings);
  // Where the screen reader keeps the pictures; none until set.
  void SetPictures(const DisplayPictures* pictures) { pictures_ = pictures; }

  void SetSignature(const std::string& signature);
  // A decision result: empty, or a click at clickPoint (game-window pixels).
  void ShowActions(const ActionList& actions, Point clickPoint);
  // The trainer's lines in a dark box at the bottom; none removes it.
  void ShowTrainerNote(const std::vector<std::string>& lines);

  const DisplayPanelModel& model() const { return model_; }

 private:
  void OnPaint(wxPaintEvent& event);
  Rect CardPictureRect() const;

  const Settings& settings_;
  const DisplayPictures* pictures_ = nullptr;
  wxBitmap background_;
  CTransBmp mark_;
  PanelPictureCache<wxBitmap> picture_;  // the card picture or snapshot as last drawn
  wxFont noteFont_;  // made at the first paint with a note
  DisplayPanelModel model_;
};

}  // namespace karvelo
