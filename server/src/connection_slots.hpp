// The open connections counted against their caps, in all (so the server never runs out of file
// descriptors) and per client address (so one client cannot take every slot).
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace tessera::leaderboard {

class ConnectionSlots {
public:
  /// total: open connections at most (at least 1); perAddress: from one IP address at most,
  /// 0 for no cap of its own.
  ConnectionSlots(std::size_t total, std::size_t perAddress);
  ConnectionSlots(const ConnectionSlots&) = delete;
  ConnectionSlots& operator=(const ConnectionSlots&) = delete;

  /// Held by a connection while it is open; gives its slot back when destroyed.
  class Slot {
  public:
    Slot(Slot&& other) noexcept;
    Slot& operator=(Slot&& other) noexcept;
    ~Slot();

  private:
    friend class ConnectionSlots;
    Slot(ConnectionSlots* owner, std::string address);
    void GiveBack();
    ConnectionSlots* owner_;
    std::string address_;
  };

  /// A slot for a connection from the address; none when the address, or the whole server,
  /// has all it may have.
  std::optional<Slot> Take(const std::string& address);

  /// When every slot is taken, keeps `resume` and returns true: it is called once, on the
  /// thread that gives the next slot back. Returns false (and drops `resume`) otherwise.
  bool WaitIfFull(std::function<void()> resume);
  /// Drops a kept `resume` uncalled.
  void CancelWait();

  std::size_t Total() const { return total_; }
  /// Connections open now.
  std::size_t Open() const;
  std::size_t PerAddress() const { return perAddress_; }

private:
  void GiveBack(const std::string& address);

  const std::size_t total_;
  const std::size_t perAddress_;
  mutable std::mutex mutex_;
  std::size_t open_ = 0;
  std::unordered_map<std::string, std::size_t> byAddress_;
  std::function<void()> resume_;
};

}  // namespace tessera::leaderboard
