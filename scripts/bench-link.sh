#!/usr/bin/env bash
# Measures what the serial link costs while it waits and how close to the line speed it works.
# Builds the program, starts it under Xvfb beside the simulated unit (bytes paced at 57600 baud)
# and prints:
#   - the program's CPU time as % of one core over a span while it is connected and polling,
#     while a port without a unit behind it is searched, while no port is present, and while
#     the machine's own serial ports are searched (in the other spans they are hidden behind
#     links that lead nowhere, so that only the simulated port is seen);
#   - the wake-ups per second of each of its threads over each span (voluntary context switches
#     from /proc/<pid>/task/*/status; a thread that sleeps once wakes once);
#   - Read and Program as the time from their first request to their last reply over the wire
#     time of the frames exchanged (10 bits a byte at 57600 baud, both directions).
# Not a test: it prints the figures and exits 0.
# Usage: scripts/bench-link.sh        (BENCH_SECONDS=N sets the span, 15 by default)
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."
root=$PWD
seconds=${BENCH_SECONDS:-15}
baud=57600
frame=52 # bytes of an IGN50 frame, requests and replies alike

scripts/setup-debian.sh >/dev/null
cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
build=$root/build

work=$(mktemp -d)
mkdir -p "$work/ports" "$work/config" "$work/run"
chmod 700 "$work/run"

