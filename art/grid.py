"""Square packages with a grid of pins or lands: the four PGA pictures and the LGA picture."""
from iso import Material, Scene, rect

HALF = 17.0  # half the side of every grid package, in millimetres
PITCH = 2.54
GOLD = Material((0.93, 0.72, 0.30), specular=0.5, shininess=8)
PIN_GOLD = Material((0.90, 0.70, 0.32), specular=0.35, shininess=6)
SILVER = Material((0.80, 0.81, 0.84), specular=0.25, shininess=6)
RIM = (1, 1, 1, 0.18)
WHITE_PRINT = (0.92, 0.92, 0.94, 0.9)
DARK_PRINT = (0.15, 0.15, 0.18, 0.85)


def _pins_below(scene, length, rows=3):
    """The pins under the package; only the rows next to the two near sides can be seen."""
    count = int(2 * (HALF - 1.2) / PITCH) + 1
    coords = [(i - (count - 1) / 2) * PITCH for i in range(count)]
    cells = [(x, y) for x in coords for y in coords if x > coords[-rows - 1] or y > coords[-rows - 1]]
    for x, y in sorted(cells, key=lambda c: c[0] + c[1]):
        scene.cylinder(x, y, 0.24, -length, 0, PIN_GOLD, sides=8)


def _index_mark(scene, z, colour):
    """The small triangle that marks the corner of pin 1."""
    corner = -HALF + 1.2
    scene.face([(corner, corner, z), (corner + 2.6, corner, z), (corner, corner + 2.6, z)], colour)


def pga():
    scene = Scene()
    _pins_below(scene, 3.0)
    ceramic = Material((0.36, 0.31, 0.40), specular=0.1, shininess=10)
    top = 2.4
    scene.box(-HALF, -HALF, HALF, HALF, 0, top, ceramic, inset=0.25, rim=RIM)
    _index_mark(scene, top, WHITE_PRINT)
    scene.face([(x, y, top) for x, y in rect(-HALF + 4, -HALF + 4, HALF - 4, HALF - 4)], (1, 1, 1, 0.08))
    scene.text('FK 1632', (0, -4.5, top), 4.2, WHITE_PRINT, along=(1, -1))
    scene.text('16 MHZ', (2.2, 2.2, top), 1.8, WHITE_PRINT, along=(1, -1))
    scene.text('8852', (4.6, 4.6, top), 1.5, WHITE_PRINT, along=(1, -1))
    return scene


def pga_gold():
    scene = Scene()
    _pins_below(scene, 3.0)
    ceramic = Material((0.17, 0.16, 0.18), specular=0.12, shininess=10)
    top = 2.6
    scene.box(-HALF, -HALF, HALF, HALF, 0, top, ceramic, inset=0.25, rim=RIM)
    _index_mark(scene, top, (0.93, 0.74, 0.35, 1))
    seal = 8.6
    scene.box(-seal, -seal, seal, seal, top, top + 0.12, Material((0.72, 0.55, 0.22)))
    lid = 7.6
    scene.box(-lid, -lid, lid, lid, top + 0.12, top + 1.0, GOLD, inset=0.45, rim=(1, 0.95, 0.75, 0.6))
    lid_top = lid - 0.45
    scene.gradient_face([(x, y, top + 1.0) for x, y in rect(-lid_top, -lid_top, lid_top, lid_top)],
                        (-lid_top, -lid_top, top + 1), (lid_top, lid_top, top + 1),
                        [(0, (1, 1, 0.9, 0.35)), (0.45, (1, 1, 1, 0)), (1, (0.4, 0.25, 0, 0.25))])
    scene.text('FK 2450', (12.4, 12.4, top), 1.9, WHITE_PRINT, along=(1, -1))
    return scene


