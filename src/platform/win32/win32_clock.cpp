#include "platform/win32/win32_clock.h"

#include <windows.h>

namespace karvelo {

uint32_t Win32Clock::TickCount() { return GetTickCount(); }

LocalDateTime Win32Clock::Now() {
  SYSTEMTIME local{};
  GetLocalTime(&local);
  return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
}

void Win32Clock::Sleep(uint32_t ms) { ::Sleep(ms); }

}  // namespace karvelo
