"""The logo, the backdrop of the start and loading screens, and the application's icon."""

from pipeline.atlas import write_png
from pipeline.paths import ROOT
from pipeline.sheet import save_sheet
from vector import landscape, title
from vector.publish import publish


def build():
    sprites = publish("title", {"logo": title.logo(), "backdrop": landscape.title_backdrop()}, 1.25)
    icon = title.application_icon()
    (ROOT / "packaging").mkdir(exist_ok=True)
    (ROOT / "packaging/tarrowind.svg").write_text(icon.svg())
    write_png(icon.render(1), ROOT / "assets/icon.png", palette=False)

    screen = sprites["backdrop"].image.copy()
    sprites["logo"].draw(screen, screen.width / 2, screen.height / 4.5)
    save_sheet("title", screen)
