#!/usr/bin/env bash
# cpack -G DEB: the package depends on what the program needs, unpacks into
# a scratch root with everything where its desktop entry points, and its
# launcher starts the unpacked program from the unpacked data.
#   package_test.sh BUILD_DIR
source "$(dirname "$0")/lib.sh"
build=$1

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$scratch"/out/velmora_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single velmora .deb: ${debs[*]}"
deb=${debs[0]}
note "built $(basename "$deb"), $(stat -c %s "$deb") bytes"

# Debian's policy checks: no error and no warning.
timeout 240 lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 ||
  { cat "$scratch/lintian.log" >&2; fail "lintian finds errors or warnings in $(basename "$deb")"; }
note "lintian: no error, no warning"

dpkg-deb -I "$deb" >"$scratch/info.txt" || fail "dpkg-deb -I cannot read $deb"
[ "$(dpkg-deb -f "$deb" Package)" = velmora ] || fail "the package is not called velmora"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "the package is not for this architecture"
depends=$(dpkg-deb -f "$deb" Depends)
note "Depends: $depends"

IFS=',' read -ra clauses <<<"$depends"
names=()
for clause in "${clauses[@]}"; do
  clause=$(echo "$clause" | xargs)
  names+=("${clause%% *}")
done
# What the program links, and what it loads at run time: the face it asks
# for by name, Qt's Wayland plugin, SDL.
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libsdl2-2.0-0 libstdc++6 libc6 fonts-liberation2 qt6-wayland; do
  printf '%s\n' "${names[@]}" | grep -qxF "$needed" || fail "the package does not depend on $needed"
done
# Every dependency names a real package, in a version this machine has.
for clause in "${clauses[@]}"; do
  clause=$(echo "$clause" | xargs)
  name=${clause%% *}
  have=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null) || fail "dependency $name is not a package installed here"
  if [[ $clause =~ \((\>=|=|\<=|\>\>|\<\<)\ ([^\)]+)\) ]]; then
    op=${BASH_REMATCH[1]} want=${BASH_REMATCH[2]}
    case $op in '>=') op=ge ;; '=') op=eq ;; '<=') op=le ;; '>>') op=gt ;; '<<') op=lt ;; esac
    dpkg --compare-versions "$have" "$op" "$want" || fail "dependency $clause, but this machine has $have"
  fi
done

# Nothing outside /usr, and no build-folder paths leaked into the files.
outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

root="$scratch/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
entry=/usr/share/applications/example.velmora.Velmora.desktop
check_installed "$root" "$entry"
[ "$(desktop_value "$root$entry" Exec)" = /usr/bin/velmora ] || fail "Exec is not /usr/bin/velmora"
if grep -rlF "$scratch" "$root" >/dev/null; then fail "a packaged file names the staging folder"; fi
validate_metadata "$root/usr" "$root$entry"
note "unpacked into a scratch root: every file where the desktop entry points"

check_launcher_starts "$root/usr"
