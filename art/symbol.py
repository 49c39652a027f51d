"""The flat chip symbol shared by the research pictures and the application's icons.

Geometry is given on a design grid and scaled to the picture; small pictures snap every edge
to whole pixels so that the pins stay crisp.
"""
import math
from dataclasses import dataclass


@dataclass(frozen=True)
class Chip:
    grid: float  # side of the design grid
    body: tuple  # (start, end) of the square body on both axes
    pins: tuple  # centres of the pins along each side
    pin_width: float
    pin_reach: float  # how far the pins stand out from the body
    radius: float = 0.0  # corner radius of the body


class Canvas:
    """Draws in design units on a cairo context of `size` pixels."""

    def __init__(self, ctx, size, grid, snap):
        self.ctx, self.unit, self.snap = ctx, size / grid, snap

    def px(self, value):
        scaled = value * self.unit
        return math.floor(scaled + 0.5) if self.snap else scaled

    def rect(self, x0, y0, x1, y1, radius=0.0):
        x0, y0, x1, y1 = self.px(x0), self.px(y0), self.px(x1), self.px(y1)
        r = min(radius * self.unit, (x1 - x0) / 2, (y1 - y0) / 2)
        ctx = self.ctx
        if r <= 0:
            ctx.rectangle(x0, y0, x1 - x0, y1 - y0)
            return
        ctx.new_sub_path()
        ctx.arc(x1 - r, y0 + r, r, -math.pi / 2, 0)
        ctx.arc(x1 - r, y1 - r, r, 0, math.pi / 2)
        ctx.arc(x0 + r, y1 - r, r, math.pi / 2, math.pi)
        ctx.arc(x0 + r, y0 + r, r, math.pi, 3 * math.pi / 2)
        ctx.close_path()


def pins_path(canvas, chip):
    """Adds the pins on all four sides to the current path."""
    start, end = chip.body
    half = chip.pin_width / 2
    for c in chip.pins:
        canvas.rect(c - half, start - chip.pin_reach, c + half, start)
        canvas.rect(c - half, end, c + half, end + chip.pin_reach)
        canvas.rect(start - chip.pin_reach, c - half, start, c + half)
        canvas.rect(end, c - half, end + chip.pin_reach, c + half)


def body_path(canvas, chip, inset=0.0):
    start, end = chip.body
    canvas.rect(start + inset, start + inset, end - inset, end - inset, max(0.0, chip.radius - inset))
