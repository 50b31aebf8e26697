"""Where the art's sources and products lie."""
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "art"
SPRITES = ROOT / "assets/sprites"
SOUNDS = ROOT / "assets/sounds"
SHEETS = ROOT / "docs/art"
CACHE = ROOT / "build/art"
