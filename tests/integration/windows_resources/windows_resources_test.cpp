// karvelo.exe, karvelo-advise.exe and karvelo-inspect.exe: version information
// from the project version, the application icon as resource 128, and the
// manifest (the user's rights, per-monitor DPI awareness).
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "screen/png_io.h"
#include "support/file_text.h"
#include "support/project_programs.h"

namespace karvelo {
namespace {

std::vector<std::wstring> Programs() {
  std::vector<std::wstring> programs;
  for (const std::string& program : test::ProjectPrograms()) programs.push_back(std::filesystem::path(program));
  return programs;
}

// A string of the version resource's US English, Unicode block.
std::wstring VersionString(const std::vector<char>& info, const wchar_t* name) {
  void* value = nullptr;
  UINT size = 0;
  const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  if (!VerQueryValueW(info.data(), key.c_str(), &value, &size) || size == 0) return {};
  return static_cast<const wchar_t*>(value);
}

TEST(WindowsResources, EveryProgramNamesItselfAndTheProjectVersion) {
  const std::vector<std::wstring> programs = Programs();
  ASSERT_GE(programs.size(), 2u);
  const std::string version = KARVELO_VERSION_TEXT;
  for (const std::wstring& program : programs) {
    const std::filesystem::path path(program);
    SCOPED_TRACE(path.string());
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, info.data()));
    EXPECT_EQ(VersionString(info, L"ProductVersion"), std::wstring(version.begin(), version.end()));
    EXPECT_EQ(VersionString(info, L"OriginalFilename"), path.filename().wstring());
    EXPECT_EQ(VersionString(info, L"ProductName"), L"Karvelo");

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize));
    std::ostringstream numbers;
    numbers << HIWORD(fixed->dwFileVersionMS) << "." << LOWORD(fixed->dwFileVersionMS) << "."
            << HIWORD(fixed->dwFileVersionLS);
    EXPECT_EQ(numbers.str(), version);
  }
}

// The icon's colours where it is opaque, 0 elsewhere, as 0x00RRGGBB rows from the top.
std::vector<uint32_t> IconPixels(HBITMAP colour) {
  BITMAPINFO format{};
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), 32, -32, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<uint32_t> bgra(32 * 32);
  const HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, colour, 0, 32, bgra.data(), &format, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (rows != 32) return {};
  for (uint32_t& pixel : bgra) pixel = (pixel >> 24) == 0xFF ? pixel & 0xFFFFFF : 0;
  return bgra;
}

// The application's picture as the icon should show it.
std::vector<uint32_t> PicturePixels() {
  const PngWithAlpha picture = DecodePngWithAlpha(test::FileText(KARVELO_ICON_PICTURE));
  std::vector<uint32_t> pixels = picture.pixels.pixels;
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = picture.alpha[i] == 0xFF ? pixels[i] & 0xFFFFFF : 0;
  return pixels;
}

TEST(WindowsResources, EveryProgramCarriesTheApplicationIcon) {
  const std::vector<uint32_t> expected = PicturePixels();
  ASSERT_EQ(expected.size(), 32u * 32u);
  for (const std::wstring& program : Programs()) {
    SCOPED_TRACE(std::filesystem::path(program).string());
    const HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    const HICON icon = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(128), IMAGE_ICON, 32, 32, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO iconInfo{};
    ASSERT_TRUE(GetIconInfo(icon, &iconInfo));
    EXPECT_EQ(IconPixels(iconInfo.hbmColor), expected);
    DeleteObject(iconInfo.hbmColor);
    DeleteObject(iconInfo.hbmMask);
    DestroyIcon(icon);
    FreeLibrary(module);
  }
}

TEST(WindowsResources, EveryProgramRunsWithTheUsersRightsAndPhysicalPixels) {
  for (const std::wstring& program : Programs()) {
    SCOPED_TRACE(std::filesystem::path(program).string());
    const HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
    ASSERT_NE(found, nullptr);
    const HGLOBAL loaded = LoadResource(module, found);
    const std::string manifest(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
    EXPECT_NE(manifest.find(R"(level="asInvoker")"), std::string::npos);
    EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
    EXPECT_NE(manifest.find(">UTF-8</activeCodePage>"), std::string::npos);
    FreeLibrary(module);
  }
}

}  // namespace
}  // namespace karvelo
