// A fresh folder per test, removed afterwards, so suites can run in parallel.
#pragma once

#include <filesystem>

namespace tessera::leaderboard::testing {

class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

private:
  std::filesystem::path path_;
};

}  // namespace tessera::leaderboard::testing
