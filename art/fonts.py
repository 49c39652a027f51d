"""Subsets the five Lato faces the interface declares to the characters it can show.

Reads Debian's fonts-lato and writes ui/static/font/ as WOFF2, with the OFL licence beside the
faces. WOFF2 keeps every outline and hint of the TrueType faces (the look is the same) at about
40 % of their size; it needs python3-brotli.
"""
import logging
import sys
from pathlib import Path

from fontTools import subset

SOURCE = Path('/usr/share/fonts/truetype/lato')
LICENCE = Path('/usr/share/doc/fonts-lato/copyright')
FACES = ('Thin', 'Light', 'Regular', 'Bold', 'Italic')
# Basic Latin, Latin-1 Supplement (with µ), Latin Extended-A (ł, Ž, ő, ğ, …), General
# Punctuation and the euro sign: names in the languages of Europe stay in one face.
UNICODES = [*range(0x20, 0x7F), *range(0xA0, 0x180), *range(0x2000, 0x2070), 0x20AC]
MAX_BYTES = 100_000


def subset_face(face: str, out: Path) -> None:
    options = subset.Options()
    options.name_IDs = ['*']  # keep the copyright and licence records
    options.name_languages = ['*']
    options.notdef_outline = True
    options.flavor = 'woff2'
    font = subset.load_font(str(SOURCE / f'Lato-{face}.ttf'), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=UNICODES)
    subsetter.subset(font)
    target = out / f'Lato-{face}.woff2'
    subset.save_font(font, str(target), options)
    if target.stat().st_size > MAX_BYTES:
        sys.exit(f'{target} is larger than {MAX_BYTES} bytes')


def licence_text() -> str:
    """The faces' own copyright notice followed by the licence from Debian's copyright file."""
    notice = subset.load_font(str(SOURCE / 'Lato-Regular.ttf'), subset.Options())['name'].getDebugName(0)
    stanza = LICENCE.read_text().split('\n\n')[1]
    body = stanza.split('License: OFL-1.1\n', 1)[1]
    lines = ['' if line == ' .' else line[1:] for line in body.splitlines()]
    return f'{notice.strip()}\n\nSIL OPEN FONT LICENSE Version 1.1\n\n' + '\n'.join(lines).rstrip() + '\n'


def main() -> None:
    logging.getLogger('fontTools').setLevel(logging.ERROR)  # the faces' odd creation date is harmless
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for face in FACES:
        subset_face(face, out)
    (out / 'OFL.txt').write_text(licence_text())


if __name__ == '__main__':
    main()
