#!/usr/bin/env bash
# Starts or stops a private MariaDB (own data folder and socket, no system
# service) and a parvex-dbserver in front of it, both on loopback only.
#
#   devdb.sh start DIR [--demo] [--port N] [--idle S] [--services-port N]
#   devdb.sh stop DIR
#
# start writes DIR/parvex.ini (the client configuration for this server) and
# DIR/env.ini (what the test harness needs). --demo loads schema and demo data
# into the databases parvex and NORLIK_PDADB and then fills parvex with the
# generated waybills of the last 40 days (parvex-datagen, docs/data.md);
# without it (the tests) each test creates its own databases, named tst_*.
# --demo also starts the demo's address and courier services
# (demo_address_service, on --services-port: 18082 when free, 0 a free port),
# points DIR/parvex.ini and DIR/adrilo.ini (the address-check library's
# settings) at them and writes the demo's order files into DIR/orders.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmd=${1:-}; dir=${2:-}
[ -n "$cmd" ] && [ -n "$dir" ] || { echo "usage: $0 start|stop DIR [--demo] [--port N] [--idle S]" >&2; exit 2; }
shift 2
demo=0; port=0; idle=600; servicesport=18082
while [ $# -gt 0 ]; do
  case "$1" in
    --demo) demo=1 ;;
    --port) port=$2; shift ;;
    --services-port) servicesport=$2; shift ;;
    --idle) idle=$2; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

stop_pid() {
  local f=$1
  [ -f "$f" ] || return 0
  local pid; pid=$(cat "$f")
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -f "$f"
}

if [ "$cmd" = stop ]; then
  stop_pid "$dir/services.pid"
  stop_pid "$dir/dbserver.pid"
  stop_pid "$dir/mariadb.pid"
  [ -f "$dir/sockdir" ] && rm -rf "$(cat "$dir/sockdir")" "$dir/sockdir"
  exit 0
fi
[ "$cmd" = start ] || { echo "unknown command $cmd" >&2; exit 2; }

"$0" stop "$dir" >/dev/null 2>&1 || true
# A start that fails on the way stops what it had started.
started=0
trap '[ "$started" = 1 ] || "$0" stop "$dir" >/dev/null 2>&1 || true' EXIT

dbserver=${PARVEX_DBSERVER:-${PARVEX_BUILD_DIR:-$root/build}/dbserver/parvex-dbserver}
[ -x "$dbserver" ] || { echo "devdb: $dbserver not built" >&2; exit 1; }
datagen=${PARVEX_DATAGEN:-${PARVEX_BUILD_DIR:-$root/build}/bin/parvex-datagen}
[ "$demo" = 0 ] || [ -x "$datagen" ] || { echo "devdb: $datagen not built" >&2; exit 1; }
services=${PARVEX_BUILD_DIR:-$root/build}/tests/support/demo_address_service
adriloini=${PARVEX_BUILD_DIR:-$root/build}/bin/adrilo.ini
[ "$demo" = 0 ] || [ -x "$services" ] || { echo "devdb: $services not built" >&2; exit 1; }
for t in mariadb-install-db mariadbd mariadb; do
  command -v $t >/dev/null 2>&1 || [ -x /usr/sbin/$t ] || { echo "devdb: $t missing (scripts/deps.sh)" >&2; exit 1; }
done
mariadbd=$(command -v mariadbd || echo /usr/sbin/mariadbd)

# Unix sockets have a short path limit; keep the socket in a short folder. The server's
# temporary files go there too, private to this instance (a shared /tmp lost them under load).
sockdir=$(mktemp -d /tmp/parvexdb.XXXXXX)
echo "$sockdir" > "$dir/sockdir"
sock=$sockdir/mysql.sock
data=$dir/data
userflag=()
[ "$(id -u)" -eq 0 ] && userflag=(--user=root)

