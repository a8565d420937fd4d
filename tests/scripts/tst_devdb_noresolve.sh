#!/usr/bin/env bash
# scripts/devdb.sh on a machine where neither its host name nor localhost
# resolves: in a mount and host-name namespace of its own, with a hosts file
# that names neither and no DNS, the private MariaDB and parvex-dbserver start,
# answer and stop, and (PARVEX_TLS_TEST: the TLS test's program) a client
# reaches its TLS server named localhost. Exit 77 (skipped) when the system
# gives no such namespace.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
command -v curl >/dev/null 2>&1 || { echo "FAIL: curl is missing (scripts/deps.sh installs it)" >&2; exit 1; }

inside() {
  local w=$1
  local f missing=0
  for f in hosts nsswitch.conf resolv.conf; do [ -e "/etc/$f" ] || [ -L "/etc/$f" ] || missing=1; done
  if [ "$missing" = 0 ]; then
    for f in hosts nsswitch.conf resolv.conf; do mount --bind "$w/$f" "/etc/$f"; done
  else
    # A file is missing (a minimal root without /etc/hosts): a bind mount needs a file to cover, so a
    # copy of /etc with the three files takes the place of the whole folder.
    mkdir "$w/etc"
    cp -a /etc/. "$w/etc/" 2>/dev/null || true
    for f in hosts nsswitch.conf resolv.conf; do rm -f "$w/etc/$f"; cp "$w/$f" "$w/etc/$f"; done
    mount --bind "$w/etc" /etc
  fi
  hostname parvex-unresolvable
  for name in localhost "$(uname -n)"; do
    if getent hosts "$name" >/dev/null; then
      echo "FAIL: $name still resolves" >&2
      return 1
    fi
  done
  local db=$w/db
  if ! "$root/scripts/devdb.sh" start "$db"; then
    echo "FAIL: devdb.sh did not start without name resolution" >&2
    return 1
  fi
  local port password user answer
  port=$(cat "$db/port")
  password=$(sed -n 's/^Password=//p' "$db/parvex.ini" | head -n 1)
  user=$(sed -n 's/^UserName=//p' "$db/parvex.ini" | head -n 1)
  # One instance through the server: it reaches MariaDB over the socket.
  answer=$(printf 'C' | curl -s -o /dev/null -w '%{http_code}' --max-time 10 -u "$user:$password" \
    -H 'X-Parvex-Protocol: 1' --data-binary @- "http://127.0.0.1:$port/PARVEX/Server1?db=tst_admin" || true)
  "$root/scripts/devdb.sh" stop "$db"
  if [ "$answer" != 200 ]; then
    echo "FAIL: the server answered '$answer'" >&2
    cat "$db/dbserver.log" >&2
    return 1
  fi
  echo "devdb.sh started, served and stopped with neither localhost nor $(uname -n) resolving"
  # A client that names its TLS server localhost reaches it all the same.
  if [ -n "${PARVEX_TLS_TEST:-}" ]; then
    if ! "$PARVEX_TLS_TEST" verifiedServerIsServedOverTls:name; then
      echo "FAIL: the TLS connection to localhost failed without name resolution" >&2
      return 1
    fi
  fi
}

if [ "${1:-}" = --inside ]; then
  inside "$2"
  exit
fi

work=$(mktemp -d /tmp/parvex-noresolve.XXXXXX)
trap 'rm -rf "$work"' EXIT
printf '# nothing resolves here\n' > "$work/hosts"
printf 'hosts: files\n' > "$work/nsswitch.conf"
: > "$work/resolv.conf"
if unshare --mount --uts --fork true 2>/dev/null; then
  ns=(unshare --mount --uts --fork)
elif unshare --user --map-root-user --mount --uts --fork true 2>/dev/null; then
  ns=(unshare --user --map-root-user --mount --uts --fork)
else
  echo "skipped: this system gives no mount and host-name namespace" >&2
  exit 77
fi
"${ns[@]}" "$0" --inside "$work"
