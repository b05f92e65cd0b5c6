// Requests on one libcurl multi handle, driven without blocking from the frame loop. libcurl is
// loaded with the first request rather than linked: a run that never goes online never maps it,
// nor the TLS, Kerberos and directory libraries it brings (about 5 MB of a window's memory).
// Time-outs are kept here on the frame clock's real time, not by libcurl on the system's: in a
// window the two are one, and in a headless run or a test a time-out passes with the frames that
// pass it, however busy the machine.
#include "platform/net/http_client.hpp"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"

namespace engine::net {
namespace {

// The library's stable name since libcurl 7.16.
constexpr const char* kCurlLibrary = "libcurl.so.4";

// The libcurl calls made here, looked up once.
struct CurlApi {
    CURLcode (*globalInit)(long);
    void (*globalCleanup)();
    CURL* (*easyInit)();
    CURLcode (*easySetopt)(CURL*, CURLoption, ...);
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...);
    void (*easyCleanup)(CURL*);
    const char* (*easyStrerror)(CURLcode);
    CURLM* (*multiInit)();
    CURLMcode (*multiAddHandle)(CURLM*, CURL*);
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*);
    CURLMcode (*multiPerform)(CURLM*, int*);
    CURLMcode (*multiPoll)(CURLM*, curl_waitfd*, unsigned, int, int*);
    CURLMsg* (*multiInfoRead)(CURLM*, int*);
    CURLMcode (*multiCleanup)(CURLM*);
    curl_slist* (*slistAppend)(curl_slist*, const char*);
    void (*slistFreeAll)(curl_slist*);

    // Null, once logged, when the library or one of its calls is missing.
    static const CurlApi* Load() {
        void* lib = ::dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            Log::Warn("http: cannot load ", kCurlLibrary, ": ", ::dlerror());
            return nullptr;
        }
        static CurlApi api;
        bool found = true;
        auto get = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(::dlsym(lib, name));
            found = found && fn;
        };
        get(api.globalInit, "curl_global_init");
        get(api.globalCleanup, "curl_global_cleanup");
        get(api.easyInit, "curl_easy_init");
        get(api.easySetopt, "curl_easy_setopt");
        get(api.easyGetinfo, "curl_easy_getinfo");
        get(api.easyCleanup, "curl_easy_cleanup");
        get(api.easyStrerror, "curl_easy_strerror");
        get(api.multiInit, "curl_multi_init");
        get(api.multiAddHandle, "curl_multi_add_handle");
        get(api.multiRemoveHandle, "curl_multi_remove_handle");
        get(api.multiPerform, "curl_multi_perform");
        get(api.multiPoll, "curl_multi_poll");
        get(api.multiInfoRead, "curl_multi_info_read");
        get(api.multiCleanup, "curl_multi_cleanup");
        get(api.slistAppend, "curl_slist_append");
        get(api.slistFreeAll, "curl_slist_free_all");
        if (!found) {
            Log::Warn("http: ", kCurlLibrary, " lacks a call this game makes");
            return nullptr;
        }
        return &api;
    }
};

struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    std::shared_ptr<HttpResult> result;
    char error[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;
    double started = 0;  ///< the frame clock's real time when it was sent
};

// Taking less than offered aborts the transfer: a reply past its limit stops arriving at the
// byte that crosses it, and the body's buffer is never grown past the limit either.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    Transfer& t = *static_cast<Transfer*>(user);
    std::string& body = t.result->body;
    const size_t n = size * count;
    const size_t limit = t.request.maxReplyBytes;
    if (limit > 0) {
        if (n > limit - body.size()) {
            t.tooLarge = true;
            return 0;
        }
        if (body.size() + n > body.capacity())
            body.reserve(std::min(limit, std::max(body.size() + n, 2 * body.capacity())));
    }
    body.append(data, n);
    return n;
}

std::string TooLarge(size_t limit) { return "reply larger than " + std::to_string(limit) + " bytes"; }

// Without libcurl every request fails, as one that cannot connect does, on the next Poll.
class Multi {
public:
    Multi() : curl_(CurlApi::Load()) {
        if (!curl_) return;
        curl_->globalInit(CURL_GLOBAL_DEFAULT);
        multi_ = curl_->multiInit();
    }
    ~Multi() {
        if (!curl_) return;
        for (auto& [easy, t] : transfers_) Release(*t);
        curl_->multiCleanup(multi_);
        curl_->globalCleanup();
    }

