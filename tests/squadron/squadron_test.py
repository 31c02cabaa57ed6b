# SPDX-License-Identifier: MIT
"""The squadron's server side against a real PostgreSQL 15: vantrel-squadron sets it up and
reads it, records go up through upload(), the server's rules stop every trainee who reaches for
another's rows, and every failure to connect gets the player's words, within the time allowed.
    squadron_test.py VANTREL_SQUADRON SEND_RECORDS"""
import os, socket, subprocess, sys, threading, time
from pg_server import OWNER, OWNER_PASSWORD, Server

squadron_tool, sender = sys.argv[1:3]
failures = []
PASSWORDS = {"o'brien": "it's \"mine\"", "back\\slash": "a\\b c", "Zoë": "ünïcode pass", "chief": "chief's"}


def check(got, want, what):
    ok = got == want
    print(("ok: " if ok else "FAIL: ") + what + ("" if ok else f"\n  got  {got!r}\n  want {want!r}"))
    if not ok:
        failures.append(what)


def tool(*args, user=OWNER, stdin=""):
    password = OWNER_PASSWORD if user == OWNER else PASSWORDS[user]
    p = subprocess.run([squadron_tool, args[0], s.conninfo(user), *args[1:]], input=stdin, text=True,
                       capture_output=True, timeout=60, env=dict(os.environ, PGPASSWORD=password))
    return p.returncode, (p.stdout if p.returncode == 0 else p.stderr).strip()


def send(conninfo, password, logbook="none", count=0, step=100, exercise="", timeout=5000):
    p = subprocess.run([sender, conninfo, str(timeout), logbook, str(count), str(step), exercise],
                       capture_output=True, text=True, timeout=60, env=dict(os.environ, PGPASSWORD=password))
    return p.stdout.splitlines()


