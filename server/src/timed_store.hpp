// A store that times every call of the one it wraps for the metrics, failures counted apart.
#pragma once

#include <memory>

#include "metrics.hpp"
#include "store.hpp"

namespace tessera::leaderboard {

class TimedStore : public Store {
public:
  TimedStore(std::unique_ptr<Store> inner, Metrics& metrics);

  ReportResult Record(const Report& report) override;
  std::vector<StoredEntry> Top(const Period& period, int count) override;
  bool Rename(const std::string& publicId, const std::string& name) override;
  std::optional<KeptReplay> Kept(const std::string& publicId) override;
  bool Hide(const std::string& publicId, bool hidden) override;
  bool Healthy() override;
  bool HoldsPlayers() override;

private:
  template <typename Call>
  auto Timed(StoreCall call, Call&& run);

  std::unique_ptr<Store> inner_;
  Metrics& metrics_;
};

}  // namespace tessera::leaderboard
