#!/usr/bin/env bash
# cmake --install into a prefix with a blank in it: the files land where the
# desktop entry points, the desktop entry and metainfo validate, and the
# launcher starts the program from its data folder wherever it is called.
#   install_test.sh BUILD_DIR
source "$(dirname "$0")/lib.sh"
build=$1

prefix="$scratch/Velmora apps"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log" >&2; fail "cmake --install failed"; }
entry="$prefix/share/applications/example.velmora.Velmora.desktop"
check_installed "" "$entry"
validate_metadata "$prefix" "$entry"
note "installed under '$prefix' as the desktop entry says"

check_launcher_starts "$prefix"

# Without its data folder the launcher says so instead of starting the
# program where none of its pictures resolve.
mv "$prefix/share/velmora" "$prefix/share/velmora.away"
status=0
"$prefix/bin/velmora" 2>"$scratch/missing.log" || status=$?
[ "$status" -eq 1 ] || fail "launcher without its data folder ended with status $status, not 1"
grep -q "cannot enter" "$scratch/missing.log" || fail "launcher without its data folder did not say why"
note "launcher without its data folder: status 1, $(cat "$scratch/missing.log")"
