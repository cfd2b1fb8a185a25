#include "practice_table_window_win32.h"

#include <windowsx.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "practice/cpp/table.h"

namespace karvelo::e2e {

namespace {

// Chromium's top-level window class: the assistant takes the window for a
// browser and resets its page zoom.
constexpr const wchar_t* kBrowserClass = L"Chrome_WidgetWin_1";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

std::vector<std::string> CardCodes(const practice::Cards& cards) {
  std::vector<std::string> codes;
  for (int card : cards) codes.push_back(practice::CardCode(card));
  return codes;
}

// One line as practice/server.py writes it: the page's record with its keys
// in the page's order, no blanks.
std::string LogLine(const practice::HandRecord& record) {
  nlohmann::ordered_json line;
  line["hand"] = record.hand;
  line["dealt"] = CardCodes(record.dealt);
  line["held"] = record.held;
  line["final"] = CardCodes(record.final);
  line["bet"] = record.bet;
  line["win"] = record.win;
  line["tokens"] = record.tokens;
  return line.dump() + "\n";
}

}  // namespace

class PracticeTableWindow::Window : public Win32Window {
 public:
  Window(const practice::Art& art, uint32_t seed, Point clientOrigin, std::filesystem::path handLog,
         std::atomic<bool>& zoomReset)
      : table_(art, "a", seed), handLog_(std::move(handLog)), zoomReset_(zoomReset) {
    const Size canvas = art.layout.size;
    RECT outer{clientOrigin.x, clientOrigin.y, clientOrigin.x + canvas.width, clientOrigin.y + canvas.height};
    AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
    Create({.className = kBrowserClass,
            .style = kStyle,
            .title = Widen(table_.Title()),
            .rect = {outer.left, outer.top, outer.right, outer.bottom}});
  }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_PAINT: Paint(); return 0;
      case WM_ERASEBKGND: return 1;  // the frame covers the client area
      case WM_LBUTTONDOWN: Press({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
      case WM_KEYDOWN:
        if (wParam == '0' && GetKeyState(VK_CONTROL) < 0) zoomReset_ = true;
        return 0;
      case WM_DESTROY: PostQuitMessage(0); return 0;
      default: return DefaultHandling(message, wParam, lParam);
    }
  }

 private:
  void Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(handle(), &paint);
    const Bitmap frame = table_.Render();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = frame.width;
    info.bmiHeader.biHeight = -frame.height;  // rows from the top, as Bitmap keeps them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, 0, 0, frame.width, frame.height, 0, 0, 0, frame.height, frame.pixels.data(), &info,
                      DIB_RGB_COLORS);
    EndPaint(handle(), &paint);
  }

  // As the page: the press acts at once, a finished hand is logged, the
  // title follows and the frame is shown.
  void Press(Point canvas) {
    table_.Click(canvas);
    const auto& log = table_.game().log();
    if (log.size() > logged_) {
      std::ofstream out(handLog_, std::ios::binary | std::ios::app);
      for (; logged_ < log.size(); ++logged_) out << LogLine(log[logged_]);
    }
    SetWindowTextW(handle(), Widen(table_.Title()).c_str());
    InvalidateRect(handle(), nullptr, FALSE);
    UpdateWindow(handle());
  }

  practice::Table table_;
  std::filesystem::path handLog_;
  std::atomic<bool>& zoomReset_;
  size_t logged_ = 0;
};

PracticeTableWindow::PracticeTableWindow(const practice::Art& art, uint32_t seed, Point clientOrigin,
                                         std::filesystem::path handLog)
    : thread_([this, &art, seed, clientOrigin, handLog] { Run(art, seed, clientOrigin, handLog); }) {
  created_.wait(false);
}

PracticeTableWindow::~PracticeTableWindow() {
  if (hwnd_ != nullptr) PostMessageW(hwnd_, WM_CLOSE, 0, 0);
  thread_.join();
}

void PracticeTableWindow::Run(const practice::Art& art, uint32_t seed, Point clientOrigin,
                              std::filesystem::path handLog) {
  Window window(art, seed, clientOrigin, std::move(handLog), zoomReset_);
  hwnd_ = window.handle();
  created_ = true;
  created_.notify_all();
  if (window.handle() == nullptr) return;
  ShowWindow(window.handle(), SW_SHOWNORMAL);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace karvelo::e2e
