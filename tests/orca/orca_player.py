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
# Orca carrying out a command; the player gives it one only to listen.
_COMMAND = re.compile(r"^vvvvv CONSUME .*PRESSED_EVENT")
_COMMAND_DONE = re.compile(r"^\^{5} CONSUME .*PRESSED_EVENT")
# What Orca has still to tell: the events it queues, takes in turn, and drops
# in a flood.
_QUEUED = re.compile(r" - EVENT MANAGER: Queueing ")
_TAKEN = re.compile(r" - EVENT MANAGER: Dequeued ")
_DROPPED = re.compile(r" - EVENT MANAGER: (\d+) events pruned")


class Failure(Exception):
    pass


def matches(expected, spoken):
    """An expected text ending in '*' matches by its opening. Orca ends a
    text with a full stop where it has none."""
    if expected.endswith("*"):
        return spoken.startswith(expected[:-1])
    return spoken in (expected, expected + ".")


class Orca:
    """What Orca has spoken so far, key echoes apart."""

    def __init__(self, log):
        self.log = log
        self.said = []
        self.echoes = []  # what it said of the keys pressed ('space ', 'z ')
        self.answered = 0  # commands Orca has carried out
        self.waiting = 0  # events Orca has queued and not yet told
        self.heard = 0  # how much of self.said the player has listened to
        self._read_to = 0
        self._answering = False

    def _read(self):
        with open(self.log, "rb") as f:
            f.seek(self._read_to)
            new = f.read()
        new = new[: new.rfind(b"\n") + 1]  # a line being written is read whole next time
        self._read_to += len(new)
        for line in new.decode(errors="replace").splitlines():
            m = _SPEECH.search(line)
            if m:
                if self._answering:
                    continue  # the answer itself is no news
                # Key echoes end in a blank.
                (self.echoes if m.group(1).endswith(" ") else self.said).append(m.group(1))
            elif _QUEUED.search(line):
                self.waiting += 1
            elif _TAKEN.search(line):
                self.waiting -= 1
            elif _DROPPED.search(line):
                self.waiting -= int(_DROPPED.search(line).group(1))
            elif _COMMAND.match(line):
                self._answering = True
            elif _COMMAND_DONE.match(line) and self._answering:
                self._answering = False
                self.answered += 1

    def _wait(self, done, failure, timeout):
        deadline = time.monotonic() + timeout
        while True:
            self._read()
            if done():
                return
            if time.monotonic() > deadline:
                raise Failure(failure())
            time.sleep(0.05)

    def hear(self, expected, timeout=40):
        """Waits until every text of `expected` has been spoken, in this
        order, after what was heard before (others may come between); returns
        everything spoken meanwhile."""
        start = i = self.heard
        wanted = list(expected)

        def heard():
            nonlocal i
            while wanted and i < len(self.said):
                if matches(wanted[0], self.said[i]):
                    wanted.pop(0)
                i += 1
            return not wanted

        self._wait(heard, lambda: "Orca never said %r; after %r it said %r"
                   % (wanted[0], self.said[start - 1] if start else "", self.said[start:]), timeout)
        self.heard = i
        return self.said[start:i]

    def echoed(self, key, since, timeout=10):
        """Waits until Orca has echoed `key` among the echoes from `since` on."""
        self._wait(lambda: key + " " in self.echoes[since:],
                   lambda: "Orca never echoed %r; it echoed %r" % (key, self.echoes[since:]), timeout)

    def listen(self, command, timeout=40):
        """Everything spoken since what was heard, once the game and Orca
        have told all: Orca has nothing queued, `command()` has given it a
        command through the game, which hands a key to Orca only after all
        it told Orca before, and Orca has answered it and again has nothing
        queued."""
        def idle():
            return self.waiting <= 0

        self._wait(idle, lambda: "Orca is still busy: %r" % self.said[self.heard :], timeout)
        asked = self.answered
        command()
        self._wait(lambda: self.answered > asked and idle(),
                   lambda: "Orca never answered; it said %r" % self.said[self.heard :], timeout)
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
        """Types at a person's pace, and goes on once Orca has echoed the
        last key and told all it had to."""
        echoes = len(self.orca.echoes)
        subprocess.run(["xdotool", "type", "--delay", "200", text], check=True)
        self.orca.echoed(text[-1], echoes)
        self.listen()

    def hear(self, expected, timeout=40):
        return self._follow(self.orca.hear(expected, timeout))

    def listen(self):
        """Everything Orca has said since it was last heard, once the game
        and Orca are at rest. Orca is asked to read the word under its
        review cursor (KP_5 with Num Lock off): that moves nothing, and the
        game ignores the key. The game keeps a key from Orca's commands
        only when Orca claims it within 0.1 s, which a busy machine misses:
        "where am I" (KP_Enter) then reaches the game as Enter, and presses
        the focused button or answers the open box."""
        return self._follow(self.orca.listen(lambda: self.key("KP_Begin")))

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
        returns all it said after that Tab."""
        said = self.listen()  # where the focus went meanwhile
        for _ in range(limit):
            if self.focus == name:
                return said
            self.key("Tab")
            # A control may be told in more than one breath ("Ranac." "list."),
            # and a scare's news may come before it.
            said = []
            while not any(not _SCARE.match(text) for text in said):
                said += self.orca.hear(["*"], timeout=10)
            said += self.listen()
            told = [text for text in said if not _SCARE.match(text)]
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
