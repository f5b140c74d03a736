"""From START into the house with the keyboard alone, as a blind player plays
with Orca: every room, prompt, message and backpack line is heard, in order;
a room once when it comes into view or shows a new picture, again on
"Pogledaj okolo", never when nothing on screen changed, and with the room
what its picture shows; the front door's sounds and its scare in words.

    session.sh python3 orca_test.py path/to/mrkodol"""

from orca_player import Failure, run

ROOMS = ("Pristaniste", "Ispred kuce", "Dvoriste", "Ulazni hol", "Trpezarija", "Kupatilo")


def rooms(said):
    return [text for text in said if text.startswith(tuple(room + ". " for room in ROOMS))]


def expect_room(p, room, before=(), key=None):
    """The room is told once, after whatever `before` lists; `key` first
    presses the button that shows it."""
    expected = [*before, room + ". *"]
    said = (p.press(key, expected) if key else p.hear(expected)) + p.listen()
    told = rooms(said)
    if len(told) != 1:
        raise Failure("%s should have been told once, was told as %r" % (room, told))
    return said


def expect_picture(said, words):
    """What the room's picture shows is told with the room."""
    if not any(words in text for text in rooms(said)):
        raise Failure("the picture's %r was not told with the room: %r" % (words, said))


def expect_silence(p):
    """A refresh that changed nothing on screen: no room is told, by the
    time the game screen is back (its title told) and Orca is done."""
    told = rooms(p.hear(["Strava i uzas."]) + p.listen())
    if told:
        raise Failure("nothing changed, yet Orca said %r" % told)


def play(p):
    p.hear(["Mrkodol."])
    p.key("space")  # START has the focus
    p.box("Trag te je doveo do mochvare negde na Kosovu.Taman kad si nashao nekakvo staro pristaniste,"
          "tvoj izubijani chamac je potonuo.")
    p.box("TORNAVIK:`uh,jebem ti kineske chamce`")
    expect_picture(expect_room(p, "Pristaniste", before=["Strava i uzas."]), "Truli drveni mol na stubovima")

    # Moves by Space and by Enter; the pressed button keeps the focus.
    p.tab_to("Sever")
    said = expect_room(p, "Ispred kuce", key="space")
    if any(text.endswith("push button.") for text in said):
        raise Failure("focus left Sever, which stays open: %r" % said)
    expect_room(p, "Dvoriste", key="Return")
    # The front door is heard in words: its creak as it sounds; the scare and
    # the slam once its box is read, before the hall.
    p.press("space", ["[velika vrata zashkripashe]"])
    p.box("Velika vrata zashkripashe i uz gromoglasni zvuk se zalupishe iza tebe!")
    said = " ".join(expect_room(p, "Ulazni hol"))
    for words in ("Neshto te je preplashilo do srzi!", "[vrata se uz tresak zalupishe]"):
        if words not in said:
            raise Failure("%r was not told at the door: %r" % (words, said))

    p.tab_to("Zapad")
    expect_room(p, "Trpezarija", key="space")

    # Input boxes are told with their prompts; a refresh that changes
    # nothing on screen says nothing.
    p.tab_to("Uzmi")
    p.press("Return", ["Mrkodol dialog.", "Sta da uzmem text."])
    p.type("bodez")
    p.key("Return")
    p.box("Uzeo sam bodez!")
    expect_picture(expect_room(p, "Trpezarija"), "Tanjir ispred tebe je prazan.")  # the dagger gone
    p.tab_to("Ispitaj")
    p.press("space", ["Mrkodol dialog.", "Sta da ispitam? text."])
    p.type("kamen")
    p.key("Return")
    p.box("Nishta nisam nashao.")
    expect_silence(p)

    # "Pogledaj okolo" tells the room again.
    p.tab_to("Istok")
    expect_room(p, "Ulazni hol", key="space")
    p.tab_to("Istok")
    expect_room(p, "Kupatilo", key="space")
    p.tab_to("Uzmi")
    p.press("space", ["Sta da uzmem text."])
    p.type("chep")
    p.key("Return")
    p.box("Izvadio sam chep.Polako i tiho krvava voda je otekla otkrivajuci ceo sadrzaj kade.")
    expect_room(p, "Kupatilo")  # drained
    p.press("space", ["Sta da uzmem text."])
    p.type("prsten")
    p.key("Return")
    p.box("Uzeo sam prsten.")
    expect_room(p, "Kupatilo")  # the full tub's picture again
    p.tab_to("Pogledaj okolo")
    expect_picture(expect_room(p, "Kupatilo", key="space"), "do vrha puna tamne krvave vode")

    # The backpack, line by line with the arrows, told the line it opens on.
    said = p.tab_to("Ranac")
    if "bodez." not in said:
        raise Failure("the backpack's first line was not told: %r" % said)
    for key, line in (("Down", "prsten"), ("Up", "bodez"), ("Down", "prsten")):
        p.key(key)
        p.hear([line + "*"])

    # Back to the title screen, and out.
    p.tab_to("KRAJ")
    p.press("space", ["Mrkodol."])
    p.tab_to("IZLAZ")
    p.key("Return")
    status = p.end()
    if status != 0:
        raise Failure("the game ended with status %d" % status)


run(play)
