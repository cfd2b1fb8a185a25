// The Windows adapters that need no window of their own on screen: timers,
// sound, clock and the settings folders.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

#include "integration/win32_platform/test_window.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_sound.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/win32_timer_host.h"
#include "settings/paths.h"
#include "settings/settings_location.h"
#include "support/temp_dir.h"

namespace karvelo {
namespace {

using std::chrono::milliseconds;
using testing_win32::PumpFor;
using testing_win32::PumpUntil;
using Clock = std::chrono::steady_clock;

// Timer firings in order, with the time each one came.
struct Firings {
  std::vector<std::pair<int, Clock::time_point>> list;
  size_t Count(int id) const {
    return static_cast<size_t>(std::count_if(list.begin(), list.end(), [&](const auto& f) { return f.first == id; }));
  }
};

// Windows timers may come up to one tick of the system timer late, never early;
// the margin only covers rounding of that tick.
constexpr milliseconds kTimerMargin{16};

TEST(Win32TimerHost, TimerRepeatsUntilKilled) {
  Firings firings;
  Win32TimerHost host([&](int id) { firings.list.emplace_back(id, Clock::now()); });
  host.SetTimer(7, 20);
  ASSERT_TRUE(PumpUntil([&] { return firings.Count(7) >= 3; }));
  host.KillTimer(7);
  const size_t before = firings.Count(7);
  PumpFor(milliseconds(150));
  EXPECT_EQ(firings.Count(7), before);
}

TEST(Win32TimerHost, SettingARunningTimerRestartsItsPeriod) {
  Firings firings;
  Win32TimerHost host([&](int id) { firings.list.emplace_back(id, Clock::now()); });
  host.SetTimer(8, 400);
  PumpFor(milliseconds(250));
  const auto restarted = Clock::now();
  host.SetTimer(8, 400);
  ASSERT_TRUE(PumpUntil([&] { return firings.Count(8) >= 1; }, milliseconds(3000)));
  EXPECT_GE(firings.list.front().second - restarted, milliseconds(400) - kTimerMargin);
}

TEST(Win32TimerHost, HandlerMayKillItsOwnTimerAndHostsKeepTheirOwnTimers) {
  Firings first, second;
  Win32TimerHost* self = nullptr;
  Win32TimerHost a([&](int id) {
    first.list.emplace_back(id, Clock::now());
    self->KillTimer(id);
  });
  self = &a;
  Win32TimerHost b([&](int id) { second.list.emplace_back(id, Clock::now()); });
  a.SetTimer(1, 15);
  b.SetTimer(1, 15);
  ASSERT_TRUE(PumpUntil([&] { return second.Count(1) >= 5; }));
  EXPECT_EQ(first.Count(1), 1u);
}

TEST(Win32TimerHost, KilledBeforeFiringNeverFires) {
  int fired = 0;
  std::optional<Win32TimerHost> host(std::in_place, [&](int) { ++fired; });
  host->SetTimer(3, 10);
  host->KillTimer(3);
  host->SetTimer(4, 10);
  host.reset();  // a destroyed host's timers go with it
  PumpFor(milliseconds(100));
  EXPECT_EQ(fired, 0);
}

// A short, silent 8 kHz mono PCM sound.
std::string SilentWave() {
  const uint32_t samples = 800;
  std::string wave = "RIFF";
  auto put32 = [&](uint32_t v) { wave.append(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [&](uint16_t v) { wave.append(reinterpret_cast<const char*>(&v), 2); };
  put32(36 + samples);
  wave += "WAVEfmt ";
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(8000);
  put32(8000);
  put16(1);
  put16(8);
  wave += "data";
  put32(samples);
  wave.append(samples, '\x80');
  return wave;
}

struct SoundCase {
  const char* name;
  const wchar_t* fileName;
  std::optional<std::string> content;  // none: no such file
  bool plays;
};

class Win32SoundFiles : public testing::TestWithParam<SoundCase> {};

TEST_P(Win32SoundFiles, PlaysWaveFilesOnly) {
  test::TempDir folder;
  const SoundCase& c = GetParam();
  if (c.content) std::ofstream(folder.path() / c.fileName, std::ios::binary) << *c.content;
  Win32Sound sound;
  EXPECT_EQ(sound.PlayAsync(win32::Utf8FromWide((folder.path() / c.fileName).wstring())), c.plays);
  // A second sound replaces the first while it may still play.
  EXPECT_EQ(sound.PlayAsync(win32::Utf8FromWide((folder.path() / c.fileName).wstring())), c.plays);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Win32SoundFiles,
    testing::Values(SoundCase{"Wave", L"start.wav", SilentWave(), true},
                    SoundCase{"WaveWithNonAsciiName", L"d\u00e9part \u2660.wav", SilentWave(), true},
                    SoundCase{"Missing", L"missing.wav", std::nullopt, false},
                    SoundCase{"NotAWave", L"notes.wav", std::string("just some text, no sound"), false},
                    SoundCase{"Empty", L"empty.wav", std::string(), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Win32Clock, TickCountsMillisecondsAndNowIsTheLocalTime) {
  Win32Clock clock;
  const uint32_t before = clock.TickCount();
  clock.Sleep(60);
  EXPECT_GE(static_cast<uint32_t>(clock.TickCount() - before), 60u - kTimerMargin.count());

  for (int attempt = 0; attempt < 3; ++attempt) {
    const LocalDateTime now = clock.Now();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_s(&local, &t);
    if (local.tm_sec != now.second) continue;  // a second turned over in between
    EXPECT_EQ(now.year, local.tm_year + 1900);
    EXPECT_EQ(now.month, local.tm_mon + 1);
    EXPECT_EQ(now.day, local.tm_mday);
    EXPECT_EQ(now.hour, local.tm_hour);
    EXPECT_EQ(now.minute, local.tm_min);
    return;
  }
  ADD_FAILURE() << "the local time never matched within a second";
}

// Sets an environment variable of this process for one test, to any Unicode
// text (test::ScopedEnvironment goes through the ANSI code page).
class EnvironmentScope {
 public:
  EnvironmentScope(const wchar_t* name, const wchar_t* value) : name_(name) {
    wchar_t old[32768];
    const DWORD length = GetEnvironmentVariableW(name, old, 32768);
    if (length > 0 && length < 32768) old_ = std::wstring(old, length);
    SetEnvironmentVariableW(name, value);
  }
  ~EnvironmentScope() { SetEnvironmentVariableW(name_, old_ ? old_->c_str() : nullptr); }

 private:
  const wchar_t* name_;
  std::optional<std::wstring> old_;
};

TEST(Win32SettingsFolders, UserFolderIsKarveloInAppDataAsUtf8) {
  EnvironmentScope appData(L"APPDATA", L"C:\\Users\\Jos\u00e9\\AppData\\Roaming\\");
  EXPECT_EQ(UserSettingsDirectory(), "C:\\Users\\Jos\xc3\xa9\\AppData\\Roaming\\Karvelo");
}

TEST(Win32SettingsFolders, ExecutableFolderThatTakesNoFilesSendsSavesToAppData) {
  EnvironmentScope appData(L"APPDATA", L"C:\\Users\\Player\\AppData\\Roaming");
  // No such folder: it takes no files.
  const SettingsFiles files = LocateSettingsFiles("C:\\Karvelo Missing Folder", UserSettingsDirectory());
  EXPECT_EQ(files.read, "C:\\Karvelo Missing Folder\\Trenmor.ini");
  EXPECT_EQ(files.write, "C:\\Users\\Player\\AppData\\Roaming\\Karvelo\\Trenmor.ini");
}

TEST(Win32SettingsFolders, WithoutAppDataTheShellsRoamingFolderIsUsed) {
  EnvironmentScope appData(L"APPDATA", nullptr);
  const std::string folder = UserSettingsDirectory();
  EXPECT_TRUE(folder.ends_with("\\Karvelo")) << folder;
  EXPECT_GT(folder.size(), std::string("C:\\Karvelo").size()) << folder;
}

TEST(Win32SettingsFolders, ModuleFolderHoldsThisTestAndItsSettingsFile) {
  // This binary's build folder, as Wine shows the Linux root: drive Z:.
  std::string expected = std::string("Z:") + KARVELO_TEST_BINARY_DIR;
  std::replace(expected.begin(), expected.end(), '/', '\\');
  EXPECT_EQ(GetModuleDirectory(), expected);
  // The build folder is writable: the settings file is read and written beside the program.
  const SettingsFiles files = ProcessSettingsFiles();
  EXPECT_EQ(files.read, expected + "\\Trenmor.ini");
  EXPECT_EQ(files.write, expected + "\\Trenmor.ini");
}

}  // namespace
}  // namespace karvelo