# A COM<n> link that leads nowhere hides the band device of port n.
band_port() {
  local name=$1 n
  case $name in
    ttyS[0-9]*) n=${name#ttyS} first=1 last=100 ;;
    ttyUSB[0-9]*) n=${name#ttyUSB} first=101 last=150 ;;
    ttyACM[0-9]*) n=${name#ttyACM} first=151 last=200 ;;
    *) return 1 ;;
  esac
  [[ $n =~ ^(0|[1-9][0-9]*)$ ]] && [ $((first + n)) -le $last ] && echo $((first + n))
}
hide_machine_ports() {
  local dev port
  for dev in /dev/tty*; do
    port=$(band_port "${dev#/dev/}") || continue
    ln -sfn "$work/hidden" "$work/ports/COM$port"
  done
}
show_machine_ports() {
  local link
  for link in "$work/ports"/COM*; do
    [ "$(readlink "$link")" = "$work/hidden" ] && rm -f "$link"
  done
  return 0
}
machine_ports() {
  local dev port list=""
  for dev in /dev/tty*; do
    port=$(band_port "${dev#/dev/}") || continue
    if [ $port -le 100 ]; then
      [ "$(cat "/sys/class/tty/${dev#/dev/}/type" 2> /dev/null || echo 0)" != 0 ] || continue
    fi
    list="$list ${dev#/dev/}"
  done
  echo "${list:- none}"
}
hide_machine_ports
xvfb="" sim="" program=""
cleanup() {
  for p in $program $sim $xvfb; do kill "$p" 2>/dev/null || true; done
  for p in $program $sim $xvfb; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "bench-link: $*" >&2
  [ -s "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" >&2
  exit 0 # a benchmark reports; it does not fail the build
}

# Waits until the command succeeds, at most $1 seconds.
wait_for() {
  local limit=$1
  shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}

# The simulator, every request it sees written to sim.log with the wall time it was taken.
start_sim() {
  "$build/pelmox-unitsim" --ports "$work/ports" --com 201 --baud $baud --pace --verbose "$@" \
    > /dev/null 2> >(while IFS= read -r line; do echo "$EPOCHREALTIME $line"; done >> "$work/sim.log") &
  sim=$!
  wait_for 10 test -L "$work/ports/COM201" || fail "the simulated unit did not start"
}
stop_sim() {
  kill "$sim" 2>/dev/null || true
  wait "$sim" 2>/dev/null || true
  sim=""
}

log_lines() { wc -l < "$work/sim.log"; }
# Requests with the given command seen after line $1 of the log.
count_after() { tail -n +"$(($1 + 1))" "$work/sim.log" | grep -c "request $2 " || true; }
# True once at least $3 requests with command $2 came after line $1.
seen_after() { [ "$(count_after "$1" "$2")" -ge "$3" ]; }

# Per live thread: "tid name voluntary-context-switches".
snapshot() {
  local t
  for t in /proc/"$program"/task/*; do
    [ -r "$t/status" ] || continue
    printf '%s %s %s\n' "${t##*/}" "$(tr ' ' '_' < "$t/comm")" \
      "$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$t/status" 2>/dev/null || echo 0)"
  done
}

# Prints the wake-ups per thread between two snapshots over $3 seconds.
report_span() {
  local before=$1 after=$2 span=$3
  awk -v span="$span" '
    FILENAME == ARGV[1] { old[$1] = $3; next }
    { name[$1] = $2; now[$1] = $3; order[++n] = $1 }
    END {
      printf "  %-18s %s\n", "thread", "wake-ups/s"
      for (i = 1; i <= n; ++i) {
        t = order[i]
        label = name[t] (t in old ? "" : " (new)")
        printf "  %-18s %8.1f\n", label, (now[t] - old[t]) / span
      }
    }' "$before" "$after"
}

# The CPU time of the whole process over the span, in ms: perf's task clock where perf can
# watch the process (exact, threads that come and go included), else the kernel's tick counts.
use_perf=0
if perf stat -e task-clock -x, -- true > /dev/null 2>&1; then use_perf=1; fi
span_cpu_ms() {
  local seconds=$1 hz before after
  if [ $use_perf = 1 ]; then
    perf stat -e task-clock -x, -p "$program" -- sleep "$seconds" 2>&1 > /dev/null |
      awk -F, '$3 == "task-clock" { print $1 }'
  else
    hz=$(getconf CLK_TCK)
    before=$(awk '{ print $14 + $15 }' "/proc/$program/stat")
    sleep "$seconds"
    after=$(awk '{ print $14 + $15 }' "/proc/$program/stat")
    awk -v a="$before" -v b="$after" -v hz="$hz" 'BEGIN { print (b - a) * 1000 / hz }'
  fi
}

measure() {
  local title=$1 start end cpu span
  snapshot > "$work/before"
  start=$EPOCHREALTIME
  cpu=$(span_cpu_ms "$seconds")
  snapshot > "$work/after"
  end=$EPOCHREALTIME
  span=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
  echo "$title ($(awk -v s="$span" 'BEGIN { printf "%.1f", s }') s):"
  awk -v ms="$cpu" -v s="$span" 'BEGIN { printf "  CPU %.2f %% of one core\n", ms / 10 / s }'
  report_span "$work/before" "$work/after" "$span"
}

# Time from the first request with command $2 after log line $1 to the end of the reply to the
# last request with command $3, over the wire time of every frame exchanged in between.
operation_ratio() {
  local mark=$1 first=$2 last=$3 title=$4
  tail -n +"$((mark + 1))" "$work/sim.log" | grep " request " | awk -v first="$first" \
    -v last="$last" -v baud=$baud -v frame=$frame -v title="$title" '
    !started && $5 == first { started = 1; t0 = $1 }
    started { ++n; if ($5 == last) { t1 = $1; frames = 2 * n } }
    END {
      if (!t1) { printf "%s: not seen\n", title; exit }
      byte = 10 / baud
      took = t1 - t0 + frame * byte      # the last reply leaves at the line speed
      wire = frames * frame * byte
      printf "%-8s %6.1f ms for %5.1f ms on the wire (%d frames): %.2f x\n", title, 1000 * took,
        1000 * wire, frames, took / wire
    }'
}

# Xvfb picks a free display and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> /dev/null &
xvfb=$!
wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

: > "$work/sim.log"
start_sim
XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" PELMOX_PORTS_DIR="$work/ports" \
  QT_QPA_PLATFORM=xcb "$build/pelmox" > "$work/program.log" 2>&1 &
program=$!

# Connected once the check has read the image twice and the first status polls followed.
polling() { seen_after 0 0x0042 2 && seen_after 0 0x0030 3; }
wait_for 30 polling || fail "the program did not connect to the simulated unit"
sleep 1

source="perf's task clock"
[ $use_perf = 1 ] || source="the kernel's tick counts (10 ms steps)"
echo "pelmox beside pelmox-unitsim --pace at $baud baud, ${seconds} s a span; CPU from $source"
polls_before=$(count_after 0 0x0030)
measure "connected and polling"
polls=$(($(count_after 0 0x0030) - polls_before))
awk -v n="$polls" -v s="$seconds" -v f=$frame \
  'BEGIN { printf "  status polls %.1f/s, reply bytes arriving %.0f/s\n", n / s, n * f / s }'

window=$(xdotool search --sync --onlyvisible --pid "$program" 2> /dev/null | head -n1)
[ -n "$window" ] || fail "no window of the program found"
# Without a window manager the window takes keys once it has the focus; they go in through
# the XTEST extension as typed keys do.
press() {
  xdotool windowfocus --sync "$window" > /dev/null 2>&1 || true
  xdotool key "$1" > /dev/null 2>&1
}

mark=$(log_lines)
press F7
wait_for 10 seen_after "$mark" 0x0042 2 || fail "Read did not run"
operation_ratio "$mark" 0x0041 0x0042 Read
sleep 1

mark=$(log_lines)
press F9
wait_for 10 seen_after "$mark" 0x0042 1 || fail "Program did not run"
operation_ratio "$mark" 0x0040 0x0042 Program
sleep 2

# A port whose unit is not there: the adapter answers nothing, the search goes on over it.
stop_sim
start_sim --failure silent
sleep 3
measure "a port without a unit"

# No port at all.
stop_sim
sleep 3
measure "no port"

# The machine's own serial ports, searched as they would be without a unit.
show_machine_ports
sleep 3
measure "the machine's own serial ports:$(machine_ports)"
exit 0
