#!/usr/bin/env bash
# cmake --install into a prefix with a blank in it: the files land where the
# desktop entry points, the desktop entry and metainfo validate, and the
# launcher starts the program from its data folder wherever it is called.
#   install_test.sh BUILD_DIR
source "$(dirname "$0")/lib.sh"
build=$1

# Every file of the build folder, its size and time; Testing/ is CTest's
# own log, install_manifest.txt the list CMake itself writes at every install.
build_listing() {
  find "$build" -path "$build/Testing" -prune -o ! -path "$build/install_manifest.txt" -printf '%P %s %T@\n' | sort
}

prefix="$scratch/Velmora apps"
build_listing >"$scratch/build-before"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log" >&2; fail "cmake --install failed"; }
build_listing >"$scratch/build-after"
diff "$scratch/build-before" "$scratch/build-after" >&2 || fail "cmake --install changed the build folder"
note "the build folder is as it was before the install"
grep -vF "$prefix/" "$build/install_manifest.txt" && fail "installed outside the prefix"

# The manual page is there and formats without a warning.
page="$prefix/share/man/man6/velmora.6.gz"
[ -s "$page" ] || fail "no manual page at $page"
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$scratch/man.txt")
[ -z "$man_warnings" ] || fail "the manual page formats with warnings: $man_warnings"
grep -q '^NAME' "$scratch/man.txt" || fail "the manual page has no NAME section"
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
