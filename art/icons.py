"""The application's own icons: a white chip on coral.

- ui/static/favicon.png: 32 x 32 RGB, the chip as a white outline on a full coral square;
- host/platform/window/window_icon.rgba: 32 x 32 raw RGBA (straight alpha, rows from the top, all
  opaque), the chip filled white on a full coral square;
- packaging/icons/hicolor/: the filled chip on a rounded coral tile, as PNG from 16 to 512
  pixels and as SVG.
"""
import sys
from dataclasses import dataclass
from pathlib import Path

import cairo

from symbol import Canvas, Chip, body_path, pins_path

APP_ID = 'com.quillon.fkmodtool'
CORAL = (246 / 255, 100 / 255, 100 / 255)
WHITE = (1, 1, 1)
APP_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


@dataclass(frozen=True)
class Design:
    chip: Chip
    outline: float  # width of the body's outline in the outlined chip
    die: tuple  # (start, end) of the coral frame drawn on the filled chip
    hole: tuple  # (start, end) of the white middle of that frame
    tile_radius: float


# Up to 48 pixels edges snap to whole pixels; the smallest icon has its own coarser grid.
DESIGN = Design(Chip(grid=32, body=(9, 23), pins=(12, 16, 20), pin_width=2, pin_reach=4, radius=1.5),
                outline=2, die=(11, 21), hole=(13, 19), tile_radius=6)
SMALL = Design(Chip(grid=16, body=(4, 12), pins=(6.5, 9.5), pin_width=1, pin_reach=2, radius=0.5),
               outline=1, die=(6, 10), hole=(7, 9), tile_radius=3)


def outline_chip(canvas, design):
    ctx, chip = canvas.ctx, design.chip
    ctx.set_source_rgb(*WHITE)
    pins_path(canvas, chip)
    ctx.fill()
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    body_path(canvas, chip)
    body_path(canvas, chip, inset=design.outline)
    ctx.fill()


def filled_chip(canvas, design):
    """White body and pins; the die is a coral frame in the middle of the body."""
    ctx = canvas.ctx
    ctx.set_source_rgb(*WHITE)
    pins_path(canvas, design.chip)
    body_path(canvas, design.chip)
    ctx.fill()
    ctx.set_source_rgb(*CORAL)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    canvas.rect(design.die[0], design.die[0], design.die[1], design.die[1])
    canvas.rect(design.hole[0], design.hole[0], design.hole[1], design.hole[1])
    ctx.fill()


def draw_icon(ctx, size, draw, rounded, snap):
    design = SMALL if size <= 16 else DESIGN
    canvas = Canvas(ctx, size, design.chip.grid, snap)
    ctx.set_source_rgb(*CORAL)
    canvas.rect(0, 0, design.chip.grid, design.chip.grid, design.tile_radius if rounded else 0)
    ctx.fill()
    draw(canvas, design)


def picture(size, fmt, draw, rounded):
    surface = cairo.ImageSurface(fmt, size, size)
    draw_icon(cairo.Context(surface), size, draw, rounded, snap=size <= 48)
    return surface


def window_icon_bytes():
    """The filled chip as straight RGBA; every pixel is opaque, so cairo's premultiplied BGRA just reorders."""
    surface = picture(32, cairo.FORMAT_RGB24, filled_chip, rounded=False)
    surface.flush()
    data, stride = bytes(surface.get_data()), surface.get_stride()
    rows = (data[y * stride:y * stride + 32 * 4] for y in range(32))
    return b''.join(bytes((row[i + 2], row[i + 1], row[i], 255)) for row in rows for i in range(0, 128, 4))


def app_svg(path):
    surface = cairo.SVGSurface(str(path), 512, 512)
    surface.set_document_unit(cairo.SVGUnit.PX)
    draw_icon(cairo.Context(surface), 512, filled_chip, rounded=True, snap=False)
    surface.finish()


def main():
    root = Path(sys.argv[1])
    picture(32, cairo.FORMAT_RGB24, outline_chip, rounded=False).write_to_png(str(root / 'ui/static/favicon.png'))
    (root / 'host/platform/window/window_icon.rgba').write_bytes(window_icon_bytes())
    icons = root / 'packaging/icons/hicolor'
    for size in APP_SIZES:
        folder = icons / f'{size}x{size}/apps'
        folder.mkdir(parents=True, exist_ok=True)
        picture(size, cairo.FORMAT_ARGB32, filled_chip, rounded=True).write_to_png(str(folder / f'{APP_ID}.png'))
    (icons / 'scalable/apps').mkdir(parents=True, exist_ok=True)
    app_svg(icons / f'scalable/apps/{APP_ID}.svg')


if __name__ == '__main__':
    main()
