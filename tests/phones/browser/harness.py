# SPDX-License-Identifier: MIT
"""The real program with its phone links, and Chromium as the phones.

The program runs in its own Xvfb server on a private session bus (start the
scripts under dbus-run-session), set up over the accessibility bus as the
accessibility suites do; its links are read from its window of links over
the same bus. Each phone is a headless Chromium of its own (its own profile,
so its own cookies and storage) with a phone's viewport, driven through
chromedriver; every WebSocket frame it receives or sends is recorded from
Chromium's own network log, beneath the page's script.
"""

import json
import os
import re
import shutil
import signal
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "a11y"))
import a11y_doors as doors  # noqa: E402
import a11y_round as r  # noqa: E402
from a11y_round import Failure, check, wait_until, walk  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.common.exceptions import (StaleElementReferenceException,  # noqa: E402
                                        WebDriverException)
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402

# How fast the program answers its screen reader is the accessibility suites'
# concern; here a slow read on a loaded machine is only slow.
doors.SLOWEST_READ = 10.0

LINK = re.compile(r"http://127\.0\.0\.1:(\d+)/p/([A-Za-z0-9_-]{43})/")
FACE_UP = re.compile(r"^Die ([12]): ([1-6])$")
PHONE = {"width": 390, "height": 844, "pixelRatio": 3.0, "touch": True}
AGENT = "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Mobile"
# The settings every test starts from: no computer pause, the phone server on
# loopback only.
INI = "[Game]\nDelay=0\nPhoneHost=127.0.0.1\n"


def chromium():
    return os.environ.get("VORLIK_CHROMIUM") or shutil.which("chromium") or "/usr/bin/chromium"


def chromedriver():
    return (os.environ.get("VORLIK_CHROMEDRIVER") or shutil.which("chromedriver")
            or "/usr/bin/chromedriver")


class Phone:
    """One phone: a browser of its own with a phone's screen and language.
    frames() is everything its pages received and sent over WebSockets, in
    order, from the first page it opened."""

    def __init__(self, name, lang="en"):
        self.name = name
        self.lang = lang
        self.profile = tempfile.mkdtemp(prefix="vorlik-phone-")
        options = webdriver.ChromeOptions()
        options.binary_location = chromium()
        for arg in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                    "--disable-background-networking", "--disable-component-update",
                    "--disable-sync", "--user-data-dir=" + self.profile, "--lang=" + lang):
            options.add_argument(arg)
        # Chromium refuses to start as root with its sandbox; users never are.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.add_experimental_option("mobileEmulation",
                                        {"deviceMetrics": PHONE, "userAgent": AGENT})
        options.add_experimental_option("prefs", {"intl.accept_languages": lang})
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(chromedriver()), options=options)
        self.driver.set_page_load_timeout(20)
        self.log = []       # (direction "in"/"out"/"open"/"close", socket url, payload)
        self.sockets = {}   # request id -> url

    def open(self, url):
        self.driver.get(url)

    def pump(self):
        """Moves Chromium's network events into self.log."""
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            method, params = message.get("method"), message.get("params", {})
            if method == "Network.webSocketCreated":
                self.sockets[params["requestId"]] = params["url"]
                self.log.append(("open", params["url"], None))
            elif method in ("Network.webSocketFrameReceived", "Network.webSocketFrameSent"):
                frame = params["response"]
                if frame.get("opcode") != 1:
                    continue  # pings, pongs and closes carry no game
                direction = "in" if method.endswith("Received") else "out"
                self.log.append((direction, self.sockets.get(params["requestId"]),
                                 frame["payloadData"]))
            elif method == "Network.webSocketClosed":
                self.log.append(("close", self.sockets.get(params["requestId"]), None))
            elif (method == "Network.responseReceived" and params.get("type") == "Document"
                  and params["response"]["url"].startswith(("http://", "https://"))):
                # Only the network's answers: Chromium's own pages (a new tab's
                # chrome-untrusted:// parts, say) load beside them.
                self.log.append(("http", params["response"]["url"],
                                 params["response"]["status"]))
            elif method == "Network.webSocketHandshakeResponseReceived":
                status = params["response"].get("status")
                self.log.append(("handshake", self.sockets.get(params["requestId"]), status))

    def frames(self):
        self.pump()
        return self.log

    def received(self, since=0):
        """The messages received from index since on, parsed."""
        out = []
        for direction, _, payload in self.frames()[since:]:
            if direction == "in":
                out.append(json.loads(payload))
        return out

    def last(self, kind):
        for direction, _, payload in reversed(self.frames()):
            if direction == "in":
                message = json.loads(payload)
                if message.get("type") == kind:
                    return message
        return None

    def state(self):
        return self.last("state")

    def texts(self):
        hello = self.last("hello")
        check(hello, f"{self.name} got no hello")
        return hello["texts"]

    def wait_state(self, condition, what, timeout=r.PATIENCE):
        def ready():
            s = self.state()
            return s if s and condition(s) else None
        return wait_until(ready, f"{self.name}: {what}", timeout)

    def mark(self):
        return len(self.frames())

    def buttons(self):
        """The page's real buttons that can be pressed now, by their text."""
        found = {}
        try:
            for b in self.driver.find_elements(By.CSS_SELECTOR, "button"):
                if b.is_displayed() and b.is_enabled():
                    found.setdefault(b.text.strip(), b)
        except StaleElementReferenceException:
            return {}
        return found

    def caption(self, button, value=None):
        texts = self.texts()
        if button == "call":
            return texts["top"] if value == "21" else value
        return texts[button]

    def press(self, button, value=None):
        """Presses the page's button the way a thumb does, and waits for the
        state that answers it (or a refusal)."""
        caption = self.caption(button, value)
        mark = self.mark()

        def pressed():
            # A state that comes meanwhile may draw the calls anew.
            target = self.buttons().get(caption)
            if target is None:
                return False
            try:
                target.click()
            except StaleElementReferenceException:
                return False
            return True
        wait_until(pressed, f"{self.name}: the button {caption!r} on the page")

        def answered():
            for message in self.received(mark):
                if message.get("type") in ("state", "refused", "error"):
                    return message
            return None
        return wait_until(answered, f"{self.name}: an answer to {caption!r}")

    def kill(self):
        """Kills this phone's browser outright, as a phone that dies does:
        every process started with its own profile, by id."""
        mine = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as f:
                    if ("--user-data-dir=" + self.profile).encode() in f.read():
                        mine.append(int(pid))
            except OSError:
                pass
        check(mine, f"{self.name}: no browser process to kill")
        for pid in mine:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass

    def page_text(self):
        return self.driver.find_element(By.TAG_NAME, "body").text

    def quit(self):
        try:
            self.driver.quit()
        except WebDriverException:
            pass
        shutil.rmtree(self.profile, ignore_errors=True)


