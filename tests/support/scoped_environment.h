#pragma once
#include <cstdlib>
#include <optional>
#include <string>

namespace karvelo::test {

// Sets one environment variable of this process, or removes it (nullopt).
inline void SetEnvironment(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
  _putenv_s(name.c_str(), value ? value->c_str() : "");  // an empty value removes it
#else
  if (value) setenv(name.c_str(), value->c_str(), 1); else unsetenv(name.c_str());
#endif
}

// One environment variable set (or removed) for the object's life, then restored.
class ScopedEnvironment {
 public:
  ScopedEnvironment(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) saved_ = old;
    SetEnvironment(name_, value);
  }
  ~ScopedEnvironment() { SetEnvironment(name_, saved_); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::string name_;
  std::optional<std::string> saved_;
};

}  // namespace karvelo::test
