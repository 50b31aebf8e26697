"""The game's colours, and the textures made of them."""

CREAM = "EEDEBA"
TIMBER = "784E30"
STONE = "96928A"
TEAL = "2896A0"
ORANGE = "E26E3A"
GRASS = "6FA84A"
STEEL = "66788E"
IRON = "3C4250"
GOLD = "FFC428"
POWER = "38DCFF"
GLOOM = "7440B0"
GLOOM_GLOW = "A8F03C"
GEM = "2EDC78"


def channels(colour):
    return tuple(bytes.fromhex(colour))


def mix(colour, other, share):
    return bytes(round(a + (b - a) * share) for a, b in zip(channels(colour), channels(other))).hex()


def srgb(colour):
    return "srgb <%.3f, %.3f, %.3f>" % tuple(part / 255 for part in channels(colour))


def matte(colour):
    return f"texture {{ pigment {{ {srgb(colour)} }} finish {{ diffuse 0.8 specular 0.08 roughness 0.08 }} }}"


def glossy(colour):
    return f"texture {{ pigment {{ {srgb(colour)} }} finish {{ diffuse 0.78 specular 0.5 roughness 0.02 }} }}"


def metal(colour):
    return (f"texture {{ pigment {{ {srgb(colour)} }} "
            "finish { diffuse 0.8 brilliance 1.5 specular 0.9 roughness 0.05 metallic 0.6 phong 0.3 phong_size 60 } }")


def glowing(colour, strength=0.7):
    return (f"texture {{ pigment {{ {srgb(colour)} }} "
            f"finish {{ emission {strength} diffuse 0.45 specular 0.5 roughness 0.02 }} }}")


def mottled(colour, other, size=0.2):
    """Two colours in soft blotches; a size of three numbers stretches them into a grain."""
    scale = "<%g, %g, %g>" % size if isinstance(size, tuple) else size
    return (f"texture {{ pigment {{ bozo color_map {{ [0.25 {srgb(colour)}] [0.75 {srgb(other)}] }} scale {scale} }} "
            "finish { diffuse 0.8 specular 0.06 roughness 0.08 } }")
