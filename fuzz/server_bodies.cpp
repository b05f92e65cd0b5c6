// The bodies of the leaderboard's two requests, straight to their endpoints: a getTop form and an
// updateName JSON text. Handling never crashes, every reply keeps the endpoints' promises (see
// CheckReply), and a form the reader takes has one field per name, each reading back from its
// encoding; a getTop ranks no more than its replay proves and names no other device's id. The
// first byte picks the endpoint and what getTop ranks; the rest is the body.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "endpoints.hpp"
#include "form.hpp"
#include "require.hpp"
#include "rules/game.hpp"
#include "rules/replay.hpp"

namespace {

using fuzzing::Require;
using namespace tessera::leaderboard;
using tessera::leaderboard::fuzzing::CheckReply;
using tessera::leaderboard::fuzzing::Endpoints;
using tessera::leaderboard::fuzzing::kKnownDevice;
using tessera::leaderboard::fuzzing::kKnownDeviceScore;

std::string Encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
    }
    return out;
}

// The reader's promises, checked against the text itself.
void CheckForm(std::string_view body) {
    const auto form = ParseForm(body);
    if (!form) return;
    size_t pairs = 0;
    for (size_t from = 0; from <= body.size();) {
        const size_t amp = std::min(body.find('&', from), body.size());
        if (amp > from) ++pairs;
        from = amp + 1;
    }
    Require(form->size() == pairs, "a form's fields are named once each");
    std::string encoded;
    for (const auto& [name, value] : *form)
        encoded += (encoded.empty() ? "" : "&") + Encode(name) + "=" + Encode(value);
    Require(ParseForm(encoded) == form, "a form's fields read back from their encoding");
}

const tessera::rules::Rules& ShippedRules() {
    static const tessera::rules::Rules rules(ShippedBoardRules());
    return rules;
}

// The policy's promises on a getTop answered 200: the own entry ranks no more than the device
// had before or its replay proves (the reported number only under the open policy), and no list
// names a device id but the requester's own.
void CheckRanking(const HttpReply& reply, std::string_view body, ScorePolicy policy) {
    const auto form = ParseForm(body);
    if (reply.status != 200 || !form || !form->contains("device_id")) return;
    const std::string& device = form->at("device_id");
    const auto json = nlohmann::json::parse(reply.body);
    for (const char* list : {"topTopday", "topThisWeek", "topAllTime"}) {
        for (const auto& entry : json[list]) {
            const std::string id = entry["id"];
            Require(id == device || id != kKnownDevice, "a list names another device's id");
            Require(id == device || (id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos),
                    "a list names something other than a public id for another player");
        }
    }
    if (policy == ScorePolicy::Open) return;
    int64_t proven = 0;
    if (const auto replay = form->find("replay"); replay != form->end()) {
        if (const auto decoded = tessera::rules::DecodeReplay(replay->second)) {
            if (const auto game = tessera::rules::PlayReplay(ShippedRules(), *decoded)) proven = game->score;
        }
    }
    const int64_t before = device == kKnownDevice ? kKnownDeviceScore : 0;
    // No input holds a ticket this server signed, so under the verified policy nothing new ranks.
    const int64_t ranks = policy == ScorePolicy::Verified ? before : std::max(before, proven);
    for (const char* list : {"topTopday", "topThisWeek", "topAllTime"}) {
        for (const auto& entry : json[list]) {
            if (entry["id"] == device)
                Require(entry["score"].get<int64_t>() <= ranks, "a ranked score exceeds what the replay proves");
        }
    }
    Require(json["myScore"]["score"].get<int64_t>() <= std::max(before, proven),
            "the own entry shows more than the replay proves");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t pick = data[0];
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    const ScorePolicy policy =
        (pick & 2) ? ScorePolicy::Open : ((pick & 4) ? ScorePolicy::Proven : ScorePolicy::Verified);
    Endpoints endpoints(policy);

    HttpRequest request;
    request.remoteAddress = "192.0.2.7";
    request.body = body;
    if (pick & 1) {
        request.method = "PUT";
        request.path = "/api/leaderboards/updateName";
        request.contentType = "application/json";
    } else {
        request.method = "POST";
        request.path = "/api/leaderboards/getTop";
        request.contentType = "application/x-www-form-urlencoded";
        CheckForm(body);
    }
    const int before = endpoints.store.changes();
    const HttpReply reply = endpoints.router.Dispatch(request);
    CheckReply(reply, before, endpoints.store);
    if (!(pick & 1)) CheckRanking(reply, body, policy);
    return 0;
}
