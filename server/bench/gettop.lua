-- wrk script: POST getTop as the game sends it, for a random pre-loaded player ("bench-<i>").
-- FRESH_PERCENT of the requests report a score drawn like the pre-loaded ones (about half of
-- those raise the stored best); the rest report 0, as a player who did not beat their best.
-- REPLAY_PERCENT of the requests instead carry a self-played game from REPLAYS (lines of
-- "score form-encoded-replay") with its score: a replay the server has not seen from that
-- player, so it is played in full, and kept when the player has no better game kept.
local players = tonumber(os.getenv("PLAYERS") or "1000000")
local fresh = tonumber(os.getenv("FRESH_PERCENT") or "20") / 100
local withReplay = tonumber(os.getenv("REPLAY_PERCENT") or "0") / 100
local games = {}
local replays = os.getenv("REPLAYS")
if replays and replays ~= "" then
  for line in io.lines(replays) do games[#games + 1] = line end
end
-- DELAY_MS holds each connection back that long after each reply, to run near a chosen rate.
local pause = tonumber(os.getenv("DELAY_MS") or "0")
local threads = 0

function setup(thread)
  threads = threads + 1
  thread:set("seed", threads)
end

function init(args)
  math.randomseed(os.time() * 1000 + seed)
end

function request()
  local device = "device_id=bench-" .. math.random(0, players - 1)
  if #games > 0 and math.random() < withReplay then
    local score, replay = games[math.random(1, #games)]:match("^(%d+) (.*)$")
    return wrk.format("POST", "/api/leaderboards/getTop",
                      { ["Content-Type"] = "application/x-www-form-urlencoded" },
                      device .. "&bestscore=" .. score .. "&replay=" .. replay)
  end
  local score = 0
  if math.random() < fresh then score = math.floor(-math.log(1 - math.random()) * 3000) end
  local body = device .. "&bestscore=" .. score
  return wrk.format("POST", "/api/leaderboards/getTop",
                    { ["Content-Type"] = "application/x-www-form-urlencoded" }, body)
end

if pause > 0 then
  function delay() return pause end
end

function done(summary, latency, requests)
  io.write(string.format("RESULT requests=%d errors=%d rps=%.0f p50_ms=%.2f p99_ms=%.2f\n",
    summary.requests, summary.errors.status + summary.errors.connect + summary.errors.read +
    summary.errors.write + summary.errors.timeout, summary.requests / (summary.duration / 1e6),
    latency:percentile(50) / 1000, latency:percentile(99) / 1000))
end
