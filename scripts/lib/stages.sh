# The scripts' stages, one line each: a stage's output goes to a log file under build/logs/, whose
# path the line gives; when the stage fails its log is shown whole. Sourced by scripts/play and
# scripts/test from the repository's root. Functions here run in the calling shell (no $(…)), so
# that `times` counts the processor time of the stage's commands.
logs=build/logs
mkdir -p "$logs"

# 75 -> "1 m 15 s"
duration() {
  local s=$1
  if [ "$s" -ge 60 ]; then echo "$((s / 60)) m $((s % 60)) s"; else echo "$s s"; fi
}

# Sets cpu to the processor time, user and system, of every child waited for so far, in seconds.
children_cpu() {
  times >"$logs/.times"
  cpu=$(awk 'END { t = 0; for (i = 1; i <= 2; i++) { split($i, p, /[ms]/); t += p[1] * 60 + p[2] } printf "%d", t }' \
    "$logs/.times")
}

# Starts timing a stage.
clock_start() {
  started=$SECONDS
  children_cpu
  cpu_started=$cpu
}

# Sets spent to "5 m 2 s, processor 9 m 40 s": the wall and processor time since clock_start.
clock_stop() {
  children_cpu
  spent="$(duration $((SECONDS - started))), processor $(duration $((cpu - cpu_started)))"
}

# stage NAME LOG COMMAND...: runs COMMAND with its output in LOG; the status is COMMAND's.
stage() {
  local name=$1 log=$2 status=0
  shift 2
  printf '%s ... ' "$name"
  clock_start
  "$@" >"$log" 2>&1 || status=$?
  clock_stop
  if [ "$status" -eq 0 ]; then
    echo "done in $spent (log $log)"
  else
    echo "FAILED after $spent; its log, $log:"
    cat "$log"
  fi
  return "$status"
}

# What a configure chose to leave out ("-- X skipped: why"), from a build's log.
configure_notes() {
  sed -n 's/^-- \(.* skipped: .*\)/  note: \1/p' "$1"
}
