"""A small isometric renderer for the package pictures.

World units are millimetres: x runs to the lower right of the picture, y to the lower left and
z up. The camera looks down at 30 degrees from the +x +y side, so a solid shows its top and its
+x and +y sides. Solids are drawn in the order they are added (painter's order), each face
flat-shaded from a light above and to the left.
"""
import math
from dataclasses import dataclass

import cairo

ELEVATION = math.radians(30)
_H = math.sqrt(0.5)
VIEW = (_H * math.cos(ELEVATION), _H * math.cos(ELEVATION), math.sin(ELEVATION))


def _dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def _unit(v):
    n = math.sqrt(_dot(v, v))
    return tuple(c / n for c in v)


LIGHT = _unit((0.2, 0.55, 1.0))
GLINT = _unit(tuple(a + b for a, b in zip(LIGHT, VIEW)))  # half-way between light and camera


def project(p):
    x, y, z = p
    return ((x - y) * _H, (x + y) * _H * math.sin(ELEVATION) - z * math.cos(ELEVATION))


@dataclass(frozen=True)
class Material:
    rgb: tuple
    specular: float = 0.0
    shininess: float = 20.0

    def shade(self, normal):
        """Opaque RGBA of a face turned towards `normal`: ambient plus diffuse light plus a glint."""
        level = 0.32 + 0.72 * max(0.0, _dot(normal, LIGHT))
        glint = self.specular * max(0.0, _dot(normal, GLINT)) ** self.shininess
        return tuple(min(1.0, c * level + glint) for c in self.rgb) + (1.0,)


def _normal(points):
    (ax, ay, az), (bx, by, bz), (cx, cy, cz) = points[0], points[1], points[2]
    u, v = (bx - ax, by - ay, bz - az), (cx - ax, cy - ay, cz - az)
    return _unit((u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]))


class Scene:
    """Faces and printed texts in world space, fitted into a square picture when rendered."""

    def __init__(self):
        self.items = []

    def face(self, points, colour, rim=None):
        """A flat polygon in world space filled with an RGBA colour, its outline optionally stroked."""
        self.items.append(('face', [project(p) for p in points], colour, rim))

    def gradient_face(self, points, start, end, stops):
        """A polygon filled with a linear gradient running between two world points."""
        self.items.append(('gradient', [project(p) for p in points], project(start), project(end), stops))

    def prism(self, bottom, top, z0, z1, material, rim=None):
        """A solid between two outlines (lists of (x, y), same count, counter-clockwise from above)."""
        lower = [(x, y, z0) for x, y in bottom]
        upper = [(x, y, z1) for x, y in top]
        for i in range(len(lower)):
            j = (i + 1) % len(lower)
            side = [lower[i], lower[j], upper[j], upper[i]]
            normal = _normal(side)
            if _dot(normal, VIEW) > 1e-6:
                self.face(side, material.shade(normal))
        self.face(upper, material.shade((0, 0, 1)), rim)

    def box(self, x0, y0, x1, y1, z0, z1, material, inset=0.0, rim=None):
        self.prism(rect(x0, y0, x1, y1), rect(x0 + inset, y0 + inset, x1 - inset, y1 - inset), z0, z1, material, rim)

    def cylinder(self, cx, cy, radius, z0, z1, material, sides=12):
        outline = circle(cx, cy, radius, sides)
        self.prism(outline, outline, z0, z1, material)

    def notch(self, cx, cy, radius, z0, z1, material, opening):
        """A half-round notch cut through a slab's edge at (cx, cy), open towards the world direction `opening`.

        The hole is cleared to transparency; where the bottom of the slab cannot be seen through it
        (a notch in a far edge), only its top opening is cleared. The inner wall that faces the
        camera is drawn inside the cut.
        """
        ox, oy = opening
        arc = [(cx + radius * math.cos(a), cy + radius * math.sin(a))
               for a in (math.atan2(-oy, -ox) + math.pi * (i / 16 - 0.5) for i in range(17))]
        levels = (z0, z1) if ox + oy > 0 else (z1,)
        cut = _hull([project((x, y, z)) for x, y in arc for z in levels])
        walls = []
        for (ax, ay), (bx, by) in zip(arc, arc[1:]):
            wall = [(ax, ay, z0), (ax, ay, z1), (bx, by, z1), (bx, by, z0)]
            normal = _normal(wall)
            if _dot(normal, VIEW) > 1e-6:
                walls.append(([project(p) for p in wall], material.shade(normal)))
        self.items.append(('notch', cut, walls))

    def text(self, text, centre, height, colour, along=(1, 0)):
        """Bold text printed flat on the plane z = centre[2], reading along the world direction `along`."""
        self.items.append(('text', text, centre, height, colour, along))

    def render(self, size, margin):
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
        ctx = cairo.Context(surface)
        points = [p for item in self.items if item[0] in ('face', 'gradient') for p in item[1]]
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        scale = (size - 2 * margin) / max(max(xs) - min(xs), max(ys) - min(ys))
        ctx.translate(size / 2, size / 2)
        ctx.scale(scale, scale)
        ctx.translate(-(max(xs) + min(xs)) / 2, -(max(ys) + min(ys)) / 2)
        for item in self.items:
            _DRAW[item[0]](ctx, scale, *item[1:])
        return surface