class Host:
    """The program with a game set up over the accessibility bus and Play on
    Phones turned on from its menu."""

    def __init__(self, binary, display, ini=INI):
        self.game = doors.Game(binary, display, ini)
        self.program = self.game.program

    def stop(self):
        self.game.stop()

    def item(self, name):
        items = self.game.items
        if name not in items:
            # Menu items are read once at start-up; a new one is looked for again.
            for acc in walk(self.game.frame):
                if acc.getRoleName() in ("menu item", "check menu item", "check box") and acc.name:
                    items.setdefault(acc.name, acc)
        check(name in items, f"no menu item {name!r}: {sorted(items)}")
        return items[name]

    def set_phones(self, on):
        item = self.item("Play on Phones")
        if doors.state(item, r.pyatspi.STATE_CHECKED) != on:
            doors.press(item)
            wait_until(lambda: doors.state(item, r.pyatspi.STATE_CHECKED) == on,
                       f"Play on Phones {'on' if on else 'off'}")

    def links_window(self):
        app = self.program.app
        app.clear_cache()
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is None or w.getRoleName() not in ("frame", "dialog", "window"):
                continue
            if w.name == "TALVO! Vorlik" or not r.showing(w):
                continue
            if any(LINK.search(text_of(a)) for a in walk(w)):
                return w
        return None

    def links(self, seats):
        """The link of each named seat and the watch link, as the window of
        links reads to a screen reader: {name: url, None: watch url}."""
        window = wait_until(self.links_window, "the window of links")
        return wait_until(lambda: read_links(window, seats), f"the links of {seats}")

    def turn(self):
        return self.game.turn()

    def read(self):
        return self.game.read()


def text_of(acc):
    """An accessible's name, description and text, as a screen reader reads it."""
    parts = [acc.name or "", acc.description or ""]
    try:
        text = acc.queryText()
        parts.append(text.getText(0, text.characterCount))
    except NotImplementedError:
        pass
    except Exception:
        pass
    return " ".join(parts)


def read_links(window, seats):
    """Each seat's link from the window of links: the link that follows the
    seat's name in reading order; the one after the words for the room, or
    the one no seat claims, is the watch link."""
    found = {}
    name_seen = None
    for acc in walk(window):
        text = text_of(acc)
        for seat in seats:
            if re.search(r"(^|\W)" + re.escape(seat) + r"(\W|$)", text):
                name_seen = seat
        match = LINK.search(text)
        if not match:
            continue
        url = match.group(0)
        if url in found.values():
            continue
        owner = name_seen if name_seen in seats and name_seen not in found else None
        if owner is None and None in found:
            continue
        found[owner] = url
        name_seen = None
    if all(seat in found for seat in seats) and None in found:
        return found
    return None


def dice_text(phone, dice):
    """How that phone's page words a look at these faces."""
    return phone.texts()["yourDice"].replace("%1", str(dice[0])).replace("%2", str(dice[1]))


def token(url):
    return LINK.search(url).group(2)


def ws_url(url):
    return "ws://" + url[len("http://"):] + "ws"


def faces_named(since):
    """The faces the table's accessible read-out named since that index of
    the accessibility events: [(die, face)]."""
    out = []
    for kind, _, _, name in r.events[since:]:
        if kind == "object:property-change:accessible-name":
            match = FACE_UP.match(name or "")
            if match:
                out.append((int(match.group(1)), int(match.group(2))))
    return out


def run(main):
    """Runs main(binary, display) on a desktop of its own; exit status 0 or 1."""
    if len(sys.argv) < 2:
        print(sys.modules["__main__"].__doc__, file=sys.stderr)
        return 2
    stop_desktop = None
    phones = []
    try:
        display, stop_desktop = r.open_desktop()
        main(sys.argv[1], display, phones)
    except Failure as e:
        print("FAILED: " + str(e), file=sys.stderr)
        for phone in phones:
            print(f"--- {phone.name} received:", file=sys.stderr)
            try:
                for entry in phone.frames()[-12:]:
                    print(f"  {entry[0]} {entry[2]}", file=sys.stderr)
            except Exception:
                pass
        return 1
    finally:
        for phone in phones:
            phone.quit()
        if stop_desktop:
            stop_desktop()
    print("PASSED")
    return 0
