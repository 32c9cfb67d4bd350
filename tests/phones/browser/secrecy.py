# SPDX-License-Identifier: MIT
"""What a page may be sent, checked over every frame it received.

The one rule: a seat's page sees its own faces only from its Show press
until its call, in its own turn; the watch page and every other seat never
do. The room's faces ("shown") are only the dice a challenge shows, and every
message has the protocol's shape and nothing beside it, so there is no other
place a hidden die could travel.
"""

import json

from a11y_round import Failure

STATE_KEYS = {"v", "type", "seq", "running", "modal", "current", "seats", "call", "previous",
              "dice", "shown", "buttons", "last", "news"}
SEAT_KEYS = {"name", "kind", "points", "live", "joined"}
KEYS = {
    "hello": {"v", "type", "seat", "lang", "texts"},
    "state": STATE_KEYS,
    "refused": {"v", "type", "reason"},
    "error": {"v", "type", "reason"},
    "taken": {"v", "type"},
}
CALL_VALUES = ["31", "32", "41", "42", "43", "51", "52", "53", "54", "61", "62", "63", "64", "65",
               "11", "22", "33", "44", "55", "66", "21"]


def value_of(dice):
    """The call value a throw is worth."""
    high, low = max(dice), min(dice)
    if (high, low) == (2, 1):
        return "21"
    return f"{high}{low}"


def is_dice(x):
    return (isinstance(x, list) and len(x) == 2 and
            all(isinstance(d, int) and not isinstance(d, bool) and 1 <= d <= 6 for d in x))


def check_shape(message, raw, where):
    """The protocol's shape, and nothing beside it."""
    if len(raw.encode()) > 4096:
        raise Failure(f"{where}: a message of {len(raw.encode())} bytes")
    if not isinstance(message, dict) or message.get("v") != 1 or message.get("type") not in KEYS:
        raise Failure(f"{where}: not a message of the protocol: {raw[:200]}")
    kind = message["type"]
    if set(message) != KEYS[kind]:
        raise Failure(f"{where}: {kind} with keys {sorted(message)}")
    if kind != "state":
        return
    seats = message["seats"]
    if not (isinstance(seats, list) and len(seats) == 4 and
            all(isinstance(s, dict) and set(s) == SEAT_KEYS for s in seats)):
        raise Failure(f"{where}: seats {seats}")
    for key in ("dice", "shown"):
        if message[key] is not None and not is_dice(message[key]):
            raise Failure(f"{where}: {key} {message[key]}")
    for key in ("call", "previous"):
        call = message[key]
        if call is not None and (set(call) != {"rank", "value"} or
                                 CALL_VALUES.index(call["value"]) + 1 != call["rank"]):
            raise Failure(f"{where}: {key} {call}")
    buttons = message["buttons"]
    if set(buttons) != {"throw", "show", "liar", "calls"} or \
            any(v not in CALL_VALUES for v in buttons["calls"]):
        raise Failure(f"{where}: buttons {buttons}")
    last = message["last"]
    if set(last) != {"challenge", "winner"}:
        raise Failure(f"{where}: last {last}")
    challenge = last["challenge"]
    if challenge is not None and (
            set(challenge) != {"challenger", "caller", "liar", "loser", "dice"} or
            not is_dice(challenge["dice"])):
        raise Failure(f"{where}: challenge {challenge}")
    if not isinstance(message["news"], str):
        raise Failure(f"{where}: news {message['news']!r}")


class Page:
    """Replays one page's frames in order and holds it to the rule. seat is
    the page's own seat, None for the watch link."""

    def __init__(self, name, seat):
        self.name = name
        self.seat = seat
        self.looked = False     # its Show press is out and its call is not
        self.look = None        # the faces it was shown in this turn
        self.looks = 0          # turns in which it saw its faces
        self.look_at_call = None  # what it saw before its last call
        self.challenge = None
        self.pending_shown = []  # faces the room saw, until a challenge names them
        self.shown = 0          # states with faces the room saw
        self.challenges = 0
        self.confirmed = 0      # challenges that showed the faces it had seen
        self.states = 0
        self.winner = None
        self.current = None

    def fail(self, what, raw):
        raise Failure(f"{self.name}: {what}\n  in {raw[:300]}")

    def sent(self, raw):
        press = json.loads(raw)
        if press.get("type") != "press":
            return
        if self.seat is None:
            self.fail("the watch page pressed", raw)
        button = press.get("button")
        if button == "show":
            self.looked = True
        elif button in ("throw", "call"):
            # A throw makes new dice, a call ends the look; the turn may
            # come straight back when the other seats played within it.
            self.look_at_call = self.look if button == "call" else None
            self.looked = False
            self.look = None

    def received(self, raw):
        message = json.loads(raw)
        check_shape(message, raw, self.name)
        kind = message["type"]
        if kind == "hello":
            if message["seat"] != self.seat:
                self.fail(f"hello for seat {message['seat']}", raw)
            return
        if kind != "state":
            return
        self.states += 1
        if message["current"] != self.current:
            self.current = message["current"]
            self.look = None  # a new turn
        dice = message["dice"]
        if dice is not None:
            if self.seat is None:
                self.fail("the watch page was sent dice", raw)
            if message["current"] != self.seat:
                self.fail(f"dice out of its turn (seat {message['current']} to act)", raw)
            if not self.looked:
                self.fail("its faces before its Show press, or after its call", raw)
            if self.look is None:
                self.looks += 1
            elif self.look != dice:
                self.fail(f"its faces changed within one look: {self.look} then {dice}", raw)
            self.look = dice
        buttons = message["buttons"]
        mine = self.seat is not None and message["current"] == self.seat and \
            message["running"] and not message["modal"]
        if not mine and (buttons["throw"] or buttons["show"] or buttons["liar"] or
                         buttons["calls"]):
            self.fail("buttons on out of its turn", raw)
        if message["shown"] is not None:
            self.pending_shown.append(message["shown"])
            self.shown += 1
        elif self.pending_shown:
            # The reveal is over: the challenge it was for is known now.
            challenge = message["last"]["challenge"]
            for faces in self.pending_shown:
                if challenge is None or faces != challenge["dice"]:
                    self.fail(f"the room was shown {faces}, the challenge after it was "
                              f"{challenge}", raw)
            self.pending_shown = []
        challenge = message["last"]["challenge"]
        if challenge is not None and challenge != self.challenge:
            self.new_challenge(challenge, raw)
        self.challenge = challenge
        self.winner = message["last"]["winner"]

    def new_challenge(self, challenge, raw):
        self.challenges += 1
        # Liar ! can only follow the call it doubts; nothing was thrown since,
        # so a caller that looked saw the very dice the challenge shows.
        if challenge["caller"] == self.seat and self.look_at_call is not None:
            if self.look_at_call != challenge["dice"]:
                self.fail(f"it saw {self.look_at_call} but the challenge showed "
                          f"{challenge['dice']}", raw)
            self.confirmed += 1

    def replay(self, log):
        for direction, _, payload in log:
            if direction == "in":
                self.received(payload)
            elif direction == "out":
                self.sent(payload)
        if self.pending_shown:
            raise Failure(f"{self.name}: the room was shown {self.pending_shown} and no "
                          "challenge followed")
        return self
