// The two exchanges with the leaderboard server.
#include "leaderboard/server_communication.hpp"

#include <memory>
#include <utility>

#include "leaderboard/server_config.hpp"
#include "platform/net/http_client.hpp"

namespace tessera {
namespace {

using engine::net::HttpClient;
using engine::net::HttpRequest;
using engine::net::HttpResult;

HttpRequest Request(const char* method, std::string url, const char* contentType) {
    HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    request.headers = {std::string("Content-Type: ") + contentType};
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

}  // namespace

void ServerCommunication::GetTopPlayer(BodyGetTop bodyGetTop, GetTopSucceeded callbackOnSuccess, Failed callbackOnFail) {
    SendRequestBodyGetTop(ServerConfig::SERVER_API_GET_TOP(), std::move(bodyGetTop), std::move(callbackOnSuccess),
                          std::move(callbackOnFail));
}

void ServerCommunication::UpdatePlayerName(BodyUpdateName bodyUpdateName, UpdateNameSucceeded callbackOnSuccess,
                                           Failed callbackOnFail) {
    SendRequestUpdateName(ServerConfig::SERVER_API_UPDATE_NAME(), std::move(bodyUpdateName),
                          std::move(callbackOnSuccess), std::move(callbackOnFail));
}

void ServerCommunication::SendRequestBodyGetTop(std::string url, BodyGetTop bodyGetTop, GetTopSucceeded callbackOnSuccess,
                                                Failed callbackOnFail) {
    StartCoroutine(RequestRoutineBodyGetTop(std::move(url), std::move(bodyGetTop), std::move(callbackOnSuccess),
                                            std::move(callbackOnFail)));
}

void ServerCommunication::SendRequestUpdateName(std::string url, BodyUpdateName bodyUpdateName,
                                                UpdateNameSucceeded callbackOnSuccess, Failed callbackOnFail) {
    StartCoroutine(RequestRoutineBodyUpdateName(std::move(url), std::move(bodyUpdateName),
                                                std::move(callbackOnSuccess), std::move(callbackOnFail)));
}

Routine ServerCommunication::RequestRoutineBodyGetTop(std::string url, BodyGetTop bodyGetTop,
                                                      GetTopSucceeded callbackOnSuccess, Failed callbackOnFail) {
    HttpRequest request = Request("POST", std::move(url), "application/x-www-form-urlencoded");
    request.body = HttpClient::FormEncode({{"device_id", bodyGetTop.device_id},
                                           {"bestscore", std::to_string(bodyGetTop.bestscore)}});
    const std::shared_ptr<const HttpResult> result = HttpClient::Send(std::move(request));
    co_await engine::net::WaitForHttp(result);
    Deliver<ResponseGetTop>(*result, std::move(callbackOnSuccess), std::move(callbackOnFail));
}

Routine ServerCommunication::RequestRoutineBodyUpdateName(std::string url, BodyUpdateName bodyUpdateName,
                                                          UpdateNameSucceeded callbackOnSuccess, Failed callbackOnFail) {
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

}  // namespace tessera
