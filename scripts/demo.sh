#!/usr/bin/env bash
# Sets up the machine, builds, starts a private MariaDB with the demo data (the
# demo SQL, then the generated waybills of the last 40 days up to today),
# parvex-dbserver and the demo's address and courier services on loopback, and
# starts ParvexPrj with the command line the updater gives it. The servers stop
# when the program ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PARVEX_BUILD_DIR:-$root/build}
run=${PARVEX_DEMO_DIR:-$build/demo}

"$root/scripts/deps.sh"
# The build of scripts/test.sh, with the same flags: no debug info, one build for both.
"$root/scripts/build.sh" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"

port=2001
if (exec 3<>/dev/tcp/127.0.0.1/2001) 2>/dev/null; then
  echo "demo: port 2001 is taken; using a free port"
  port=0
fi
"$root/scripts/devdb.sh" start "$run" --demo --port "$port"
trap '"$root/scripts/devdb.sh" stop "$run"' EXIT
trap 'exit 130' INT TERM
port=$(cat "$run/port")

# The operator's tracking page of the tracking screen, a place holder of the demo's own.
trackpid=
if (exec 3<>/dev/tcp/127.0.0.1/18081) 2>/dev/null; then
  echo "demo: port 18081 is taken; the tracking screen shows no web page"
else
  "$build/tests/support/demo_tracking_page" 18081 &
  trackpid=$!
  sed -i "s|^FallbackPageUrl=.*|FallbackPageUrl=http://127.0.0.1:18081|" "$run/parvex.ini"
fi
trap '[ -n "$trackpid" ] && kill "$trackpid" 2>/dev/null; "$root/scripts/devdb.sh" stop "$run"' EXIT

# The program's texts are Korean, and so are Qt's dialogs in a Korean locale (the file dialog's
# dates): the demo runs in one where the system has it (scripts/deps.sh makes it).
if locale -a 2>/dev/null | grep -qix 'ko_KR\.utf-\?8'; then
  export LANG=ko_KR.UTF-8 LC_ALL=ko_KR.UTF-8
else
  echo "demo: the locale ko_KR.UTF-8 is missing (scripts/deps.sh makes it); Qt's dialogs show English dates"
fi
export PARVEX_CONFIG="$run/parvex.ini"
# The address-check library's settings, every service on the demo's stand-ins (devdb.sh).
export ADRILO_CONFIG="$run/adrilo.ini"
# The home folder: the shipped pictures and help pages, and the program's own
# temp folder (the day's waybill search history), kept in the demo folder.
home="$run/home"
mkdir -p "$home"
cp -R "$root/home/." "$home/"
# Per-user settings of the demo's own, as the updater leaves them: the server
# host (the login refuses without it) and the home folder.
export XDG_CONFIG_HOME="$run/config"
registry="$XDG_CONFIG_HOME/NORLIK/Registry.conf"
if [ ! -f "$registry" ]; then
  mkdir -p "$(dirname "$registry")"
  printf '[SOFTWARE]\nNORLIK\\Parvex\\info\\curServer=127.0.0.1\nNORLIK\\Parvex\\info\\HomeDir=%s\n' \
    "$home" > "$registry"
else
  # Earlier demos named the source tree's home folder.
  sed -i "s|HomeDir=$root/home\$|HomeDir=$home|" "$registry"
fi
args=(START demo "http://127.0.0.1:$port/PARVEX/Server2" 1.01)
echo "demo: ParvexPrj ${args[*]}"
echo "demo: the login comes first; logins are listed in db/demo/README.md (password demo1234!)"
echo "demo: order files of the demo customers, for 배송정보생성: $run/orders"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  if command -v xvfb-run >/dev/null 2>&1; then
    echo "demo: no display here; running the program on a virtual screen (xvfb-run). Close it with Ctrl+C."
    xvfb-run -a -s "-screen 0 1600x1000x24" "$build/bin/ParvexPrj" "${args[@]}"
  else
    echo "demo: no display (DISPLAY is not set) and xvfb-run is not installed: the program needs a screen." >&2
    exit 1
  fi
else
  "$build/bin/ParvexPrj" "${args[@]}"
fi