rm -rf "$data"
# The instance is reached through its socket only and needs no name resolution:
# --force skips the installer's look-up of this machine's name (which fails where
# neither it nor localhost resolves), and the server resolves no client names.
TMPDIR="$sockdir" mariadb-install-db --no-defaults --datadir="$data" "${userflag[@]}" \
  --auth-root-authentication-method=normal --skip-test-db --lower-case-table-names=1 \
  --force --skip-name-resolve > "$dir/install.log" 2>&1 || { cat "$dir/install.log" >&2; exit 1; }

# The SQL mode leaves out ONLY_FULL_GROUP_BY: lists grouped by waybill select
# columns that are not grouped (the C/S progress inquiry), as on the installation.
"$mariadbd" --no-defaults --datadir="$data" --socket="$sock" --tmpdir="$sockdir" --skip-networking \
  --skip-name-resolve "${userflag[@]}" --skip-log-bin --lower-case-table-names=1 \
  --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci \
  --sql-mode=STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION \
  --max-connections=2000 --innodb-buffer-pool-size=256M \
  --innodb-flush-log-at-trx-commit=0 --innodb-doublewrite=0 \
  --pid-file="$dir/mariadb.pid" --log-error="$dir/mariadb.err" > /dev/null 2>&1 &
# The server writes the same file once it runs; this one lets a stop end a server that never got so far.
echo $! > "$dir/mariadb.pid"
for _ in $(seq 1 300); do
  [ -S "$sock" ] && mariadb --no-defaults --socket="$sock" -uroot -e 'select 1' >/dev/null 2>&1 && break
  sleep 0.1
done
mariadb --no-defaults --socket="$sock" -uroot -e 'select 1' >/dev/null 2>&1 || { echo "devdb: MariaDB did not start" >&2; cat "$dir/mariadb.err" >&2; exit 1; }

