#include "platform/win32/win32_sound.h"

#include <windows.h>
#include <mmsystem.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/win32/win32_text.h"

namespace karvelo {
namespace {

// "RIFF", length, "WAVE".
bool LooksLikeWave(const std::vector<char>& data) {
  return data.size() > 12 && std::string_view(data.data(), 4) == "RIFF" &&
         std::string_view(data.data() + 8, 4) == "WAVE";
}

void StopPlaying() { PlaySoundW(nullptr, nullptr, 0); }

}  // namespace

Win32Sound::~Win32Sound() {
  if (!playing_.empty()) StopPlaying();
}

bool Win32Sound::PlayAsync(const std::string& path) {
  std::ifstream in(std::filesystem::path(win32::WideFromUtf8(path)), std::ios::binary);
  if (!in) return false;
  std::vector<char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!LooksLikeWave(data)) return false;
  // The playing copy may be freed only once PlaySound has let go of it.
  StopPlaying();
  playing_ = std::move(data);
  return PlaySoundW(reinterpret_cast<const wchar_t*>(playing_.data()), nullptr,
                    SND_ASYNC | SND_MEMORY | SND_NODEFAULT) != FALSE;
}

}  // namespace karvelo