def _path(ctx, points):
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def _draw_face(ctx, scale, points, colour, rim):
    _path(ctx, points)
    ctx.set_source_rgba(*colour)
    if rim is None:
        ctx.fill()
        return
    ctx.fill_preserve()
    ctx.set_source_rgba(*rim)
    ctx.set_line_width(0.7 / scale)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()


def _draw_gradient(ctx, scale, points, start, end, stops):
    pattern = cairo.LinearGradient(*start, *end)
    for offset, colour in stops:
        pattern.add_color_stop_rgba(offset, *colour)
    _path(ctx, points)
    ctx.set_source(pattern)
    ctx.fill()


def _draw_notch(ctx, scale, cut, walls):
    ctx.save()
    _path(ctx, cut)
    ctx.clip()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.paint()
    ctx.set_operator(cairo.OPERATOR_OVER)
    for points, colour in walls:
        _path(ctx, points)
        ctx.set_source_rgba(*colour)
        ctx.fill()
    ctx.restore()


def _draw_text(ctx, scale, text, centre, height, colour, along):
    ax, ay = _unit(along)
    origin = project(centre)
    ex = project((centre[0] + ax, centre[1] + ay, centre[2]))
    ey = project((centre[0] - ay, centre[1] + ax, centre[2]))
    ctx.save()
    ctx.transform(cairo.Matrix(ex[0] - origin[0], ex[1] - origin[1], ey[0] - origin[0], ey[1] - origin[1], *origin))
    ctx.select_font_face('Lato', cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(height / 0.72)  # cap height of the face is about 0.72 em
    extents = ctx.text_extents(text)
    ctx.move_to(-extents.x_advance / 2, height / 2)
    ctx.set_source_rgba(*colour)
    ctx.show_text(text)
    ctx.restore()


_DRAW = {'face': _draw_face, 'gradient': _draw_gradient, 'notch': _draw_notch, 'text': _draw_text}


def rect(x0, y0, x1, y1, chamfer=0.0):
    """Rectangle outline, counter-clockwise seen from above; `chamfer` cuts the (x0, y0) corner."""
    if chamfer:
        return [(x0 + chamfer, y0), (x0, y0 + chamfer), (x0, y1), (x1, y1), (x1, y0)][::-1]
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def circle(cx, cy, radius, sides=24):
    return [(cx + radius * math.cos(2 * math.pi * i / sides), cy + radius * math.sin(2 * math.pi * i / sides))
            for i in range(sides)]


def _hull(points):
    """Convex hull of 2-D points (monotone chain)."""
    points = sorted(set(points))

    def half(seq):
        out = []
        for p in seq:
            while len(out) >= 2 and (out[-1][0] - out[-2][0]) * (p[1] - out[-2][1]) - (out[-1][1] - out[-2][1]) * (p[0] - out[-2][0]) <= 0:
                out.pop()
            out.append(p)
        return out[:-1]

    return half(points) + half(reversed(points))
