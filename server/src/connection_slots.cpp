/*
 * Counts open connections under one mutex, in total and by address. Take hands out a movable Slot
 * whose destruction returns the count, so a connection gives its place back on any exit path. A
 * caller that finds everything taken can leave one callback with WaitIfFull, which the next return
 * runs. Slots point back to their ConnectionSlots, which must outlive them.
 */
#include "connection_slots.hpp"

#include <algorithm>
#include <utility>

namespace tessera::leaderboard {

ConnectionSlots::ConnectionSlots(std::size_t total, std::size_t perAddress)
    : total_(std::max<std::size_t>(1, total)), perAddress_(perAddress) {}

ConnectionSlots::Slot::Slot(ConnectionSlots* owner, std::string address)
    : owner_(owner), address_(std::move(address)) {}

ConnectionSlots::Slot::Slot(Slot&& other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)), address_(std::move(other.address_)) {}

ConnectionSlots::Slot& ConnectionSlots::Slot::operator=(Slot&& other) noexcept {
  if (this != &other) {
    GiveBack();
    owner_ = std::exchange(other.owner_, nullptr);
    address_ = std::move(other.address_);
  }
  return *this;
}

ConnectionSlots::Slot::~Slot() { GiveBack(); }

void ConnectionSlots::Slot::GiveBack() {
  // Clearing the owner first means a slot, moved from or not, is returned at most once.
  if (owner_) std::exchange(owner_, nullptr)->GiveBack(address_);
}

std::size_t ConnectionSlots::Open() const {
  std::lock_guard lock(mutex_);
  return open_;
}

std::optional<ConnectionSlots::Slot> ConnectionSlots::Take(const std::string& address) {
  std::lock_guard lock(mutex_);
  if (open_ >= total_) return std::nullopt;
  // Creates a zero entry for a new address. The total was checked first, so a refusal never leaves
  // such an entry behind.
  std::size_t& fromAddress = byAddress_[address];
  if (perAddress_ > 0 && fromAddress >= perAddress_) return std::nullopt;
  ++fromAddress;
  ++open_;
  return Slot(this, address);
}

void ConnectionSlots::GiveBack(const std::string& address) {
  std::function<void()> resume;
  {
    std::lock_guard lock(mutex_);
    --open_;
    if (const auto found = byAddress_.find(address);
        found != byAddress_.end() && --found->second == 0) {
      byAddress_.erase(found);
    }
    resume = std::exchange(resume_, nullptr);
  }
  // Runs after the lock is released, because the callback may call Take or WaitIfFull, which lock
  // the same non-recursive mutex.
  if (resume) resume();
}

bool ConnectionSlots::WaitIfFull(std::function<void()> resume) {
  std::lock_guard lock(mutex_);
  // Testing and storing under one lock means a slot returned in between can't be missed.
  if (open_ < total_) return false;
  resume_ = std::move(resume);
  return true;
}

void ConnectionSlots::CancelWait() {
  std::lock_guard lock(mutex_);
  resume_ = nullptr;
}

}  // namespace tessera::leaderboard
