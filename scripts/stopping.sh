# How a script that runs its work in the background stops: on Ctrl-C
# (SIGINT) or SIGTERM it passes the signal on to each background job, waits
# until they have cleaned up and ended, then ends by that signal itself (a
# shell sees 130 or 143). Sourced before the script starts anything in the
# background. Each job runs in a process group of its own (job control), so
# the signal reaches every program of the job and nothing outside the script.

set -m

# pass_signal_on SIGNAL: the trap of SIGINT and SIGTERM.
pass_signal_on() {
  local signal="$1" job
  trap '' INT TERM
  for job in $(jobs -p); do
    kill -s "$signal" -- "-$job" 2>/dev/null
  done
  wait 2>/dev/null
  trap - "$signal"
  kill -s "$signal" "$$"
}

trap 'pass_signal_on INT' INT
trap 'pass_signal_on TERM' TERM
