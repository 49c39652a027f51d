"""Black plastic packages with leads on their sides: dual in-line (DIP) and PLCC."""
from iso import Material, Scene, circle, rect

PLASTIC = Material((0.15, 0.15, 0.16), specular=0.12, shininess=12)
TIN = Material((0.74, 0.75, 0.78), specular=0.3, shininess=14)
RIM = (1, 1, 1, 0.16)
PRINT = (0.78, 0.78, 0.80, 0.85)
DIMPLE = (0.07, 0.07, 0.08, 1)


def dip(pins):
    """A DIP with `pins` legs, half on each long side, 2.54 mm apart."""
    per_side = pins // 2
    pitch = 2.54
    half_len = (per_side * pitch + 1.3) / 2
    half_wid = 3.2 if pins <= 20 else 6.6
    parting, top = 2.0, 3.8
    positions = [(i - (per_side - 1) / 2) * pitch for i in range(per_side)]
    scene = Scene()
    for x in positions:
        _dip_leg(scene, x, -1, half_wid)
    # The body is moulded in two halves that taper away from the parting line.
    foot = rect(-half_len + 0.25, -half_wid + 0.25, half_len - 0.25, half_wid - 0.25)
    scene.prism(foot, rect(-half_len, -half_wid, half_len, half_wid), 0.4, parting, PLASTIC)
    scene.box(-half_len, -half_wid, half_len, half_wid, parting, top, PLASTIC, inset=0.3, rim=RIM)
    notch = circle(-half_len + 0.3, 0, min(1.2, half_wid * 0.3), 24)
    scene.face([(x, y, top) for x, y in notch[18:] + notch[:7]], DIMPLE)  # the half that lies on the body
    scene.face([(x, y, top) for x, y in circle(-half_len + 2.2, half_wid - 1.9, 0.55, 16)], DIMPLE)
    scene.text(f'FK{pins}', (0.6, -half_wid * 0.3, top), half_wid * 0.42, PRINT)
    scene.text('8431', (0.6, half_wid * 0.42, top), half_wid * 0.24, PRINT)
    for x in positions:
        _dip_leg(scene, x, 1, half_wid)
    return scene


def _dip_leg(scene, x, side, half_wid):
    """One leg: a shoulder out of the parting line, then a narrow pin bent straight down."""
    def span(a, b):
        return sorted((side * a, side * b))

    y0, y1 = span(half_wid, half_wid + 0.9)
    scene.box(x - 0.75, y0, x + 0.75, y1, 1.75, 2.2, TIN)
    y0, y1 = span(half_wid + 0.6, half_wid + 0.9)
    scene.box(x - 0.75, y0, x + 0.75, y1, -0.2, 2.2, TIN)
    scene.box(x - 0.25, y0, x + 0.25, y1, -3.2, -0.2, TIN)


def plcc(pins):
    """A square PLCC with `pins` J-leads, a quarter on each side, 1.27 mm apart."""
    per_side = pins // 4
    pitch = 1.27
    half = (per_side * pitch + 2.6) / 2
    offsets = [(i - (per_side - 1) / 2) * pitch for i in range(per_side)]
    scene = Scene()
    for u in offsets:  # the two far sides
        scene.box(u - 0.22, -half - 0.5, u + 0.22, -half, 0.2, 2.4, TIN)
        scene.box(-half - 0.5, u - 0.22, -half, u + 0.22, 0.2, 2.4, TIN)
    scene.box(-half, -half, half, half, 0.5, 2.4, PLASTIC)
    top = 3.7
    scene.prism(rect(-half, -half, half, half, chamfer=1.2), rect(-half + 0.6, -half + 0.6, half - 0.6, half - 0.6, chamfer=1.0),
                2.4, top, PLASTIC, rim=RIM)
    scene.face([(x, y, top) for x, y in circle(0, -half + 1.8, 0.6, 16)], DIMPLE)
    scene.text(f'FK{pins}', (0, -half * 0.12, top), half * 0.3, PRINT, along=(1, -1))
    scene.text('8431', (half * 0.22, half * 0.22, top), half * 0.18, PRINT, along=(1, -1))
    for u in offsets:  # the two near sides, one lead at a time from the back
        scene.box(half, u - 0.22, half + 0.5, u + 0.22, 0.2, 2.4, TIN)
    for u in offsets:
        scene.box(u - 0.22, half, u + 0.22, half + 0.5, 0.2, 2.4, TIN)
    return scene