    std::shared_ptr<const HttpResult> Add(HttpRequest request) {
        if (!curl_) {
            auto result = std::make_shared<HttpResult>();
            unsent_.push_back(result);
            return result;
        }
        auto t = std::make_unique<Transfer>();
        t->request = std::move(request);
        t->result = std::make_shared<HttpResult>();
        t->easy = curl_->easyInit();
        CURL* e = t->easy;
        auto* const setopt = curl_->easySetopt;
        setopt(e, CURLOPT_URL, t->request.url.c_str());
        setopt(e, CURLOPT_CUSTOMREQUEST, t->request.method.c_str());
        if (t->request.method == "POST" || t->request.method == "PUT") {
            setopt(e, CURLOPT_POSTFIELDS, t->request.body.c_str());
            setopt(e, CURLOPT_POSTFIELDSIZE, long(t->request.body.size()));
        }
        for (const auto& h : t->request.headers) t->headers = curl_->slistAppend(t->headers, h.c_str());
        if (t->headers) setopt(e, CURLOPT_HTTPHEADER, t->headers);
        setopt(e, CURLOPT_WRITEFUNCTION, Collect);
        setopt(e, CURLOPT_WRITEDATA, t.get());
        // A reply that announces a length past the limit is refused before its body is read.
        if (t->request.maxReplyBytes > 0) setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t->request.maxReplyBytes));
        setopt(e, CURLOPT_ERRORBUFFER, t->error);
        setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        setopt(e, CURLOPT_NOSIGNAL, 1L);
        if (!HttpClient::caFile.empty()) setopt(e, CURLOPT_CAINFO, HttpClient::caFile.c_str());
        t->started = Time::PreciseRealtime();
        curl_->multiAddHandle(multi_, e);
        std::shared_ptr<const HttpResult> handle = t->result;
        transfers_[e] = std::move(t);
        return handle;
    }

    // Moves every transfer on without completing any: a transfer done here is completed by the
    // next Poll, so that a result never fills in inside the call that sent it.
    void Advance() {
        if (transfers_.empty()) return;
        int running = 0;
        curl_->multiPerform(multi_, &running);
    }

    // Completes the transfers that finished or ran out of time; how many.
    int Poll() {
        int finished = 0;
        for (const std::shared_ptr<HttpResult>& r : std::exchange(unsent_, {})) {
            r->transportError = true;
            r->error = std::string("cannot send: ") + kCurlLibrary + " is missing";
            r->done = true;
            ++finished;
        }
        if (transfers_.empty()) return finished;
        Advance();
        int left = 0;
        while (CURLMsg* msg = curl_->multiInfoRead(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = transfers_.find(msg->easy_handle);
            if (it == transfers_.end()) continue;
            Finish(*it->second, msg->data.result);
            Release(*it->second);
            transfers_.erase(it);
            ++finished;
        }
        const double now = Time::PreciseRealtime();
        for (auto it = transfers_.begin(); it != transfers_.end();) {
            const std::string late = Late(*it->second, now);
            if (late.empty()) {
                ++it;
                continue;
            }
            Fail(*it->second, late);
            Release(*it->second);
            it = transfers_.erase(it);
            ++finished;
        }
        return finished;
    }

    // Blocks, moving no clock, until a transfer finishes; at once when none is in flight.
    void AwaitOne() {
        while (Pending() > 0 && Poll() == 0) curl_->multiPoll(multi_, nullptr, 0, kAwaitSliceMs, nullptr);
    }

    int Pending() const { return int(transfers_.size() + unsent_.size()); }

private:
    // How long one wait for the network blocks before it looks again (it wakes early on activity).
    static constexpr int kAwaitSliceMs = 100;

    // Why a transfer still running at `now` has run out of time; empty while it has time left.
    // Connecting ends once the TLS handshake is done, when the time before the transfer is known.
    std::string Late(Transfer& t, double now) const {
        const double elapsed = now - t.started;
        const HttpRequest& r = t.request;
        if (r.timeoutSeconds > 0 && elapsed >= double(r.timeoutSeconds))
            return "timed out after " + std::to_string(r.timeoutSeconds) + " s";
        if (r.connectTimeoutSeconds <= 0 || elapsed < double(r.connectTimeoutSeconds)) return {};
        curl_off_t connected = 0;
        curl_->easyGetinfo(t.easy, CURLINFO_PRETRANSFER_TIME_T, &connected);
        if (connected > 0) return {};
        return "could not connect within " + std::to_string(r.connectTimeoutSeconds) + " s";
    }

    void Fail(Transfer& t, const std::string& why) {
        HttpResult& r = *t.result;
        r.transportError = true;
        r.error = why;
        r.body.clear();
        r.done = true;
        Log::Debug(t.request.method, " ", t.request.url, " -> ", why);
    }

    void Finish(Transfer& t, CURLcode code) {
        HttpResult& r = *t.result;
        curl_->easyGetinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            r.transportError = true;
            r.error = TooLarge(t.request.maxReplyBytes);
            r.body.clear();
            r.body.shrink_to_fit();
        } else if (code != CURLE_OK) {
            r.transportError = true;
            r.error = t.error[0] ? t.error : curl_->easyStrerror(code);
        } else if (r.status >= 400) {
            r.error = "HTTP/1.1 " + std::to_string(r.status);
        }
        r.done = true;
        Log::Debug(t.request.method, " ", t.request.url, " -> ", r.status, r.error.empty() ? "" : " " + r.error);
    }

    void Release(Transfer& t) {
        curl_->multiRemoveHandle(multi_, t.easy);
        curl_->easyCleanup(t.easy);
        curl_->slistFreeAll(t.headers);
        t.easy = nullptr;
        t.headers = nullptr;
    }

    const CurlApi* curl_;
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
    std::vector<std::shared_ptr<HttpResult>> unsent_;
};

// Made with the first request: a run that never sends one never loads libcurl.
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

void HttpClient::AwaitReply() {
    if (std::optional<Multi>& multi = Made()) multi->AwaitOne();
}

void HttpClient::AwaitReplies() {
    while (Pending() > 0) AwaitReply();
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
