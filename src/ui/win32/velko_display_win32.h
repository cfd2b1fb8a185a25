#pragma once
#include <string>
#include <vector>

#include "engine/action_list.h"
#include "platform/geometry.h"
#include "ui/display_panel_model.h"
#include "ui/panel_picture_cache.h"
#include "ui/win32/trans_bmp_win32.h"

namespace karvelo {

class DisplayPictures;
struct Settings;

// The display panel: the part of the skin under it, a copy of the game's card
// area (or the snapshot of the game's control the advice points at) and a
// blinking red arrow on the point to click next. Painted through a buffer,
// never erased, so it does not flicker.
class VelkoDisplay : public Win32Window {
 public:
  static constexpr const wchar_t* kClassName = L"KarveloDisplayPanel";

  // The panel as the parent's control with this id and rectangle; loads the
  // skin and the mark. settings supplies AlwaysHint at paint time.
  VelkoDisplay(HWND parent, int id, const WindowRect& rect, const Settings& settings);
  ~VelkoDisplay() override;
  VelkoDisplay(const VelkoDisplay&) = delete;
  VelkoDisplay& operator=(const VelkoDisplay&) = delete;
  // Where the screen reader keeps the pictures; none until set.
  void SetPictures(const DisplayPictures* pictures) { pictures_ = pictures; }

  void SetSignature(const std::string& signature);
  // A decision result: empty, or a click at clickPoint (game-window pixels).
  void ShowActions(const ActionList& actions, Point clickPoint);
  // The trainer's lines in a dark box at the bottom; none removes it.
  void ShowTrainerNote(const std::vector<std::string>& lines);

  const DisplayPanelModel& model() const { return model_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnPaint();
  Rect CardPictureRect() const;

  const Settings& settings_;
  const DisplayPictures* pictures_ = nullptr;
  GdiBitmap background_;
  CTransBmp mark_;
  PanelPictureCache<CTransBmp> picture_;  // the card picture or snapshot as last converted
  HFONT noteFont_ = nullptr;  // made at the first paint with a note
  DisplayPanelModel model_;
};

}  // namespace karvelo
