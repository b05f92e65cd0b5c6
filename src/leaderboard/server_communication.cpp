// The exchanges with the leaderboard server.
#include "leaderboard/server_communication.hpp"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "leaderboard/server_config.hpp"
#include "platform/net/http_client.hpp"

namespace tessera {
namespace {

using engine::net::HttpClient;
using engine::net::HttpRequest;
using engine::net::HttpResult;

// The server's answer to a best game whose record it could not play back to the best reported.
constexpr long kRecordRefused = 422;
// Enough of a reply for the server's reason; a reply that echoes the record, or a body of any
// size that is not a record, is cut here.
constexpr size_t kLogExcerptBytes = 200;

HttpRequest Request(const char* method, std::string url, const char* contentType) {
    HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    request.headers = {std::string("Content-Type: ") + contentType};
    request.connectTimeoutSeconds = ServerConfig::connectTimeoutSeconds;
    request.timeoutSeconds = ServerConfig::timeoutSeconds;
    request.maxReplyBytes = ServerConfig::maxReplyBytes;
    return request;
}

// The request's outcome for a caller: the HTTP client's error text on failure, else the body.
template <class T>
void Deliver(const HttpResult& result, std::function<void(std::optional<T>)> onSuccess,
             ServerCommunication::Failed onFail) {
    if (result.failed()) {
        if (onFail) onFail(result.error);
        return;
    }
    ServerCommunication::ParseResponse<T>(result.body, std::move(onSuccess), std::move(onFail));
}

// The request's JSON text; a name that is not valid UTF-8 cannot be written, and `whyNot` says so.
std::string JsonBody(const BodyUpdateName& body, std::string& whyNot) {
    try {
        return engine::Json(body).dump();
    } catch (const std::exception& e) {
        whyNot = e.what();
        return {};
    }
}

// The form of a getTop: the device, its best and, when there is one, the record of that best game.
std::string FormOf(const BodyGetTop& body) {
    std::vector<std::pair<std::string, std::string>> fields = {{"device_id", body.device_id},
                                                               {"bestscore", std::to_string(body.bestscore)}};
    if (body.replay) fields.emplace_back("replay", *body.replay);
    return HttpClient::FormEncode(fields);
}

// A refusal's reason for the log: the device id, which the log never holds, is blanked wherever
// the answer repeats it.
std::string RefusalExcerpt(const std::string& answer, const std::string& deviceId) {
    std::string text;
    size_t from = 0;
    if (!deviceId.empty())
        for (size_t at = answer.find(deviceId); at != std::string::npos; at = answer.find(deviceId, from)) {
            text.append(answer, from, at - from).append("-");
            from = at + deviceId.size();
        }
    text.append(answer, from, std::string::npos);
    return ServerCommunication::LogExcerpt(text);
}

}  // namespace

// The HTTP client words a failed status as the start of a status line ("HTTP/1.1 429"); a
// transport failure comes in libcurl's words.
bool ServerCommunication::IsRefusal(const std::string& errorMessage) { return errorMessage.starts_with("HTTP/"); }

std::string ServerCommunication::LogExcerpt(std::string_view text) {
    std::string shown(text.substr(0, kLogExcerptBytes));
    if (text.size() > kLogExcerptBytes) {
        size_t cut = kLogExcerptBytes;
        while (cut > 0 && (static_cast<uint8_t>(text[cut]) & 0xC0) == 0x80) --cut;
        shown.resize(cut);
        shown += ".. (" + std::to_string(text.size()) + " bytes)";
    }
    for (char& ch : shown)
        if (static_cast<uint8_t>(ch) < 0x20) ch = ' ';
    return shown;
}

void ServerCommunication::GetTopPlayer(BodyGetTop bodyGetTop, GetTopSucceeded callbackOnSuccess,
                                       Failed callbackOnFail) {
    SendRequestBodyGetTop(ServerConfig::SERVER_API_GET_TOP(), std::move(bodyGetTop), std::move(callbackOnSuccess),
                          std::move(callbackOnFail));
}

void ServerCommunication::UpdatePlayerName(BodyUpdateName bodyUpdateName, UpdateNameSucceeded callbackOnSuccess,
                                           Failed callbackOnFail) {
    SendRequestUpdateName(ServerConfig::SERVER_API_UPDATE_NAME(), std::move(bodyUpdateName),
                          std::move(callbackOnSuccess), std::move(callbackOnFail));
}

void ServerCommunication::NewGame(std::string deviceId, NewGameSucceeded callbackOnSuccess, Failed callbackOnFail) {
    StartCoroutine(RequestRoutineNewGame(ServerConfig::SERVER_API_NEW_GAME(), std::move(deviceId),
                                         std::move(callbackOnSuccess), std::move(callbackOnFail)));
}

void ServerCommunication::SendRequestBodyGetTop(std::string url, BodyGetTop bodyGetTop,
                                                GetTopSucceeded callbackOnSuccess, Failed callbackOnFail) {
    StartCoroutine(RequestRoutineBodyGetTop(std::move(url), std::move(bodyGetTop), std::move(callbackOnSuccess),
                                            std::move(callbackOnFail)));
}

void ServerCommunication::SendRequestUpdateName(std::string url, BodyUpdateName bodyUpdateName,
                                                UpdateNameSucceeded callbackOnSuccess, Failed callbackOnFail) {
    StartCoroutine(RequestRoutineBodyUpdateName(std::move(url), std::move(bodyUpdateName), std::move(callbackOnSuccess),
                                                std::move(callbackOnFail)));
}

Routine ServerCommunication::RequestRoutineBodyGetTop(std::string url, BodyGetTop bodyGetTop,
                                                      GetTopSucceeded callbackOnSuccess, Failed callbackOnFail) {
    HttpRequest request = Request("POST", std::move(url), "application/x-www-form-urlencoded");
    request.body = FormOf(bodyGetTop);
    const std::shared_ptr<const HttpResult> result = HttpClient::Send(std::move(request));
    co_await engine::net::WaitForHttp(result);
    if (result->status == kRecordRefused)
        Log::Warn("the leaderboard refused the best game's record: ",
                  RefusalExcerpt(result->body, bodyGetTop.device_id));
    Deliver<ResponseGetTop>(*result, std::move(callbackOnSuccess), std::move(callbackOnFail));
}

Routine ServerCommunication::RequestRoutineBodyUpdateName(std::string url, BodyUpdateName bodyUpdateName,
                                                          UpdateNameSucceeded callbackOnSuccess,
                                                          Failed callbackOnFail) {
    HttpRequest request = Request("PUT", std::move(url), "application/json");
    std::string whyNotSent;
    request.body = JsonBody(bodyUpdateName, whyNotSent);
    if (!whyNotSent.empty()) {
        // Like every outcome, this one arrives after the call that started the exchange.
        co_await WaitForNextFrame{};
        if (callbackOnFail) callbackOnFail(whyNotSent);
        co_return;
    }
    const std::shared_ptr<const HttpResult> result = HttpClient::Send(std::move(request));
    co_await engine::net::WaitForHttp(result);
    Deliver<ResponseUpdateName>(*result, std::move(callbackOnSuccess), std::move(callbackOnFail));
}

Routine ServerCommunication::RequestRoutineNewGame(std::string url, std::string deviceId,
                                                   NewGameSucceeded callbackOnSuccess, Failed callbackOnFail) {
    HttpRequest request = Request("POST", std::move(url), "application/x-www-form-urlencoded");
    request.body = HttpClient::FormEncode({{"device_id", deviceId}});
    const std::shared_ptr<const HttpResult> result = HttpClient::Send(std::move(request));
    co_await engine::net::WaitForHttp(result);
    Deliver<ResponseNewGame>(*result, std::move(callbackOnSuccess), std::move(callbackOnFail));
}

}  // namespace tessera
