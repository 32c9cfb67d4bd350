#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The phone page checked by axe-core inside that Chromium: a seat's page
at its turn (its buttons and the calls), again with its faces shown, and
the watch page; none may have a serious or critical violation. The page's
buttons are real buttons a screen reader can press, and what happens is
told in a live region.

usage: phone_axe.py PROGRAM AXE_JS   (under dbus-run-session; AXE_JS is
axe-core's axe.min.js, installed by npm ci)
"""

import json
import sys

import harness as h
from a11y_round import check, wait_until

# Injected through DevTools, beneath the page's content security policy, which
# rightly lets no script but its own run.
RUN_AXE = """
const done = arguments[arguments.length - 1];
axe.run(document)
  .then((r) => done(JSON.stringify({violations: r.violations, passed: r.passes.length})))
  .catch((e) => done(JSON.stringify({violations: [{id: "axe failed", impact: "critical",
                                                   help: String(e), nodes: []}]})));
"""


def violations(phone, axe_source, what):
    phone.driver.execute_script(axe_source)
    phone.driver.set_script_timeout(60)
    result = json.loads(phone.driver.execute_async_script(RUN_AXE))
    found = result["violations"]
    check(result.get("passed", 0) >= 10, f"{what}: axe-core checked almost nothing: {result}")
    print(f"{what}: {result['passed']} rules passed")
    bad = [v for v in found if v.get("impact") in ("serious", "critical")]
    for v in found:
        print(f"{what}: {v.get('impact')} {v['id']}: {v.get('help')} "
              f"({len(v.get('nodes', []))} nodes)")
    check(not bad, f"{what}: " + "; ".join(
        f"{v['id']} ({v['impact']}): {v.get('help')} at "
        f"{[n.get('target') for n in v.get('nodes', [])][:3]}" for v in bad))


def screen_reader_view(phone, what):
    """Buttons are buttons, with names; there is a live region, and it says
    what just happened."""
    roles = phone.driver.execute_script("""
        const named = [...document.querySelectorAll('button')].map(b => b.textContent.trim());
        const live = [...document.querySelectorAll('[aria-live], [role=status], [role=log],' +
                                                  ' [role=alert]')]
            .filter(e => (e.getAttribute('aria-live') || 'polite') !== 'off');
        return [named, live.length, live.map(e => e.textContent.trim()).join(' | ')];""")
    names, live, said = roles
    check(all(names), f"{what}: a button without a name: {names}")
    check(live >= 1, f"{what}: no live region")
    return said


def check_page(binary, display, phones):
    axe_source = open(sys.argv[2], encoding="utf-8").read()
    host = h.Host(binary, display)
    try:
        host.game.new_game(["Human", "Computer", "None", "None"], names={1: "Ann", 2: "Cy"})
        wait_until(lambda: host.turn() == "Ann to act", "Ann to act")
        host.set_phones(True)
        links = host.links(["Ann"])
        ann, watch = h.Phone("Ann"), h.Phone("watch")
        phones += [ann, watch]
        ann.open(links["Ann"])
        watch.open(links[None])
        ann.wait_state(lambda s: s["buttons"]["throw"], "Ann's turn")
        watch.wait_state(lambda s: s["running"], "the watch page's table")

        ann.press("throw")
        state = ann.wait_state(lambda s: s["buttons"]["calls"], "the calls open")
        check(len(state["buttons"]["calls"]) == 21, f"calls: {state['buttons']['calls']}")
        screen_reader_view(ann, "the seat's page")
        violations(ann, axe_source, "the seat's page at its turn")
        looked = ann.press("show")
        said = h.dice_text(ann, looked["dice"])
        wait_until(lambda: said in ann.page_text(), f"the page saying {said!r}")
        violations(ann, axe_source, "the seat's page with its faces")
        ann.press("call", state["buttons"]["calls"][0])
        watch.wait_state(lambda s: s["current"] == 0 and s["call"] is not None,
                         "the computer's call")
        told = screen_reader_view(watch, "the watch page")
        check(told, "the watch page's live region says nothing after the computer's call")
        violations(watch, axe_source, "the watch page")
        print("axe-core found no serious or critical violation")
    finally:
        host.stop()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(h.run(check_page))
