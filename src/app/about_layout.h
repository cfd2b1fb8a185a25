#pragma once
#include "ui/main_window_layout.h"

namespace karvelo {

// The About box's template (dialog units), whichever toolkit draws it: its
// size, its controls (id -1: none), and the two link areas, hidden controls
// whose rectangles the box paints its links into.
inline constexpr const char* kAboutTitle = "About Karvelo";
inline constexpr int kAboutWidthDu = 237;
inline constexpr int kAboutHeightDu = 140;
inline constexpr int kAboutNoId = -1;
inline constexpr ControlTemplate kAboutIcon{kAboutNoId, 11, 17, 0, 0};  // the icon at its own size
inline constexpr ControlTemplate kAboutProgramName{kAboutNoId, 40, 10, 119, 8};
inline constexpr ControlTemplate kAboutRights{kAboutNoId, 40, 25, 181, 25};
inline constexpr ControlTemplate kAboutOk{1, 180, 7, 50, 14};
inline constexpr ControlTemplate kContactCaption{kAboutNoId, 9, 51, 88, 8};
inline constexpr ControlTemplate kWebsiteCaption{kAboutNoId, 137, 51, 88, 8};
inline constexpr ControlTemplate kWebsiteLink{1062, 141, 61, 89, 11};
inline constexpr ControlTemplate kContactLink{1063, 7, 61, 110, 11};
// The notices, in a small font (11 pixels high, 5 wide). Normal weight: at
// this size an extra-light face reads as pale grey.
inline constexpr ControlTemplate kLegalNoticeBox{1000, 7, 74, 223, 24};
inline constexpr ControlTemplate kTrademarkNoticeBox{999, 7, 99, 223, 37};
inline constexpr int kNoticeFontHeight = 11;
inline constexpr int kNoticeFontWidth = 5;
inline constexpr int kNoticeFontWeight = 400;
// The links are drawn in blue.
inline constexpr unsigned char kLinkRed = 0, kLinkGreen = 0, kLinkBlue = 255;

inline constexpr const char* kRightsNotice = "Copyright (C) 2026 the Karvelo makers.\nAll rights reserved.";
inline constexpr const char* kLegalNotice =
    "Warning: this program is protected by copyright law. Unauthorised reproduction or distribution of this "
    "program, or of any part of it, may result in civil and criminal penalties.";
inline constexpr const char* kTrademarkNotice =
    "Jacks or Better is a game, not a brand. The names of the game sites that Karvelo opens or mentions are "
    "trademarks of their owners, who have not endorsed this program and are not affiliated with its makers.";

}  // namespace karvelo
