"""A blind player: presses keys through the X server and knows the game only
by what Orca says, read from Orca's log (its lines "SPEECH OUTPUT: '...'").

Runs inside tests/orca/session.sh, which provides $DISPLAY and $ORCA_LOG."""

import os
import re
import subprocess
import sys
import time

_SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?$")
# What a scare makes Orca say, whenever it falls: the bar's own update, the
# game's words for the scare and its sound, and its news (the music's
# caption after it).
_SCARE = re.compile(r"^(\d+ percent\.|Neshto te je preplashilo do srzi!.*|\[.*|Prisebnost \d+ od \d+.*)$")


class Failure(Exception):
    pass


def matches(expected, spoken):
    """An expected text ending in '*' matches by its opening. Orca ends a
    text with a full stop where it has none."""
    if expected.endswith("*"):
        return spoken.startswith(expected[:-1])
    return spoken in (expected, expected + ".")


class Orca:
    """What Orca has spoken so far, key echoes left out."""

    def __init__(self, log):
        self.log = log
        self.said = []
        self.heard = 0  # how much of self.said the player has listened to

    def _read(self):
        with open(self.log, errors="replace") as f:
            lines = f.read().splitlines()
        said = []
        for line in lines:
            m = _SPEECH.search(line)
            # Key echoes ('space ', 'return ') end in a blank.
            if m and not m.group(1).endswith(" "):
                said.append(m.group(1))
        self.said = said

    def hear(self, expected, timeout=40):
        """Waits until every text of `expected` has been spoken, in this
        order, after what was heard before (others may come between); returns
        everything spoken meanwhile."""
        start = i = self.heard
        wanted = list(expected)
        deadline = time.monotonic() + timeout
        while True:
            self._read()
            while wanted and i < len(self.said):
                if matches(wanted[0], self.said[i]):
                    wanted.pop(0)
                i += 1
            if not wanted:
                self.heard = i
                return self.said[start:i]
            if time.monotonic() > deadline:
                raise Failure("Orca never said %r; after %r it said %r"
                              % (wanted[0], self.said[start - 1] if start else "", self.said[start:]))
            time.sleep(0.05)

    def since(self, start):
        """Everything spoken from `start` on, heard or not."""
        self._read()
        return self.said[start:]

    def listen(self, seconds):
        """Everything spoken in the next `seconds`."""
        time.sleep(seconds)
        self._read()
        start, self.heard = self.heard, len(self.said)
        return self.said[start:]


class Player:
    def __init__(self, game):
        self.orca = Orca(os.environ["ORCA_LOG"])
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", PULSE_SERVER="unix:/nonexistent/pulse/native")
        game = os.path.abspath(game)
        self.game = subprocess.Popen([game], env=env, cwd=os.path.dirname(game))
        self.focus = None

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)

    def type(self, text):
        # At a person's pace: every key waits for Orca's answer to the last.
        subprocess.run(["xdotool", "type", "--delay", "200", text], check=True)
        time.sleep(0.3)

    def hear(self, expected, timeout=40):
        return self._follow(self.orca.hear(expected, timeout))

    def listen(self, seconds):
        return self._follow(self.orca.listen(seconds))

    def press(self, key, expected, timeout=40):
        """Presses a key for one of the game's actions and hears `expected`.
        A press made while a scare's sound plays is carried out when the
        sound ends: pressing again would do it twice."""
        self.key(key)
        return self.hear(expected, timeout)

    def _follow(self, said):
        """Keeps track of the focus by what Orca tells of it."""
        for text in said:
            if text.endswith(" push button."):
                self.focus = text[: -len(" push button.")]
        return said

    def tab_to(self, name, limit=24):
        """Tabs until Orca names the wanted control first after a Tab;
        returns what it said of it."""
        said = self.listen(0.3)  # where the focus went meanwhile
        for _ in range(limit):
            if self.focus == name:
                return said
            self.key("Tab")
            # A control may be told in more than one breath ("Ranac." "list."),
            # and a scare's news may come between.
            said = self.orca.hear(["*"], timeout=10) + self.orca.listen(0.4)
            told = [text for text in said if not _SCARE.match(text)] or [""]
            self.focus = re.sub(r"( push button)?\.$", "", told[0])
        raise Failure("no %r among %d presses of Tab" % (name, limit))

    def box(self, text, key=None):
        """A message box, opened by `key` if given: its text is heard, Return closes it."""
        expected = ["alert Mrkodol.", text]
        if key:
            self.press(key, expected)
        else:
            self.hear(expected)
        self.key("Return")

    def end(self, timeout=30):
        try:
            return self.game.wait(timeout)
        except subprocess.TimeoutExpired:
            self.game.kill()
            raise Failure("the game did not end within %d s" % timeout)


def run(test):
    """Runs test(player) against the game given as the first argument."""
    player = Player(sys.argv[1])
    try:
        test(player)
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        if player.game.poll() is None:
            player.game.kill()
        sys.exit(1)
