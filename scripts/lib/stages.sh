# The scripts' stages, one line each: a stage's output goes to a log file under build/logs/, whose
# path the line gives; when the stage fails its log is shown whole. Sourced by scripts/play and
# scripts/test from the repository's root.
logs=build/logs
mkdir -p "$logs"

# 75 -> "1 m 15 s"
duration() {
  local s=$1
  if [ "$s" -ge 60 ]; then echo "$((s / 60)) m $((s % 60)) s"; else echo "$s s"; fi
}

# stage NAME LOG COMMAND...: runs COMMAND with its output in LOG; the status is COMMAND's.
stage() {
  local name=$1 log=$2 start=$SECONDS status=0
  shift 2
  printf '%s ... ' "$name"
  "$@" >"$log" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then
    echo "done in $(duration $((SECONDS - start))) (log $log)"
  else
    echo "FAILED after $(duration $((SECONDS - start))); its log, $log:"
    cat "$log"
  fi
  return "$status"
}

# What a configure chose to leave out ("-- X skipped: why"), from a build's log.
configure_notes() {
  sed -n 's/^-- \(.* skipped: .*\)/  note: \1/p' "$1"
}
