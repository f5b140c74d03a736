#!/usr/bin/env bash
# The game as it is installed, started from where it lies.
#   installed_test.sh tree BUILD     cmake --install into a temporary prefix, then
#                                    the prefix moved elsewhere, whole
#   installed_test.sh package BUILD  the .deb from cpack, checked by lintian and
#                                    unpacked with dpkg-deb -x
# In either tree: only the player programs and every media file are there, the
# launcher and metainfo pass their validators, the program starts, and
# install_player, copied beside it, plays the walkthrough with all its media
# found; with the data folder gone it still plays, without them.
set -euo pipefail
mode=$1
build=$(cd "$2" && pwd)
tmp=$(mktemp -d "$build/installed-test-XXXXXX")
cleanup() {
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen
export PULSE_SERVER=unix:/nonexistent/pulse/native  # no sound server: the game goes on silently

# Every file in the tree that can be run is a program for players, in games/.
check_programs() {
  local root=$1 f
  while IFS= read -r f; do
    case ${f#"$root"/} in
      games/mrkodol | games/mrkodol-tekst) ;;
      *) fail "installed but not a program for players: ${f#"$root"/}" ;;
    esac
  done < <(find "$root" -type f -perm -u+x)
  [ -x "$root/games/mrkodol" ] || fail "no games/mrkodol"
  "$root/games/mrkodol-tekst" --version >/dev/null || fail "games/mrkodol-tekst does not run"
}

# Whatever the build laid into the media folders is installed, and nothing else.
check_media() {
  local data=$1/share/games/mrkodol dir
  for dir in resursi zvuk; do
    diff <(cd "$build/$dir" && find . -type f | sort) <(cd "$data/$dir" && find . -type f | sort) >&2 ||
      fail "$dir/ differs from the build's"
  done
  for f in klavir.wav pozadina.wav nista.wav; do [ -f "$data/$f" ] || fail "no $f"; done
}

check_desktop() {
  local share=$1/share desktop metainfo size
  desktop=$(find "$share/applications" -name '*.desktop')
  metainfo=$(find "$share/metainfo" -name '*.metainfo.xml')
  desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
  appstreamcli validate --no-net "$metainfo" >&2 || fail "appstreamcli validate $metainfo"
  grep -qx 'Exec=mrkodol' "$desktop" || fail "the launcher does not start mrkodol"
  for size in 16 24 32 48 64 128 256; do
    [ -s "$share/icons/hicolor/${size}x$size/apps/mrkodol.png" ] || fail "no ${size}x$size icon"
  done
  grep -q '<svg' "$share/icons/hicolor/scalable/apps/mrkodol.svg" || fail "no scalable icon"
  [ -s "$share/man/man6/mrkodol.6.gz" ] && [ -s "$share/man/man6/mrkodol-tekst.6.gz" ] || fail "no manual page"
}

# One X display for every check that starts the game, once it answers.
start_display() {
  [ -n "${display:-}" ] && return
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
  xvfb=$!
  local _
  for _ in $(seq 300); do
    [ -s "$tmp/display" ] && DISPLAY=:$(cat "$tmp/display") xdotool getdisplaygeometry >/dev/null 2>&1 && break
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not come up"
    sleep 0.1
  done
  display=:$(cat "$tmp/display")
}

# Starts the game on that display and waits for its title: the window
# "Form1" with the icon the game gives it once its first frame is painted,
# right before it loads its sound layer. Fails if the game ends instead.
start_on_display() {
  local program=$1 window _
  start_display
  DISPLAY=$display QT_QPA_PLATFORM= "$program" >"$tmp/start.log" 2>&1 &
  pid=$!
  for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || { cat "$tmp/start.log" >&2; fail "$program ended before its title was up"; }
    window=$(DISPLAY=$display xdotool search --name '^Form1$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && DISPLAY=$display xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q '=' && return
    sleep 0.1
  done
  fail "$program showed no title within a minute"
}

# The program itself must come up and stay up (it waits on its title screen).
check_starts() {
  local program=$1
  start_on_display "$program"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

play() {
  local games=$1
  shift
  cp "$build/install_player" "$games/"
  (cd / && timeout 120 "$games/install_player" "$@") || fail "install_player $* in $games"
  rm "$games/install_player"
}

check_tree() {
  local root=$1
  check_programs "$root"
  check_media "$root"
  check_desktop "$root"
  check_starts "$root/games/mrkodol"
  play "$root/games" --all-media
  rm -r "$root/share/games/mrkodol"
  play "$root/games"
}

# Every shared library the game maps, started on an X display, comes from a
# package the .deb depends on, directly or not: what dpkg-shlibdeps cannot
# see (plugins, libraries Qt opens itself) is caught here. Some Qt opens only
# because this machine has them, and does as well without:
optional=(
  libqt6svg6   # Qt offers every image format plugin it finds; the game reads no SVG
  libxcursor1  # the X plugin's themed cursors, where the library is there
)
check_dependencies() {
  local deb=$1 program=$2 lib pkg closure
  start_on_display "$program"
  grep -o '/[^ ]*\.so[.0-9]*$' "/proc/$pid/maps" | sort -u >"$tmp/libraries"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  grep -q libqxcb "$tmp/libraries" || fail "the game did not open the X display"
  # shellcheck disable=SC2046
  closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
              --no-enhances $(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/|.*//') |
            grep -v '^ ' | tr -d '<>' | sort -u)
  while IFS= read -r lib; do
    # Debian 12 merged /lib into /usr/lib; dpkg knows such files by their old name.
    pkg=$(dpkg -S "$lib" 2>/dev/null || dpkg -S "${lib#/usr}" 2>/dev/null) || fail "no package owns $lib"
    pkg=${pkg%%:*}
    [[ " ${optional[*]} " == *" $pkg "* ]] && continue
    grep -qx "$pkg" <<<"$closure" || fail "the game maps $lib from $pkg, which the .deb does not depend on"
  done <"$tmp/libraries"
}

case $mode in
  tree)
    "${CMAKE:-cmake}" --install "$build" --prefix "$tmp/installed" >/dev/null
    mv "$tmp/installed" "$tmp/moved elsewhere"
    check_tree "$tmp/moved elsewhere"
    ;;
  package)
    "${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -B "$tmp/cpack" >/dev/null
    deb=$(echo "$tmp"/cpack/mrkodol_*_*.deb)
    [ -f "$deb" ] || fail "cpack made no mrkodol_<version>_<arch>.deb"
    lintian --fail-on error,warning "$deb" || fail "lintian $deb"
    dpkg-deb -x "$deb" "$tmp/unpacked"
    check_dependencies "$deb" "$tmp/unpacked/usr/games/mrkodol"
    [ ! -d "$tmp/unpacked/usr/share/games/mrkodol/fonts" ] ||
      [ "$(ls "$tmp/unpacked/usr/share/games/mrkodol/fonts")" = jolly-lodger-latin-400-normal.woff2 ] ||
      fail "the .deb copies fonts that Debian packages: $(ls "$tmp/unpacked/usr/share/games/mrkodol/fonts")"
    check_tree "$tmp/unpacked/usr"
    ;;
  *) fail "mode tree or package, not $mode" ;;
esac
echo "$mode: installed game checked"
