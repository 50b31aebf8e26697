"""The release game and its server on the 1280x720 X display of the environment, played with real clicks."""
import contextlib
import json
import os
import pathlib
import re
import struct
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
BIN = ROOT / "build/release/bin"

TUTORIALS_DONE = dict.fromkeys(
    ["TreeClearedTutorial", "BuildTutorial_Blaster", "GloomfiendsAttack", "BuildTutorial_Portal", "HeroTutorial",
     "BuildTutorial_Cabin", "BuildTutorial_Camp", "BuildTutorial_Barracks", "Units_Train", "BuildTutorial_PowerPlant",
     "PVPTutorial", "TutorialCompleted", "Improve_Base", "PVEAttack", "PVEDefence"], 1
) | {"Build_Storages": 2, "Upgrade_Barracks": 2}

SKIP_BUTTON = (1205, 45)
# Left, top, right, bottom.
GOLD_BAR = (1100, 24, 1130, 38)


def share(area, matches):
    """How much of an area of the screen has a colour that `matches`."""
    dump = subprocess.check_output(["xwd", "-root", "-silent"])
    header = struct.unpack(">25I", dump[:100])
    start, stride = header[0] + 12 * header[19], header[12]
    left, top, right, bottom = area
    offsets = [start + y * stride + x * 4 for y in range(top, bottom) for x in range(left, right)]
    return sum(matches(dump[i + 2], dump[i + 1], dump[i]) for i in offsets) / len(offsets)


def gold(red, green, blue):
    return red > 200 and green > 140 and blue < 110


def click(point):
    subprocess.check_call(f"xdotool mousemove {point[0]} {point[1]} sleep 0.1 click 1".split())


@contextlib.contextmanager
def running(*command, **options):
    with subprocess.Popen(command, text=True, **options) as process:
        try:
            yield process
        finally:
            process.kill()


class Game:
    def __init__(self, process, log):
        self.process, self.log = process, log

    def wait_for(self, what, condition, meanwhile=lambda: None, period=1):
        deadline = time.monotonic() + 60
        while not condition():
            if self.process.poll() is not None or time.monotonic() > deadline:
                sys.exit(f"Never saw {what}. The game said:\n{self.log.read_text()}")
            meanwhile()
            time.sleep(period)
        print("Saw", what)

    def said(self, text):
        return lambda: text in self.log.read_text()

    def go_to_base(self):
        self.wait_for("the intro", self.said("Entered the scene Intro"))
        self.wait_for("the start scene", self.said("Entered the scene Start"), lambda: click(SKIP_BUTTON))
        self.wait_for("the game scene", self.said("Entered the scene Game"))
        self.wait_for("the base with its gold", lambda: share(GOLD_BAR, gold) > 0.5)

    def quit(self):
        self.process.terminate()
        if self.process.wait(30) != 0 or "[error]" in self.log.read_text():
            sys.exit(f"The game ended with status {self.process.returncode}, and said:\n{self.log.read_text()}")


@contextlib.contextmanager
def veteran(**environment):
    """A first launch on a developed base, with no tutorial to come."""
    with tempfile.TemporaryDirectory() as name:
        folder = pathlib.Path(name)
        (folder / "settings.json").write_text(json.dumps(TUTORIALS_DONE | {"AdsConsent": 1, "isHeroSummoned": 1}))
        with running(BIN / "tarrowind-server", "--port=0", "--start=veteran", "--data", folder / "server",
                     stdout=subprocess.PIPE) as server, (folder / "output").open("w") as output:
            address = re.search(r"127\.0\.0\.1:\d+", server.stdout.readline())[0]
            with running(BIN / "tarrowind", "--server", address, "--profile", folder, stdout=output, stderr=output,
                         cwd=folder, env=os.environ | environment) as process:
                game = Game(process, folder / "output")
                yield game
                game.quit()