NO_SQUADRON = "The server has no squadron set up: run vantrel-squadron init."
with Server() as s:
    check(send(s.conninfo(OWNER), OWNER_PASSWORD)[0], "check refused " + NO_SQUADRON, "no squadron before init")
    check(tool("init"), (0, "The squadron is set up (version 2)."), "init sets up")
    check(tool("init"), (0, "The squadron is already up to date (version 2)."), "init again changes nothing")
    for name in PASSWORDS:
        kind = "instructor" if name == "chief" else "trainee"
        check(tool("add-" + kind, name, stdin=PASSWORDS[name] + "\n"),
              (0, f"{kind.capitalize()} {name} added."), f"add-{kind} {name}")
    check(tool("add-trainee", "Zoë", stdin=PASSWORDS["Zoë"] + "\n"), (0, "Trainee Zoë has a new password."),
          "a second add-trainee gives a new password")
    # Two Reveals per search: the best is that of a search's first Reveal, not the lowest of all.
    for name, count, step in (("o'brien", 4, 100), ("o'brien", 4, 100), ("back\\slash", 2, 50)):
        check(send(s.conninfo(name), PASSWORDS[name], "lb-" + name, count, step, "Ridge"),
              [f"check done Connected to the squadron as {name}.", f"upload done The server holds these {count} records."],
              f"{name} sends {count} records")
    check(s.psql(OWNER, OWNER_PASSWORD, "SELECT count(*), string_agg(DISTINCT encode(points, 'hex'), ',') FROM tracks"),
          (0, "6|6400c8002d000400fdff07005a000000ff7f00803b010100"), "one copy of each record, its track's bytes kept")
    # An instructor trying an exercise is in neither the class list nor its ranking.
    send(s.conninfo("chief"), PASSWORDS["chief"], "lb-chief", 1, 1, "Ridge")
    check(tool("list", user="chief"), (0, "Zoë reveals=0 searches=0 best=-\nback\\slash reveals=2 searches=1 best=100\n"
                                       "o'brien reveals=4 searches=2 best=200"), "list")
    check(tool("list", user="o'brien"), (1, "vantrel-squadron: o'brien is not an instructor of this squadron."),
          "a trainee may not list")
    check(tool("add-exercise", "Ridge", "10", "-20", "30", "40", "50", "60", user="chief"),
          (0, "Exercise Ridge added."), "add-exercise")
    check(tool("add-exercise", "Ridge", "1", "2", "3", "4", "5", "6", user="chief"),
          (1, "vantrel-squadron: The squadron already has an exercise Ridge."), "an exercise name is taken once")
    check(tool("report", "Ridge", user="chief"),
          (0, '1 back\\slash score=100 rating="* Rating 0 *" miss=1.3 flown=20.5\n'
              '2 o\'brien score=400 rating="* Rating 0 *" miss=1.3 flown=20.5'), "report")

    DENIED = "permission denied"
    RLS = "violates row-level security"
    FOREIGN = "violates foreign key"
    # A record of back\slash's with no track yet, its id known to o'brien.
    s.psql(OWNER, OWNER_PASSWORD, "INSERT INTO records SELECT (jsonb_populate_record(NULL::records, to_jsonb(r) || "
           "jsonb_build_object('record_id', 'bare'))).* FROM records r WHERE trainee = 'back\\slash' LIMIT 1")
    forge = ("INSERT INTO records SELECT (jsonb_populate_record(NULL::records, to_jsonb(r) || "
             "jsonb_build_object('record_id', 'forged', 'trainee', {}))).* FROM records r LIMIT 1")
    for user, sql, want in (
            ("o'brien", "SELECT count(*), count(DISTINCT trainee) FROM squadron_reveals", "4|1"),
            ("o'brien", "SELECT count(*) FROM tracks", "4"),
            ("o'brien", "SELECT count(*) FROM trainee_summary", "1"),
            ("o'brien", "UPDATE records SET score = 0", DENIED),
            ("o'brien", "DELETE FROM records", DENIED),
            ("o'brien", "DELETE FROM tracks WHERE trainee = 'back\\slash'", DENIED),
            ("o'brien", "UPDATE trainee_summary SET best_text = '1'", DENIED),
            ("o'brien", forge.format("'back\\slash'"), RLS),
            ("o'brien", "INSERT INTO tracks VALUES ('forged', 'back\\slash', '\\x00')", RLS),
            ("o'brien", "INSERT INTO tracks VALUES ('bare', current_user, '\\x00')", FOREIGN),
            ("o'brien", "INSERT INTO exercises VALUES ('Mine', 1, 2, 3, 4, 5, 6)", DENIED),
            ("o'brien", forge.format("current_user"), ""),
            ("chief", "SELECT count(*), count(DISTINCT trainee) FROM squadron_reveals", "9|3"),
            ("chief", "DELETE FROM records", DENIED)):
        rc, out = s.psql(user, PASSWORDS[user], sql)
        check(want in out and (rc == 0) == (want not in (DENIED, RLS, FOREIGN)), True, f"{user}: {sql} -> {want or 'allowed'}")

    p = subprocess.run([squadron_tool, "postgresql://owner:hunter2@localhost/squadron", "init"], capture_output=True,
                       text=True, timeout=30)
    check((p.returncode, "hunter2" in p.stderr), (2, False), "arguments in the wrong order: no password repeated")

    WRONG = "check refused The server refused the trainee name or the password."
    s.psql(OWNER, OWNER_PASSWORD, "CREATE ROLE stranger LOGIN PASSWORD 'x'")
    blackhole = socket.socket()
    blackhole.bind(("127.0.0.1", 0))
    blackhole.listen()
    held = []
    threading.Thread(target=lambda: held.append(blackhole.accept()), daemon=True).start()
    tls = dict(sslmode="verify-full", sslrootcert=s.ca)
    for conninfo, password, want in (
            (s.conninfo("o'brien"), "wrong", WRONG),
            (s.conninfo("nobody-here"), "x", WRONG),
            (s.conninfo("stranger"), "x", "check refused stranger is not a trainee or instructor of this squadron."),
            (s.conninfo("o'brien").replace("squadron", "nosuch"), PASSWORDS["o'brien"],
             "check refused The server has no database nosuch."),
            (s.conninfo("o'brien", tcp=True, **tls), PASSWORDS["o'brien"], "check done Connected to the squadron as o'brien."),
            (s.conninfo("o'brien", tcp=True, **tls).replace("localhost", "127.0.0.1"), PASSWORDS["o'brien"],
             "check refused The server's certificate is not trusted: server certificate for \"localhost\" (and 1 other name) does not "
             "match host name \"127.0.0.1\"."),
            (f"host=127.0.0.1 port={blackhole.getsockname()[1]} user=x", "x",
             "check unreachable The server did not answer in time."),
            (f"host=127.0.0.1 port={s.port + 1 if s.port < 65535 else 1} user=x", "x",
             "check unreachable No squadron server answers at 127.0.0.1.")):
        start = time.monotonic()
        check(send(conninfo, password, timeout=1500)[0], want, f"connecting: {want}")
        check(time.monotonic() - start < 5, True, "  ... within the time allowed")
    with open(os.path.join(s.dir, "log"), errors="replace") as log:
        text = log.read()
    check([p for p in PASSWORDS.values() if p in text], [], "no clear password in the server's statement log")

print(f"{len(failures)} failed")
sys.exit(1 if failures else 0)
