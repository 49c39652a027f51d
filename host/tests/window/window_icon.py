"""Checks the icon an X11 window carries (_NET_WM_ICON): 32 x 32 and every pixel opaque."""
import sys

from Xlib import Xatom, display

screen = display.Display()
window = screen.create_resource_object('window', int(sys.argv[1]))
prop = window.get_full_property(screen.intern_atom('_NET_WM_ICON'), Xatom.CARDINAL)
if prop is None:
    sys.exit('the window carries no icon')
# One or more icons, each as width, height, then width * height ARGB pixels.
width, height, *pixels = prop.value[:2 + 32 * 32]
print(f'icon {width} x {height}')
if (width, height) != (32, 32):
    sys.exit('the icon is not 32 x 32')
if any(pixel >> 24 != 0xff for pixel in pixels):
    sys.exit('the icon has pixels that are not opaque')
