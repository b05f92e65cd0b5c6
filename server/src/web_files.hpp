// The public page's files (server/web/), built into the binary so that the server ships whole.
#pragma once

#include <span>
#include <string_view>

namespace tessera::leaderboard {

struct WebFile {
  std::string_view path;  ///< as served, e.g. "/app.js"
  std::string_view contentType;
  std::string_view body;
};

/// Every file of the page, the page itself ("/") first.
std::span<const WebFile> WebFiles();

}  // namespace tessera::leaderboard
