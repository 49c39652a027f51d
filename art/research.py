"""The research pictures: a black chip symbol whose die is whole, split in two or split in four."""
import sys
from pathlib import Path

import cairo

from symbol import Canvas, Chip, body_path, pins_path

SIZE = 85
CHIP = Chip(grid=SIZE, body=(18, 67), pins=(28.5, 38.5, 48.5, 58.5), pin_width=5, pin_reach=10, radius=6)
RING = 5  # width of the body's outline
DIE = (29, 56)
GAP = 3
# Die pieces per picture, as (columns, rows).
PICTURES = {'cpu': (1, 1), 'cpu_dual': (2, 1), 'cpu_quad': (2, 2)}


def draw(columns, rows):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, SIZE, SIZE)
    ctx = cairo.Context(surface)
    canvas = Canvas(ctx, SIZE, SIZE, snap=False)
    ctx.set_source_rgb(0, 0, 0)
    pins_path(canvas, CHIP)
    ctx.fill()
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    body_path(canvas, CHIP)
    body_path(canvas, CHIP, inset=RING)
    ctx.fill()
    start, end = DIE
    width = (end - start - GAP * (columns - 1)) / columns
    height = (end - start - GAP * (rows - 1)) / rows
    for col in range(columns):
        for row in range(rows):
            x, y = start + col * (width + GAP), start + row * (height + GAP)
            canvas.rect(x, y, x + width, y + height, radius=2)
    ctx.fill()
    return surface


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, (columns, rows) in PICTURES.items():
        draw(columns, rows).write_to_png(str(out / f'{name}.png'))


if __name__ == '__main__':
    main()
