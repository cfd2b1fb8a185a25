#pragma once

namespace karvelo {

// The texts the ticker leaves in lastError when it gives up. Nothing shows them.
inline constexpr char kTickerDownloadFailed[] = "Failed to download ticker file";
inline constexpr char kTickerFileEmpty[] = "Ticker file is empty";
inline constexpr char kTickerNoStatusControl[] = "Wrong resource ID or window handle";
inline constexpr char kTickerNoStatusSize[] = "Failed to get size of the status bar";
inline constexpr char kTickerWindowFailed[] = "Failed to create ticker window";

}  // namespace karvelo
