// The leaderboard server's replies as the game reads them, and the copy of the top lists it
// keeps: reading never crashes, a reply is taken or refused (one callback, never both), a taken
// reply is cached and read back as the same record (or not cached at all when it cannot be
// written), and renaming the player in the cache changes the own entries and nothing else.
// The input is the reply's body, then optionally a zero byte and the new name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/leaderboard_records.hpp"
#include "leaderboard/my_game_utils.hpp"
#include "leaderboard/server_communication.hpp"
#include "platform/core/application.hpp"
#include "platform/core/log.hpp"
#include "platform/core/prefs.hpp"
#include "require.hpp"

namespace {

using engine::Json;
using engine::PlayerPrefs;
using fuzzing::Require;
using tessera::ResponseGetTop;
using tessera::ServerCommunication;

// Seeds name this device in their lists, so the rename finds an own entry to change.
constexpr const char* kDevice = "fuzz-device";

template <class T>
std::optional<T> Read(const std::string& body) {
    int calls = 0;
    std::optional<T> taken;
    ServerCommunication::ParseResponse<T>(
        body,
        [&](std::optional<T> record) {
            ++calls;
            taken = std::move(record);
        },
        [&](const std::string& data) {
            ++calls;
            Require(data == body, "a refused reply is handed on whole");
        });
    Require(calls == 1, "a reply ends in exactly one callback");
    return taken;
}

bool Writable(const ResponseGetTop& record) {
    try {
        Json(record).dump();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void RenameFirstOwn(std::optional<std::vector<tessera::PlayerScore>>& list, const std::string& name) {
    if (!list) return;
    for (tessera::PlayerScore& entry : *list)
        if (entry.id == kDevice) {
            entry.name = name;
            return;
        }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::sink = [](engine::LogLevel, std::string_view) {};
    PlayerPrefs::Open("");
    PlayerPrefs::SetString(engine::Application::deviceIdKey, kDevice);
    Require(tessera::MyGameUtils::DEVICE_ID() == kDevice, "the device is the seeds' one");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t zero = input.find('\0');
    const std::string body(input.substr(0, zero));
    const std::string name(zero == std::string_view::npos ? "Mai" : input.substr(zero + 1));

    Read<tessera::ResponseUpdateName>(body);
    const std::optional<ResponseGetTop> reply = Read<ResponseGetTop>(body);

    PlayerPrefs::DeleteKey("leaderboard");
    ServerCommunication comms;
    comms.SaveLeaderBoardToCached(reply);
    const std::optional<ResponseGetTop> cached = comms.GetLeaderBoardFromCached();
    Require(comms.IsHaveCache() == cached.has_value(), "a cache is there when it reads");
    if (reply && Writable(*reply))
        Require(cached && Json(*cached) == Json(*reply), "a cached reply reads back as the same record");
    else Require(!cached, "nothing is cached for a reply that cannot be written");

    comms.UpdateNamePlayerInCached(name);
    const std::optional<ResponseGetTop> renamed = comms.GetLeaderBoardFromCached();
    if (!cached) {
        Require(!renamed, "renaming makes no cache");
        return 0;
    }
    ResponseGetTop expected = *cached;
    if (expected.myScore) expected.myScore->name = name;
    RenameFirstOwn(expected.topTopday, name);
    RenameFirstOwn(expected.topThisWeek, name);
    RenameFirstOwn(expected.topAllTime, name);
    const ResponseGetTop& want = Writable(expected) ? expected : *cached;
    Require(renamed && Json(*renamed) == Json(want), "renaming changes the own entries and nothing else");
    return 0;
}
