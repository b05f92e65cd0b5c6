// The bodies of the leaderboard's two requests, straight to their endpoints: a getTop form and an
// updateName JSON text. Handling never crashes, every reply keeps the endpoints' promises (see
// CheckReply), and a form the reader takes has one field per name, each reading back from its
// encoding. The first byte picks the endpoint and what getTop ranks; the rest is the body.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "endpoints.hpp"
#include "form.hpp"
#include "require.hpp"

namespace {

using fuzzing::Require;
using namespace tessera::leaderboard;
using tessera::leaderboard::fuzzing::CheckReply;
using tessera::leaderboard::fuzzing::Endpoints;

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t pick = data[0];
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    Endpoints endpoints((pick & 2) ? ScorePolicy::Open : ScorePolicy::Verified);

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
    CheckReply(endpoints.router.Dispatch(request), before, endpoints.store);
    return 0;
}