def pga_new():
    """Pins up: an orange pin field around the grey lid of the die cavity."""
    scene = Scene()
    body = Material((0.88, 0.47, 0.16), specular=0.12, shininess=10)
    top = 2.0
    scene.box(-HALF, -HALF, HALF, HALF, 0, top, body, inset=0.2, rim=(1, 0.85, 0.6, 0.45))
    lid = 6.4
    scene.face([(x, y, top) for x, y in rect(-lid - 0.6, -lid - 0.6, lid + 0.6, lid + 0.6)], (0.55, 0.27, 0.07, 1))
    _index_mark(scene, top, (0.98, 0.85, 0.55, 1))
    pitch = PITCH * 0.9
    count = int(2 * (HALF - 1.0) / pitch) + 1
    coords = [(i - (count - 1) / 2) * pitch for i in range(count)]
    pins = sorted(((x, y) for x in coords for y in coords if max(abs(x), abs(y)) > lid + 1.0), key=sum)
    # Pins behind the lid's diagonal first, then the lid, then the pins in front of it.
    for x, y in (p for p in pins if sum(p) < 0):
        scene.cylinder(x, y, 0.32, top, top + 2.4, PIN_GOLD, sides=8)
    scene.box(-lid, -lid, lid, lid, top, top + 0.7, Material((0.58, 0.59, 0.62), 0.3, 8), inset=0.3, rim=RIM)
    for x, y in (p for p in pins if sum(p) >= 0):
        scene.cylinder(x, y, 0.32, top, top + 2.4, PIN_GOLD, sides=8)
    return scene


def _green_substrate(scene, thickness):
    substrate = Material((0.14, 0.47, 0.24), specular=0.1, shininess=10)
    scene.box(-HALF, -HALF, HALF, HALF, 0, thickness, substrate, inset=0.1, rim=(0.8, 1, 0.8, 0.3))
    _index_mark(scene, thickness, (0.95, 0.78, 0.36, 1))
    for x, y in [(-HALF + 3.6, HALF - 1.6), (-HALF + 6.0, HALF - 1.6), (HALF - 1.6, HALF - 4.6), (HALF - 1.6, HALF - 7.0)]:
        _capacitor(scene, x, y, thickness)


def _capacitor(scene, x, y, z):
    """A tiny surface-mounted capacitor: a tan body between two tin ends."""
    scene.box(x - 0.5, y - 0.7, x + 0.5, y - 0.4, z, z + 0.5, SILVER)
    scene.box(x - 0.5, y - 0.4, x + 0.5, y + 0.4, z, z + 0.5, Material((0.72, 0.58, 0.40)))
    scene.box(x - 0.5, y + 0.4, x + 0.5, y + 0.7, z, z + 0.5, SILVER)


def _silver_lid(scene, z, half, height, text):
    lid = Material((0.78, 0.79, 0.82), specular=0.35, shininess=6)
    scene.box(-half, -half, half, half, z, z + height, lid, inset=0.5, rim=(1, 1, 1, 0.7))
    inner = half - 0.5
    top = z + height
    scene.gradient_face([(x, y, top) for x, y in rect(-inner, -inner, inner, inner)],
                        (-inner, -inner, top), (inner, inner, top),
                        [(0, (1, 1, 1, 0.35)), (0.5, (1, 1, 1, 0)), (1, (0, 0, 0.1, 0.12))])
    for i, (line, height_mm) in enumerate(text):
        offset = (i - (len(text) - 1) / 2) * 3.2
        scene.text(line, (offset / 2, offset / 2, top), height_mm, DARK_PRINT, along=(1, -1))


def pga_modern():
    scene = Scene()
    _pins_below(scene, 2.2)
    _green_substrate(scene, 1.2)
    _silver_lid(scene, 1.2, 11.5, 1.5, [('FK', 3.6), ('3.2GHZ/512/800', 1.5), ('F7Q2 0415', 1.2)])
    return scene


def lga():
    """No pins: flat lands underneath, orientation notches in two edges, a lid with a wide flange."""
    scene = Scene()
    _green_substrate(scene, 1.0)
    for side in (-1, 1):
        scene.notch(side * HALF, -side * 6.0, 1.5, 0, 1.0, Material((0.10, 0.36, 0.18)), (side, 0))
    flange = Material((0.76, 0.77, 0.80), specular=0.3, shininess=6)
    scene.box(-14.2, -11.0, 14.2, 11.0, 1.0, 1.5, flange, inset=0.2, rim=(1, 1, 1, 0.6))
    _silver_lid(scene, 1.5, 9.6, 1.1, [('FK', 3.4), ('3.0GHZ/2M/1066', 1.3), ('F9K4 0722', 1.1)])
    return scene
