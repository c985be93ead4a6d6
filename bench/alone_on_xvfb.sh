#!/usr/bin/env bash
# The wait of Qt's X connection for the server's reply, with the program
# alone on an Xvfb of its own, as under xvfb-run: no other client holds the
# server, so a connection the program closes before Qt opens its own would
# leave the server resetting. Each run is traced by strace (connect and the
# reads on the connection only), the window left up for a second, and the
# median of RUNS waits printed with the lowest and highest.
#
#   bench/alone_on_xvfb.sh PROGRAM [RUNS]
source "$(dirname "$0")/../tests/desktop/lib.sh"
program=$(realpath "${1:?usage: alone_on_xvfb.sh PROGRAM [RUNS]}")
runs=${2:-5}
command -v strace >/dev/null || fail "strace is not installed"

waits=()
for i in $(seq "$runs"); do
  # A server of its own each time, with nothing else connected to it.
  start_xvfb >/dev/null
  (cd "$(dirname "$program")" && QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
    timeout -s INT 1 strace -ttt -e trace=connect,read,recvmsg -o "$scratch/trace$i" "$program" >/dev/null 2>&1) || true
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  # The last connect to the X socket is Qt's; the first read on its
  # descriptor that returns data is the server's reply.
  waits+=("$(awk '
    /connect\(/ && /X11-unix/ { match($0, /connect\([0-9]+/); fd = substr($0, RSTART + 8, RLENGTH - 8); t0 = $1; got = 0; next }
    t0 && !got && ($0 ~ "recvmsg\\(" fd "," || $0 ~ "read\\(" fd ",") && $0 !~ /= -1/ { wait = ($1 - t0) * 1000; got = 1 }
    END { if (got) printf "%.1f", wait }' "$scratch/trace$i")")
done
printf '%s\n' "${waits[@]}" | grep -c . >/dev/null || fail "no connection seen in the traces"
read -r median low high <<<"$(printf '%s\n' "${waits[@]}" | grep . | stats)"
echo "Qt's X connection waited $median ms for its reply ($low to $high, $runs runs)"
