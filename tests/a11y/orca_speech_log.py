#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs the desktop's screen reader, Orca, with its speech written to a file.

Without an audio device the speech server hangs and Orca's hang detector
ends it, so speech is never started: every utterance goes to the log file,
one line each, as Orca's own speech log words it ("SPEECH OUTPUT: '...'").
Unlike the orca command this neither takes nor ends other copies of Orca of
the same user, so it can run beside them on its own session bus.

usage: orca_speech_log.py LOG PREFS_DIR
"""

import logging
import sys


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    log_path, prefs = sys.argv[1], sys.argv[2]

    import os
    if os.environ.get("VORLIK_ORCA_DEBUG"):
        from orca import debug
        debug.debugLevel = debug.LEVEL_ALL
        debug.eventDebugLevel = debug.LEVEL_OFF
        debug.debugFile = open(os.environ["VORLIK_ORCA_DEBUG"], "w")
    import orca.speech
    orca.speech.init = lambda: None
    handler = logging.FileHandler(log_path, encoding="utf-8")
    handler.setFormatter(logging.Formatter("%(message)s"))
    orca.speech.log.addHandler(handler)

    from orca import orca as screen_reader
    manager = screen_reader.getSettingsManager()
    manager.activate(prefs, {})
    sys.path.insert(0, manager.getPrefsDir())
    return screen_reader.main()


if __name__ == "__main__":
    sys.exit(main())
