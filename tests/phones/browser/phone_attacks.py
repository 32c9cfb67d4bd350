#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a browser can try against the program's phone links, in turn:

  a made-up token     gets a short 403 page and no connection
  another origin      a page served elsewhere cannot open a link's live
                      connection, where the link's own origin can
  a reload            mid-turn, after a look: the page comes back to the game
                      as it stands, its faces with it
  a second browser    takes the seat over; the first is told, says so and
                      stays away; the second plays
  the phone killed    in its own turn: the game waits for that seat, and the
                      table plays it again
  an old link         after a new game the last game's links give 403, and
                      their open pages are closed

usage: phone_attacks.py PROGRAM   (under dbus-run-session)
"""

import functools
import http.server
import os
import random
import secrets
import shutil
import socket
import sys
import tempfile
import threading
import time

import harness as h
import phone_game as game
import secrecy
import a11y_doors as doors
from a11y_round import check, wait_until

# Served from another origin: opens the WebSocket named after the '#'.
FOREIGN_PAGE = """<!DOCTYPE html><html lang="en"><head><meta charset="utf-8">
<title>elsewhere</title></head><body><p id="log">waiting</p><script>
const log = [];
const ws = new WebSocket(decodeURIComponent(location.hash.slice(1)));
ws.onopen = () => log.push("open");
ws.onmessage = (e) => log.push("message " + e.data.slice(0, 40));
ws.onerror = () => log.push("error");
ws.onclose = (e) => { log.push("close " + e.code); document.title = "closed"; };
window.wsLog = log;
</script></body></html>
"""


def foreign_server():
    folder = tempfile.mkdtemp(prefix="vorlik-elsewhere-")
    with open(os.path.join(folder, "index.html"), "w") as f:
        f.write(FOREIGN_PAGE)
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass
    handler = functools.partial(Quiet, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()

    def stop():
        server.shutdown()
        shutil.rmtree(folder, ignore_errors=True)
    return server.server_address[1], stop


def refused_page(phone, url, what):
    """A link the server must not serve: 403 with a short page, no script
    and no connection."""
    mark = phone.mark()
    phone.open(url)
    got = wait_until(lambda: [e for e in phone.frames()[mark:] if e[0] == "http"],
                     f"an answer to {what}")
    check(got and got[-1][2] == 403, f"{what}: HTTP {got}")
    check(not phone.driver.find_elements(h.By.TAG_NAME, "button") and
          len(phone.driver.page_source) < 2000,
          f"{what}: more than a short page: {phone.driver.page_source[:300]!r}")
    time.sleep(1.5)  # a page that tried to connect would have by now
    check(not [e for e in phone.frames()[mark:] if e[0] in ("open", "in")],
          f"{what}: a connection was made")


def socket_log(phone, url, timeout=10):
    """Opens a WebSocket to url from the page the phone has open, as that
    page's own script could, and returns what happened to it."""
    phone.driver.execute_script("""
        window.probe = [];
        const ws = new WebSocket(arguments[0]);
        ws.onopen = () => probe.push("open");
        ws.onmessage = (e) => probe.push("message " + JSON.parse(e.data).type);
        ws.onclose = (e) => probe.push("close " + e.code);
        window.probeSocket = ws;""", url)
    return wait_until(lambda: (lambda p: p if p and (any(x.startswith("message") for x in p) or
                                                      any(x.startswith("close") for x in p))
                               else None)(phone.driver.execute_script("return window.probe")),
                      f"the WebSocket to {url}", timeout)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def attack(binary, display, phones):
    # A port of the user's choosing, so that the next game listens where the
    # last one did and its old links reach the new server.
    host = h.Host(binary, display, h.INI + f"PhonePort={free_port()}\n")
    stop_foreign = None
    try:
        host.game.new_game(["Human", "Human", "Computer", "None"],
                           names={1: "Ann", 2: "Bo", 3: "Cy"})
        wait_until(lambda: host.turn() == "Ann to act", "Ann to act")
        host.set_phones(True)
        links = host.links(["Ann", "Bo"])
        base = links["Ann"][:links["Ann"].index("/p/")]
        ann = h.Phone("Ann")
        phones.append(ann)

        # A made-up token, and one a letter off the real one.
        refused_page(ann, f"{base}/p/{secrets.token_urlsafe(32)}/", "a made-up token")
        real = h.token(links["Ann"])
        near = real[:-1] + ("A" if real[-1] != "A" else "B")
        refused_page(ann, f"{base}/p/{near}/", "a token one letter off")

        ann.open(links["Ann"])
        first = ann.wait_state(lambda s: s["current"] == 0, "Ann's turn")
        check(first["buttons"]["throw"], "Ann cannot throw")
        # The page's own origin may open a made-up token's live connection
        # only to be turned away: no hello, nothing of the game.
        made_up = socket_log(ann, h.ws_url(f"{base}/p/{secrets.token_urlsafe(32)}/"))
        check(not any(x.startswith("message") for x in made_up) and "open" not in made_up,
              f"a made-up token's live connection: {made_up}")

        # Another origin: the same address with another port serves a page
        # that opens the watch link's live connection. The link's own origin
        # can open it (the control), the other cannot.
        own = socket_log(ann, h.ws_url(links[None]))
        check("open" in own and "message hello" in own,
              f"the watch link from its own origin: {own}")
        ann.driver.execute_script("window.probeSocket.close()")
        port, stop_foreign = foreign_server()
        elsewhere = h.Phone("elsewhere")
        phones.append(elsewhere)
        elsewhere.open(f"http://127.0.0.1:{port}/index.html#" + h.ws_url(links[None]))
        seen = wait_until(lambda: (lambda log: log if any(x.startswith(("close", "message"))
                                                          for x in log) else None)(
            elsewhere.driver.execute_script("return window.wsLog")),
            "the foreign page's connection to end or be answered")
        check("open" not in seen and not any(x.startswith("message") for x in seen),
              f"a page on another origin opened the live connection: {seen}")
        check(not [e for e in elsewhere.frames() if e[0] == "in"],
              "a page on another origin was sent frames")

        # A reload after the look: the game as it stands, the faces with it.
        ann.press("throw")
        looked = ann.press("show")
        check(looked["dice"] is not None, "no faces after the look")
        before = {k: v for k, v in looked.items() if k not in ("seq", "news")}
        mark = ann.mark()
        ann.driver.refresh()
        again = ann.wait_state(lambda s: True, "the state after the reload")
        check(len([e for e in ann.frames()[mark:] if e[0] == "open"]) >= 1,
              "the reload opened no connection")
        after = {k: v for k, v in again.items() if k not in ("seq", "news")}
        check(after == before, f"after the reload: {after}\n  before: {before}")
        check(h.dice_text(ann, looked["dice"]) in ann.page_text(),
              "the reloaded page does not show the faces")

        # A second browser opens Ann's link: the first is told and stays away.
        ann2 = h.Phone("Ann's second phone")
        phones.append(ann2)
        mark = ann.mark()
        ann2.open(links["Ann"])
        took = ann2.wait_state(lambda s: s["current"] == 0, "the seat on the second phone")
        check(took["dice"] == looked["dice"], "the second phone does not see the look")
        wait_until(lambda: any(m.get("type") == "taken" for m in ann.received(mark)),
                   "the first phone told it was taken over")
        wait_until(lambda: ann.texts()["taken"] in ann.page_text(),
                   "the first phone saying so")
        check(not ann.buttons(), f"the first phone still offers {sorted(ann.buttons())}")
        time.sleep(3.5)  # past the page's first two reconnects
        opens = [e for e in ann.frames()[mark:] if e[0] == "open"]
        check(not opens, f"the first phone came back after being taken over: {opens}")
        answer = ann2.press("call", secrecy.value_of(looked["dice"])
                            if secrecy.value_of(looked["dice"]) in took["buttons"]["calls"]
                            else took["buttons"]["calls"][0])
        check(answer["type"] == "state" and answer["current"] != 0,
              f"the second phone's call: {answer}")

        # Bo joins; the game goes on to Ann's next turn through Bo and the
        # computer. Then Ann's phone goes, and the table plays her seat again.
        bo = h.Phone("Bo")
        phones.append(bo)
        bo.open(links["Bo"])
        seats = {0: ann2, 1: bo}
        rng = random.Random(1)
        while True:
            s = wait_until(lambda: game.at_rest(bo, seats), "a phone to act", timeout=30)
            check(s["last"]["winner"] is None, "the game ended before Ann's next turn")
            if s["current"] == 0:
                break
            bo.press(*game.choose(bo.state(), rng))
        # Her phone dies in her turn: the game waits for her, as for a person
        # at the table, and the table may play her seat.
        waiting = ann2.state()
        ann2.kill()
        gone = bo.wait_state(lambda s: not s["seats"][0]["joined"], "Ann's phone gone")
        time.sleep(2)
        still = bo.state()
        check(still["current"] == 0 and still["call"] == waiting["call"] and
              still["seats"] == gone["seats"], f"the game went on without Ann: {still}")
        throw, liar = host.game.button("Throw Dice"), host.game.button("Liar !")
        mark = bo.mark()
        if doors.enabled(throw):
            doors.press(throw)
            done = lambda m: m["news"] == "Ann threw the dice."  # noqa: E731
        else:
            check(doors.enabled(liar), "no table button for Ann after her phone went")
            doors.press(liar)
            done = lambda m: (m["last"]["challenge"] or {}).get("challenger") == 0  # noqa: E731
        wait_until(lambda: [m for m in bo.received(mark) if m["type"] == "state" and done(m)],
                   "the table's press for Ann to act after her phone went")

        # A new game: the last game's links are refused, their pages closed.
        mark = bo.mark()
        doors.press(host.item("New"))
        box = wait_until(host.game.box, "the question about the running game")
        doors.press(host.game.box_button(box[0], "Yes"))
        dialog = wait_until(lambda: host.program.window("New Game Setup", "dialog"),
                            "the setup dialog")
        doors.press(next(a for a in h.walk(dialog) if a.getRoleName() == "push button" and
                         a.name == "OK"))
        wait_until(lambda: not host.program.window("New Game Setup", "dialog"),
                   "the setup dialog to close")
        wait_until(lambda: [e for e in bo.frames()[mark:] if e[0] == "close"],
                   "Bo's page closed with the old game")
        fresh = host.links(["Ann", "Bo"])
        check(h.token(fresh["Ann"]) != real and h.token(fresh["Bo"]) != h.token(links["Bo"]),
              "the new game kept the old tokens")
        refused_page(elsewhere, links["Bo"], "the last game's link")
        old = socket_log(bo, h.ws_url(links["Bo"]))
        check("open" not in old and not any(x.startswith("message") for x in old),
              f"the last game's live connection: {old}")
        print("made-up tokens, another origin, a reload, a takeover, a phone gone and an old "
              "link: each held")
    finally:
        if stop_foreign:
            stop_foreign()
        host.stop()


if __name__ == "__main__":
    sys.exit(h.run(attack))
