// Requests on one libcurl multi handle, driven without blocking from the frame loop.
#include "platform/net/http_client.hpp"

#include <curl/curl.h>

#include <cctype>
#include <map>
#include <optional>

#include "platform/core/log.hpp"

namespace engine::net {
namespace {

struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    std::shared_ptr<HttpResult> result;
    char error[CURL_ERROR_SIZE] = {};
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

class Multi {
public:
    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~Multi() {
        for (auto& [easy, t] : transfers_) Release(*t);
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    std::shared_ptr<const HttpResult> Add(HttpRequest request) {
        auto t = std::make_unique<Transfer>();
        t->request = std::move(request);
        t->result = std::make_shared<HttpResult>();
        t->easy = curl_easy_init();
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t->request.method.c_str());
        if (t->request.method == "POST" || t->request.method == "PUT") {
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.c_str());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, long(t->request.body.size()));
        }
        for (const auto& h : t->request.headers) t->headers = curl_slist_append(t->headers, h.c_str());
        if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->result->body);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        if (!HttpClient::caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, HttpClient::caFile.c_str());
        if (t->request.timeoutSeconds > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT, t->request.timeoutSeconds);
        if (t->request.connectTimeoutSeconds > 0)
            curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, t->request.connectTimeoutSeconds);
        curl_multi_add_handle(multi_, e);
        std::shared_ptr<const HttpResult> handle = t->result;
        transfers_[e] = std::move(t);
        return handle;
    }

    // Moves every transfer on without completing any: a transfer done here is completed by the
    // next Poll, so that a result never fills in inside the call that sent it.
    void Advance() {
        if (transfers_.empty()) return;
        int running = 0;
        curl_multi_perform(multi_, &running);
    }

    void Poll() {
        if (transfers_.empty()) return;
        Advance();
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = transfers_.find(msg->easy_handle);
            if (it == transfers_.end()) continue;
            Finish(*it->second, msg->data.result);
            Release(*it->second);
            transfers_.erase(it);
        }
    }

    int Pending() const { return int(transfers_.size()); }

private:
    void Finish(Transfer& t, CURLcode code) {
        HttpResult& r = *t.result;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        if (code != CURLE_OK) {
            r.transportError = true;
            r.error = t.error[0] ? t.error : curl_easy_strerror(code);
        } else if (r.status >= 400) {
            r.error = "HTTP/1.1 " + std::to_string(r.status);
        }
        r.done = true;
        Log::Debug(t.request.method, " ", t.request.url, " -> ", r.status, r.error.empty() ? "" : " " + r.error);
    }

    void Release(Transfer& t) {
        curl_multi_remove_handle(multi_, t.easy);
        curl_easy_cleanup(t.easy);
        curl_slist_free_all(t.headers);
        t.easy = nullptr;
        t.headers = nullptr;
    }

    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

// Made with the first request: a run that never sends one never starts libcurl and its TLS library.
std::optional<Multi>& Made() {
    static std::optional<Multi> multi;
    return multi;
}

Multi& Shared() {
    std::optional<Multi>& multi = Made();
    if (!multi) multi.emplace();
    return *multi;
}
}  // namespace

std::shared_ptr<const HttpResult> HttpClient::Send(HttpRequest request) {
    auto result = Shared().Add(std::move(request));
    Shared().Advance();  // start connecting at once
    return result;
}

void HttpClient::Poll() {
    if (std::optional<Multi>& multi = Made()) multi->Poll();
}

int HttpClient::Pending() {
    const std::optional<Multi>& multi = Made();
    return multi ? multi->Pending() : 0;
}

std::string HttpClient::FormEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
    auto encode = [](const std::string& s) {
        static const char* hex = "0123456789ABCDEF";
        std::string out;
        for (unsigned char c : s) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') out += char(c);
            else if (c == ' ') out += '+';
            else {
                out += '%';
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
        return out;
    };
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        out += encode(name) + "=" + encode(value);
    }
    return out;
}

WaitUntil WaitForHttp(std::shared_ptr<const HttpResult> result) {
    return WaitUntil{[result] { return result->done; }};
}

}  // namespace engine::net
