#pragma once
#include <string>
#include <vector>

#include "engine/action_list.h"
#include "platform/geometry.h"

namespace karvelo {

// The main window as the controller and the player commands see it. The
// window implements it (main dialog, skinned dialog, display panel); tests
// record the calls.
class ControllerView {
 public:
  virtual ~ControllerView() = default;

  // Status pane 0 to 4 gets the text and is redrawn.
  virtual void SetStatusText(int pane, const std::string& text) = 0;
  // The AutoPlay button takes its "on" or "off" pictures; Show Hint and Play
  // Hint are disabled while on; when off, Play Hint is enabled and Show Hint
  // only if the window is expanded.
  virtual void OnAutoPlayChanged(bool on) = 0;

  // Display panel.
  virtual void SetSignature(const std::string& signature) = 0;
  virtual void ShowActions(const ActionList& actions) = 0;
  // The trainer's lines under the card picture (the last hand's verdict and
  // the session's totals); an empty list clears them.
  virtual void ShowTrainerNote(const std::vector<std::string>& lines) { (void)lines; }

  // Hides the main window and puts the tray icon into the notification area.
  virtual void HideToTray() = 0;
  // The support library's report dialog (class "libBRDlg", title
  // "Send Bug Report") is open.
  virtual bool IsReportDialogOpen() = 0;
  // The control under this screen point is the AutoPlay button.
  virtual bool IsAutoPlayButtonAt(Point screen) = 0;

  // Collapse and expand.
  virtual bool IsExpanded() = 0;
  // Outer rectangle of the main window, screen coordinates.
  virtual WindowRect WindowRectangle() = 0;
  // Outer size of the main window, top-left corner kept, repainted.
  virtual void ResizeWindow(Size outer) = 0;
  // Rectangle of a control in client coordinates.
  virtual WindowRect ControlRect(int id) = 0;
  // Moves and sizes a control in client coordinates, repainted.
  virtual void MoveControl(int id, const WindowRect& client) = 0;
  virtual void ShowControl(int id, bool show) = 0;
  virtual void EnableControl(int id, bool enable) = 0;
  virtual void SetControlText(int id, const std::string& text) = 0;
  // The skin is painted shifted up by this many pixels while collapsed.
  virtual void SetCollapseOffset(int pixels) = 0;
  // Stores the expanded flag, gives the Collapse button its matching
  // pictures and repaints the window.
  virtual void OnExpandedChanged(bool expanded) = 0;
};

}  // namespace karvelo
