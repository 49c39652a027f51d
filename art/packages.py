"""The seventeen package pictures: 123 x 123 RGBA on a transparent background, one per image key."""
import sys
from pathlib import Path

import grid
from leaded import dip, plcc

SIZE = 123
MARGIN = 3
PICTURES = {
    **{f'DIP{n}': (lambda n=n: dip(n)) for n in (14, 18, 24, 32, 40, 48, 56)},
    **{f'PLCC{n}': (lambda n=n: plcc(n)) for n in (24, 32, 48, 56, 64)},
    'PGA': grid.pga,
    'PGAGold': grid.pga_gold,
    'PGANew': grid.pga_new,
    'PGAModern': grid.pga_modern,
    'LGA': grid.lga,
}


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for key, scene in PICTURES.items():
        scene().render(SIZE, MARGIN).write_to_png(str(out / f'{key}.png'))


if __name__ == '__main__':
    main()
