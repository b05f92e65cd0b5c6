// The shipped scene with the leaderboard screen, stepped frame by frame, its server a port that
// takes connections and never answers: the server's replies are handed to the screen by the
// test, at the moment it chooses, and every request the screen sends stays pending, so `Sent()`
// counts them.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "flow/game_panels_fixture.hpp"
#include "flow/main_audio.hpp"
#include "game/state_walk.hpp"
#include "leaderboard/add_user.hpp"
#include "leaderboard/leader_board.hpp"
#include "leaderboard/player_data.hpp"
#include "leaderboard/server_communication.hpp"
#include "leaderboard/server_config.hpp"
#include "platform/net/http_client.hpp"

namespace tessera::testing {

class LeaderboardScreenTest : public GamePanelsTest {
protected:
    void SetUp() override {
        ServerCommunication::ResetForTest();
        savedAddress = ServerConfig::baseAddress;
        ServerConfig::baseAddress = "https://127.0.0.1:" + std::to_string(Listen());
        // However many frames a test runs, no request gives up before the test hands in its reply.
        savedTimeouts = {ServerConfig::connectTimeoutSeconds, ServerConfig::timeoutSeconds};
        ServerConfig::connectTimeoutSeconds = 0;
        ServerConfig::timeoutSeconds = 0;
        Log::sink = [this](LogLevel, std::string_view line) { logged.emplace_back(line); };
        GamePanelsTest::SetUp();
        lb = canvas->Leaderboard();
        table = lb->au;
        mine = table->mainPlayer;
        pendingAtStart = engine::net::HttpClient::Pending();
    }
    void TearDown() override {
        GamePanelsTest::TearDown();
        Log::sink = nullptr;
        ServerConfig::baseAddress = savedAddress;
        std::tie(ServerConfig::connectTimeoutSeconds, ServerConfig::timeoutSeconds) = savedTimeouts;
        // The requests left waiting fail now, so that the next test starts with none.
        ServerRefuses();
        engine::net::HttpClient::AwaitReplies();
    }

    /// The game-over panel is up and the leaderboard button was pressed.
    void Open() {
        WalkTo(MainState::State::GameOver);
        lb->OpenLoeaderBoard();
    }
    /// From now on the server's port refuses every connection, and the requests already waiting
    /// on it (the game's seed ask from its start among them) fail, their queued connections reset.
    void ServerRefuses() {
        if (listener >= 0) ::close(listener);
        listener = -1;
    }
    /// Requests sent since the test began.
    int Sent() const { return engine::net::HttpClient::Pending() - pendingAtStart; }
    /// Sounds and log lines since the last look.
    std::vector<TypeAudio> Sounds() { return MainAudio::Main()->TakePlayed(); }
    std::vector<std::string> TakeLog() { return std::exchange(logged, {}); }
    bool Logged(const std::string& text) const { return std::find(logged.begin(), logged.end(), text) != logged.end(); }
    bool NoticeShown() const { return lb->noInternetObj->activeSelf(); }
    bool OverlayShown() const { return lb->fadePanel->activeSelf(); }
    PlayerData& Row(size_t i) const { return *table->listUser.at(i); }

    static PlayerScore Entry(const std::string& name, int score, const std::string& id = "someone") {
        return {id, score, name, 0};
    }
    /// A reply: the player "Mai" with 1234567 points at today's position 12000, and `today`
    /// entries in today's list named "P1", "P2", … with falling scores.
    static ResponseGetTop Reply(int today, int thisWeek = 2, int allTime = 1) {
        auto list = [](int n, int top) {
            std::vector<PlayerScore> out;
            // Appended, not "P" + …: g++ 12 at -O3 warns falsely of an overlapping copy (-Wrestrict)
            // in `const char* + std::string&&`.
            for (int i = 0; i < n; ++i)
                out.push_back(Entry(std::string("P").append(std::to_string(i + 1)), top - i * 10));
            return out;
        };
        ResponseGetTop r;
        r.myScore = Entry("Mai", 1234567, "me");
        r.posToday = 12000;
        r.posThisWeek = 40;
        r.posAllTime = 98765;
        r.topTopday = list(today, 5000);
        r.topThisWeek = list(thisWeek, 3000);
        r.topAllTime = list(allTime, 900000);
        return r;
    }

    LeaderBoard* lb = nullptr;
    AddUser* table = nullptr;
    PlayerData* mine = nullptr;
    std::vector<std::string> logged;

private:
    // A loopback port whose connections queue up unaccepted: the client sends and waits forever.
    int Listen() {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
        ::listen(listener, 64);
        return ntohs(addr.sin_port);
    }

    std::string savedAddress;
    std::pair<long, long> savedTimeouts;
    int listener = -1;
    int pendingAtStart = 0;
};

}  // namespace tessera::testing
