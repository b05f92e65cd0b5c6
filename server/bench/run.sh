#!/usr/bin/env bash
# Benchmark of getTop over HTTPS on loopback: pre-loads players into each back end, starts the
# server on it, drives it with wrk and prints requests per second and p50/p99 latency.
# Not run by CI. Build first: cmake -S server -B build/server-only -DCMAKE_BUILD_TYPE=Release
#   && cmake --build build/server-only -j
# Usage: server/bench/run.sh [BUILD_DIR]
# Environment: PLAYERS (1000000), DURATION (20s), CONNECTIONS ("8 32"), WRK_THREADS (4),
#   FRESH_PERCENT (20: share of requests with a fresh score, about half of which raise a best),
#   BACKENDS ("sqlite redis"), WORK (a folder to keep the pre-loaded stores in; reused if
#   it already holds them), SCORES (the server's --scores, proven), REPLAY_PERCENT (0: share
#   of requests carrying a self-played game the server has not seen from that player, which it
#   plays in full), DELAY_MS (0: how long each connection waits after a reply, to run near a
#   rate: about 1000 * connections / (DELAY_MS + latency) requests per second). After the
#   SQLite runs it says whether the goal holds: some run of at least 2,000 requests per second
#   with p99 at most 10 ms. SERVER_ARGS: more options for the server, e.g.
#   "--metrics-listen 127.0.0.1:0" to measure it with its metrics on.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build/server-only}" && pwd)
players=${PLAYERS:-1000000}
duration=${DURATION:-20s}
connections=${CONNECTIONS:-8 32}
wrk_threads=${WRK_THREADS:-4}
backends=${BACKENDS:-sqlite redis}
work=${WORK:-$(mktemp -d /tmp/tessera-bench-XXXXXX)}
mkdir -p "$work"
export PLAYERS=$players
export FRESH_PERCENT=${FRESH_PERCENT:-20}
export REPLAY_PERCENT=${REPLAY_PERCENT:-0}
scores=${SCORES:-proven}
export REPLAYS=""
if [ "$REPLAY_PERCENT" != 0 ]; then
  export REPLAYS="$work/replays.txt"
  [ -s "$REPLAYS" ] || "$build/leaderboard_bench_replays" 20000 >"$REPLAYS"
fi

children=()
cleanup() {
  for pid in "${children[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

free_port() {
  local port
  for _ in $(seq 1 100); do
    port=$((20000 + RANDOM % 40000))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then echo "$port"; return; fi
  done
  echo "no free port" >&2
  exit 1
}

start_redis() {
  redis_port=$(free_port)
  redis-server --port "$redis_port" --bind 127.0.0.1 --save '' --appendonly no \
    --daemonize no >"$work/redis.log" 2>&1 &
  children+=($!)
  for _ in $(seq 1 100); do
    redis-cli -p "$redis_port" ping >/dev/null 2>&1 && return
    sleep 0.1
  done
  echo "redis-server did not start" >&2
  exit 1
}

preload() {
  local backend=$1 marker="$work/$1.loaded-$players"
  [ -e "$marker" ] && return
  echo "pre-loading $players players into $backend ..."
  local started=$SECONDS
  if [ "$backend" = sqlite ]; then
    rm -f "$work"/lb.db*
    "$build/leaderboard_preload" --db "$work/lb.db" --id-key "$work/id-key" --players "$players" --threads 16
  else
    "$build/leaderboard_preload" --redis "redis://127.0.0.1:$redis_port" --id-key "$work/id-key" \
      --players "$players" --threads 16
  fi
  echo "pre-loaded in $((SECONDS - started)) s"
  [ "$backend" = sqlite ] && touch "$marker"
  return 0
}

start_server() {
  local backend=$1 store
  if [ "$backend" = sqlite ]; then store=(--db "$work/lb.db"); else store=(--redis "redis://127.0.0.1:$redis_port"); fi
  : >"$work/server-$backend.log"
  "$build/tessera-leaderboard" --port 0 --self-signed "$work/tls" --id-key "$work/id-key" \
    --device-rate 0 --address-rate 0 --scores "$scores" "${store[@]}" ${SERVER_ARGS:-} 2>>"$work/server-$backend.log" &
  server_pid=$!
  children+=($server_pid)
  for _ in $(seq 1 600); do
    server_port=$(grep -o '"event":"listening".*"port":[0-9]*' "$work/server-$backend.log" | grep -o '[0-9]*$' || true)
    [ -n "$server_port" ] && return
    sleep 0.1
  done
  echo "server did not start; see $work/server-$backend.log" >&2
  exit 1
}

echo "machine: $(nproc) cores; wrk $wrk_threads threads, $duration per run; players $players;" \
  "fresh scores in $FRESH_PERCENT% of requests, fresh replays in $REPLAY_PERCENT%; scores $scores"
printf '%-8s %12s %10s %10s %10s %8s\n' backend connections req/s p50_ms p99_ms errors
for backend in $backends; do
  [ "$backend" = redis ] && start_redis
  preload "$backend" >&2
  start_server "$backend"
  url="https://127.0.0.1:$server_port/api/leaderboards/getTop"
  wrk -t"$wrk_threads" -c"$wrk_threads" -d3s -s "$here/gettop.lua" "$url" >/dev/null
  for c in $connections; do
    result=$(wrk -t"$wrk_threads" -c"$c" -d"$duration" -s "$here/gettop.lua" "$url" | grep '^RESULT')
    rps=$(sed 's/.*rps=\([0-9.]*\).*/\1/' <<<"$result")
    p50=$(sed 's/.*p50_ms=\([0-9.]*\).*/\1/' <<<"$result")
    p99=$(sed 's/.*p99_ms=\([0-9.]*\).*/\1/' <<<"$result")
    errors=$(sed 's/.*errors=\([0-9]*\).*/\1/' <<<"$result")
    printf '%-8s %12s %10s %10s %10s %8s\n' "$backend" "$c" "$rps" "$p50" "$p99" "$errors"
    if [ "$backend" = sqlite ] && [ "$errors" = 0 ] &&
       awk -v r="$rps" -v p="$p99" 'BEGIN { exit !(r >= 2000 && p <= 10) }'; then
      sqlite_goal="holds ($c connections: $rps req/s, p99 $p99 ms)"
    fi
  done
  if [ "$backend" = sqlite ]; then
    echo "SQLite goal, p99 <= 10 ms at 2,000 req/s over $players players: ${sqlite_goal:-not met in these runs}"
  fi
  kill -TERM "$server_pid"
  wait "$server_pid" || true
done
