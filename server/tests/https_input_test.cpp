// Bad requests over real HTTPS, on both back ends: each gets its status and a JSON error, and
// none of them changes what is stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "test_server.hpp"

namespace tessera::leaderboard::testing {
namespace {

using nlohmann::json;

constexpr const char* kForm = "application/x-www-form-urlencoded";
constexpr const char* kJson = "application/json";
constexpr const char* kGetTop = "/api/leaderboards/getTop";
constexpr const char* kUpdateName = "/api/leaderboards/updateName";

// One row of the table: the request to send and the status it must get. `what` only labels a
// failure.
struct BadRequest {
  const char* what;
  std::string method;
  std::string path;
  std::string contentType;
  std::string body;
  long status;
};

// The rows aim to leave a trace if wrongly accepted: scores of 9 would beat the 5 stored for the
// victim, and renames carry another name such as Mallory. The test then needs only to compare the
// victim's reply before and after.
std::vector<BadRequest> BadRequests() {
  const std::string victim = "device_id=victim";
  return {
      {"form sent as JSON", "POST", kGetTop, kJson, R"({"device_id":"victim","bestscore":9})", 415},
      {"no content type", "POST", kGetTop, "", victim + "&bestscore=9", 415},
      {"missing bestscore", "POST", kGetTop, kForm, victim, 400},
      {"missing device id", "POST", kGetTop, kForm, "bestscore=9", 400},
      {"negative score", "POST", kGetTop, kForm, victim + "&bestscore=-5", 400},
      {"score with letters", "POST", kGetTop, kForm, victim + "&bestscore=12a", 400},
      {"score past int32", "POST", kGetTop, kForm, victim + "&bestscore=2147483648", 400},
      {"empty score", "POST", kGetTop, kForm, victim + "&bestscore=", 400},
      {"score given twice", "POST", kGetTop, kForm, victim + "&bestscore=1&bestscore=9", 400},
      {"empty device id", "POST", kGetTop, kForm, "device_id=&bestscore=9", 400},
      {"device id too long", "POST", kGetTop, kForm,
       "device_id=" + std::string(129, 'x') + "&bestscore=9", 400},
      {"control byte in device id", "POST", kGetTop, kForm, "device_id=vic%01tim&bestscore=9", 400},
      {"non-ASCII device id", "POST", kGetTop, kForm, "device_id=victim%C3%A9&bestscore=9", 400},
      {"bad percent escape", "POST", kGetTop, kForm, "device_id=victim%zz&bestscore=9", 400},
      {"field without value", "POST", kGetTop, kForm, "device_id&bestscore=9", 400},
      {"body over 2 MiB", "POST", kGetTop, kForm,
       victim + "&bestscore=9&pad=" + std::string(2 * 1024 * 1024 + 10, 'p'), 413},
      {"name as a form", "PUT", kUpdateName, kForm, "device_id=victim&name=Mallory", 415},
      {"malformed JSON", "PUT", kUpdateName, kJson, R"({"device_id":"victim","name":)", 400},
      {"JSON array", "PUT", kUpdateName, kJson, R"(["victim","Mallory"])", 400},
      {"name not a string", "PUT", kUpdateName, kJson, R"({"device_id":"victim","name":7})", 400},
      {"no name", "PUT", kUpdateName, kJson, R"({"device_id":"victim"})", 400},
      {"blank name", "PUT", kUpdateName, kJson, R"({"device_id":"victim","name":"   "})", 400},
      {"name of 25 letters", "PUT", kUpdateName, kJson,
       R"({"device_id":"victim","name":")" + std::string(25, 'm') + R"("})", 400},
      {"bell in name", "PUT", kUpdateName, kJson, R"({"device_id":"victim","name":"Mal\u0007"})",
       400},
      {"bad UTF-8 in name", "PUT", kUpdateName, kJson,
       "{\"device_id\":\"victim\",\"name\":\"Mal\xC3\x28\"}", 400},
      {"lone surrogate in name", "PUT", kUpdateName, kJson,
       R"({"device_id":"victim","name":"\ud800"})", 400},
      {"name given twice", "PUT", kUpdateName, kJson,
       R"({"device_id":"victim","name":"Victim","name":"Mallory"})", 400},
      {"device id given twice", "PUT", kUpdateName, kJson,
       R"({"device_id":"other","name":"Mallory","device_id":"victim"})", 400},
      {"key given twice in a nested object", "PUT", kUpdateName, kJson,
       R"({"device_id":"victim","name":"Mallory","x":[{"a":1,"a":2}]})", 400},
      {"key given twice as escape and text", "PUT", kUpdateName, kJson,
       R"({"device_id":"victim","name":"Victim","n\u0061me":"Mallory"})", 400},
      {"device id not a string", "PUT", kUpdateName, kJson, R"({"device_id":7,"name":"Mallory"})",
       400},
      {"device id null", "PUT", kUpdateName, kJson, R"({"device_id":null,"name":"Mallory"})", 400},
      {"name as an array", "PUT", kUpdateName, kJson, R"({"device_id":"victim","name":["M"]})",
       400},
      {"JSON string", "PUT", kUpdateName, kJson, R"("victim")", 400},
      {"empty JSON body", "PUT", kUpdateName, kJson, "", 400},
      {"JSON with trailing bytes", "PUT", kUpdateName, kJson,
       R"({"device_id":"victim","name":"Mallory"}x)", 400},
      {"bad UTF-8 in a key", "PUT", kUpdateName, kJson,
       "{\"device_id\":\"victim\",\"na\xFFme\":\"Mallory\"}", 400},
      {"overlong UTF-8 in name", "PUT", kUpdateName, kJson,
       "{\"device_id\":\"victim\",\"name\":\"\xC0\xAF\"}", 400},
      {"raw bad byte in device id", "POST", kGetTop, kForm, "device_id=vic\xFFtim&bestscore=9",
       400},
      {"score with a plus", "POST", kGetTop, kForm, victim + "&bestscore=+9", 400},
      {"device id given twice", "POST", kGetTop, kForm,
       "device_id=other&" + victim + "&bestscore=9", 400},
      {"name of a zero-width space", "PUT", kUpdateName, kJson,
       R"({"device_id":"victim","name":"\u200b"})", 400},
      {"name of zero-width and plain spaces", "PUT", kUpdateName, kJson,
       R"({"device_id":"victim","name":" \u200b\u2060 \ufeff"})", 400},
      {"name of a Hangul filler", "PUT", kUpdateName, kJson,
       R"({"device_id":"victim","name":"\u3164\u3164"})", 400},
      {"name of a blank braille pattern", "PUT", kUpdateName, kJson,
       R"({"device_id":"victim","name":"\u2800"})", 400},
      {"right-to-left override in name", "PUT", kUpdateName, kJson,
       R"({"device_id":"victim","name":"Mal\u202Eyrol"})", 400},
      {"directional isolate in name", "PUT", kUpdateName, kJson,
       R"({"device_id":"victim","name":"\u2067Mallory"})", 400},
      {"right-to-left mark in name", "PUT", kUpdateName, kJson,
       R"({"device_id":"victim","name":"Mallory\u200F"})", 400},
      {"Arabic letter mark in name", "PUT", kUpdateName, kJson,
       R"({"device_id":"victim","name":"Mal\u061Clory"})", 400},
      {"soft hyphen in name", "PUT", kUpdateName, kJson,
       R"({"device_id":"victim","name":"Mal\u00ADlory"})", 400},
      {"tag characters in name", "PUT", kUpdateName, kJson,
       R"({"device_id":"victim","name":"Mallory\udb40\udc41"})", 400},
      {"rename with a long id", "PUT", kUpdateName, kJson,
       R"({"device_id":")" + std::string(129, 'v') + R"(","name":"Mallory"})", 400},
      {"body over 4 KiB", "PUT", kUpdateName, kJson,
       R"({"device_id":"victim","name":"Mallory","pad":")" + std::string(4100, 'p') + R"("})", 413},
      {"getTop by GET", "GET", kGetTop, "", "", 405},
      {"updateName by POST", "POST", kUpdateName, kJson, R"({"device_id":"victim","name":"M"})",
       405},
      {"unknown path", "POST", "/api/leaderboards/setScore", kForm, victim + "&bestscore=9", 404},
      {"path with a suffix", "POST", "/api/leaderboards/getTop/x", kForm, victim + "&bestscore=9",
       404},
  };
}

// The parameter is the back end, so each TEST_P below runs once for every back end in the
// instantiation at the end.
class BadInput : public ::testing::TestWithParam<Backend> {};

TEST_P(BadInput, EachIsAnsweredWithItsStatusAndChangesNothing) {
  TestServer server(GetParam());
  const auto client = server.Client();
  // Stores a score below the 9 that the bad requests carry, so that one getting through would
  // raise it.
  ASSERT_EQ(client->GetTop("victim", 5).status, 200);
  ASSERT_EQ(client->UpdateName("victim", "Victim").status, 200);
  // getTop also submits a score, but 0 cannot beat the stored 5, so here it serves as a plain
  // read.
  const json before = client->GetTop("victim", 0).Json();

  // All rows go to the same server in turn, so whatever one of them changed would still be there
  // in the final comparison.
  for (const BadRequest& bad : BadRequests()) {
    const HttpResult result = client->Request(bad.method, bad.path, bad.body, bad.contentType);
    EXPECT_EQ(result.status, bad.status) << bad.what << ": " << result.error << result.body;
    // With exceptions turned off, a body that is not JSON parses to a discarded value. That is not
    // an object, so the row fails with its label and the loop goes on.
    const json reply = json::parse(result.body, nullptr, false);
    EXPECT_TRUE(reply.is_object() && reply["code"].is_number() && reply["code"] != 0 &&
                reply["message"].is_string())
        << bad.what << ": " << result.body;
  }
  const json after = client->GetTop("victim", 0).Json();
  // Compares the whole reply, and so the victim's score, name and boards together.
  EXPECT_EQ(after, before);
  // One entry means that no row created a second player, such as the "other" of the rows that give
  // the device id twice.
  EXPECT_EQ(after["topAllTime"].size(), 1u);
  // The server must still answer normally after the whole table.
  EXPECT_EQ(client->Get("/healthz").status, 200);
}

// Requests only raw bytes can make: framing, sizes and timing. status 0: closed without a reply.
struct RawRequest {
  const char* what;
  std::string head;  // the request line and headers, without the blank line
  std::string body;  // sent after the blank line; empty for none
  int status;
};

// Encodes a chunked body: each chunk's size in hex, a line break, the data and another line break,
// then the zero-size chunk that ends it. A chunk of 28 bytes starts with 1c. An empty string among
// the chunks would be written as size 0 and end the body early.
std::string Chunked(const std::vector<std::string>& chunks) {
  std::string body;
  // Ample room: a 64-bit size takes at most 16 hex digits, plus the line break and the terminating
  // zero, 19 bytes in all.
  char size[32];
  for (const std::string& chunk : chunks) {
    std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
    body += size + chunk + "\r\n";
  }
  return body + "0\r\n\r\n";
}

std::vector<RawRequest> RawRequests() {
  // Ends after a complete header line but without the blank line, so that rows can append headers
  // of their own.
  const std::string getTop = std::string("POST ") + kGetTop + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                             "Content-Type: " + kForm + "\r\n";
  const std::string rename = std::string("PUT ") + kUpdateName +
                             " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + kJson + "\r\n";
  // Exactly 28 bytes, 1c in hex. The lengths written in the rows below depend on it, so changing
  // this text means changing them too.
  const std::string raise = "device_id=victim&bestscore=9";
  const std::string chunked = "Transfer-Encoding: chunked\r\n";
  // The chunk size 2000 is hex for 8192, past 4 KiB, and must be refused although only 100 bytes
  // follow. Eighteen f digits need 72 bits. The slow header is cut after 30 bytes, right behind
  // the path and its space. The slow body promises 60 bytes and sends 28, and the endless chunked
  // body sends one whole chunk but never the closing zero chunk.
  return {
      {"chunked name given twice", rename + chunked,
       Chunked({R"({"device_id":"victim",)", R"("name":"Victim","name":"Mallory"})"}), 400},
      {"chunked name with a direction control", rename + chunked,
       Chunked({R"({"device_id":"victim","name":"Mal\u202Dlory"})"}), 400},
      {"chunked body past 4 KiB", rename + chunked,
       Chunked(
           {R"({"device_id":"victim","name":"Mallory","pad":")", std::string(5000, 'p'), R"("})"}),
       413},
      {"bad chunk size", getTop + chunked, "zz\r\n" + raise + "\r\n0\r\n\r\n", 400},
      {"chunk size past 64 bits", getTop + chunked, "ffffffffffffffffff\r\n" + raise, 400},
      {"chunk declared past 4 KiB", rename + chunked, "2000\r\n" + std::string(100, 'p'), 413},
      {"two different lengths", getTop + "Content-Length: 28\r\nContent-Length: 5\r\n", raise, 400},
      {"negative length", getTop + "Content-Length: -28\r\n", raise, 400},
      {"length and chunked together", getTop + "Content-Length: 28\r\n" + chunked, Chunked({raise}),
       400},
      {"header past 8 KiB",
       getTop + "X-Pad: " + std::string(9000, 'h') + "\r\nContent-Length: 28\r\n", raise, 431},
      {"slow header", getTop.substr(0, 30), "", 408},
      {"slow body", getTop + "Content-Length: 60\r\n", raise, 408},
      {"chunked body that never ends", getTop + chunked, "1c\r\n" + raise + "\r\n", 408},
      {"idle after connecting", "", "", 0},
  };
}

TEST_P(BadInput, RawRequestsAreAnsweredWithTheirStatusAndChangeNothing) {
  // Short timeouts let the rows that expect 408 finish in a fraction of a second. They hold for
  // the ordinary client's requests to this server too.
  TestServer server(GetParam(), [](Config& config) {
    config.server.limits.headerTimeout = std::chrono::milliseconds(300);
    config.server.limits.bodyTimeout = std::chrono::milliseconds(300);
  });
  const auto client = server.Client();
  ASSERT_EQ(client->GetTop("victim", 5).status, 200);
  ASSERT_EQ(client->UpdateName("victim", "Victim").status, 200);
  const json before = client->GetTop("victim", 0).Json();

  for (const RawRequest& raw : RawRequests()) {
    // A fresh connection for each row, since the reply is read until the server closes.
    RawTlsConnection connection(server.CaFile(), server.Port());
    // The idle row has an empty head and sends nothing at all after connecting.
    if (!raw.head.empty()) {
      // A slow header is cut short; anything else ends its header and sends its body.
      const bool whole = raw.status != 408 || !raw.body.empty();
      // The head already ends its last line, so the added line break forms the blank line that
      // closes the header. Only the slow header row goes out without it.
      connection.Send(whole ? raw.head + "\r\n" + raw.body : raw.head);
    }
    // Reading up to the close also checks that the server ends the connection after such a
    // request; a reply alone is not enough.
    const std::string response = connection.ReadUntilClosed(kPatienceMs);
    EXPECT_EQ(StatusOf(response), raw.status) << raw.what << ": " << response.substr(0, 300);
    // Status 0 stands for a close without a reply, so there is no body to parse.
    if (raw.status != 0) {
      // Takes what follows the blank line. If there is none, find() returns npos and adding 4
      // wraps round to 3; std::min then keeps the start within the response, so substr cannot
      // throw and the check below fails with the row's label.
      const json reply =
          json::parse(response.substr(std::min(response.size(), response.find("\r\n\r\n") + 4)),
                      nullptr, false);
      EXPECT_TRUE(reply.is_object() && reply["code"].is_number() && reply["code"] != 0)
          << raw.what << ": " << response.substr(0, 300);
    }
  }
  // The victim's reply must match the one taken before the raw requests, with score and name
  // unchanged.
  EXPECT_EQ(client->GetTop("victim", 0).Json(), before);
  EXPECT_EQ(client->Get("/healthz").status, 200);
}

// The other side of the limits in BadRequests: the largest values that must still pass.
TEST_P(BadInput, LongestValidInputsAreAccepted) {
  TestServer server(GetParam());
  const auto client = server.Client();
  // 128 characters, one fewer than the refused id. The tilde is the last printable ASCII
  // character, so it also tests the end of the allowed range.
  const std::string device(128, '~');
  const HttpResult top = client->GetTop(device, 2147483647);
  ASSERT_EQ(top.status, 200) << top.body;
  EXPECT_EQ(top.Json()["myScore"]["score"], 2147483647);
  std::string name;
  // Each é takes two bytes in UTF-8, so the name is 24 characters but 48 bytes. A limit counted in
  // bytes would refuse it.
  for (int i = 0; i < 24; ++i) name += "é";
  EXPECT_EQ(client->UpdateName(device, name).status, 200);
  // Reads the name back with a score of 0, which shows that it was stored whole and not cut.
  EXPECT_EQ(client->GetTop(device, 0).Json()["myScore"]["name"], name);
}

// Runs the suite on both back ends and puts the back end's name into the test name. GoogleTest
// requires such names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, BadInput, ::testing::Values(Backend::Sqlite, Backend::Redis),
                         [](const auto& info) { return BackendName(info.param); });

}  // namespace
}  // namespace tessera::leaderboard::testing