# The SQL files are UTF-8 whatever the locale says: the client is told so.
mysql() { mariadb --no-defaults --default-character-set=utf8mb4 --socket="$sock" -uroot "$@"; }
# The server connects as a user of its own with rights on the application's
# databases only (no FILE, PROCESS or access to mysql.*): the demo databases,
# or for the tests every database named tst_*. Its password is made anew here.
dbuser=parvex_dbserver
dbpassword=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
mysql -e "CREATE USER '$dbuser'@'localhost' IDENTIFIED BY '$dbpassword';"
if [ "$demo" = 1 ]; then
  mysql -e "CREATE DATABASE parvex CHARACTER SET utf8mb4; CREATE DATABASE NORLIK_PDADB CHARACTER SET utf8mb4;"
  for f in "$root"/db/schema/main/*.sql; do [ -f "$f" ] && mysql parvex < "$f"; done
  for f in "$root"/db/schema/pdadb/*.sql; do [ -f "$f" ] && mysql NORLIK_PDADB < "$f"; done
  for f in "$root"/db/demo/*.sql; do [ -f "$f" ] && mysql parvex < "$f"; done
  mysql -e "GRANT ALL PRIVILEGES ON parvex.* TO '$dbuser'@'localhost';
            GRANT ALL PRIVILEGES ON \`norlik\\_pdadb\`.* TO '$dbuser'@'localhost';"
  testprefix=""
else
  # The test harness connects here first to create each test's own databases.
  mysql -e "CREATE DATABASE tst_admin CHARACTER SET utf8mb4;
            GRANT ALL PRIVILEGES ON \`tst\\_%\`.* TO '$dbuser'@'localhost';"
  testprefix="tst_"
fi

lockwait=50
[ "$demo" = 1 ] || lockwait=20
rm -f "$dir/port"
# Below MariaDB's max_connections (2000 above), so that an administrator can still log in.
maxinstances=512
# Every client of this machine's server comes from 127.0.0.1: the address's share is the whole.
maxperpeer=$maxinstances
(umask 077; sed -e "s|@SOCKET@|$sock|" -e "s|@PORT@|$port|" -e "s|@PORTFILE@|$dir/port|" -e "s|@IDLE@|$idle|" \
    -e "s|@LOCKWAIT@|$lockwait|" -e "s|@TESTPREFIX@|$testprefix|" -e "s|@MAXINSTANCES@|$maxinstances|" \
    -e "s|@MAXPERPEER@|$maxperpeer|" \
    -e "s|@DBUSER@|$dbuser|" -e "s|@DBPASSWORD@|$dbpassword|" \
    "$root/config/dbserver.ini.in" > "$dir/dbserver.ini")
"$dbserver" --config "$dir/dbserver.ini" > "$dir/dbserver.log" 2>&1 &
echo $! > "$dir/dbserver.pid"
for _ in $(seq 1 100); do [ -s "$dir/port" ] && break; sleep 0.05; done
[ -s "$dir/port" ] || { echo "devdb: parvex-dbserver did not start" >&2; cat "$dir/dbserver.log" >&2; exit 1; }
port=$(cat "$dir/port")

sed -e "s|^DataServiceUri=.*|DataServiceUri=http://127.0.0.1:$port/PARVEX/Server1|" \
    -e "s|^LockServiceUri=.*|LockServiceUri=http://127.0.0.1:$port/PARVEX/LockServer|" \
    "$root/config/parvex.ini" > "$dir/parvex.ini"
cat > "$dir/env.ini" <<ENV
[env]
port=$port
socket=$sock
client_config=$dir/parvex.ini
dbserver=$dbserver
dbserver_config=$dir/dbserver.ini
source_dir=$root
ENV
if [ "$demo" = 1 ]; then
  # The address and courier services the generation and waybill screens call, in place of the
  # installation's: every service address of both settings files names them.
  if [ "$servicesport" != 0 ] && (exec 3<>"/dev/tcp/127.0.0.1/$servicesport") 2>/dev/null; then
    echo "devdb: port $servicesport is taken; the demo's address and courier services take a free port"
    servicesport=0
  fi
  rm -f "$dir/services.port"
  "$services" "$servicesport" "$dir/services.port" > "$dir/services.log" 2>&1 &
  echo $! > "$dir/services.pid"
  for _ in $(seq 1 100); do [ -s "$dir/services.port" ] && break; sleep 0.05; done
  [ -s "$dir/services.port" ] || { echo "devdb: demo_address_service did not start" >&2; cat "$dir/services.log" >&2; exit 1; }
  services_url="http://127.0.0.1:$(cat "$dir/services.port")"
  awk -v url="$services_url" '
    /^\[/ { section = $0 }
    (section == "[Relay]" || section == "[CreditCode]") && /^ServiceUrl=/ { print "ServiceUrl=" url; next }
    { print }' "$dir/parvex.ini" > "$dir/parvex.ini.new" && mv "$dir/parvex.ini.new" "$dir/parvex.ini"
  sed -E "s#^([A-Za-z]*Url)=https?://[^/]*/#\1=$services_url/#" "$adriloini" > "$dir/adrilo.ini"
  # The zip-code search asks the address kept in the fixed addresses.
  mysql parvex -e "UPDATE S103 SET FIXIP2 = REPLACE(FIXIP2, 'http://127.0.0.1:18082', '$services_url');"
  mkdir -p "$dir/orders"
  "$services" --write-orders "$dir/orders" > "$dir/orders.log" 2>&1 \
    || { cat "$dir/orders.log" >&2; echo "devdb: the demo's order files were not written" >&2; exit 1; }
  # Waybills, scans and C/S records up to the server's date, through the server.
  "$datagen" --config "$dir/parvex.ini" --scale demo > "$dir/datagen.log" 2>&1 \
    || { cat "$dir/datagen.log" >&2; echo "devdb: parvex-datagen failed" >&2; exit 1; }
  tail -n 1 "$dir/datagen.log"
fi
started=1
echo "devdb: MariaDB on $sock, parvex-dbserver on 127.0.0.1:$port"
[ "$demo" = 0 ] || echo "devdb: the demo's address and courier services on $services_url, order files in $dir/orders"
