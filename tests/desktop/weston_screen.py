"""Reads a screenshot of the program on a Wayland-only desktop.

Finds the main menu by its art (the place where the most of a grid of
points of menu_background matches the screen), tells whether it lies on the
screen whole, and measures the character: the pixels of its outline's dark
rim and how much of the box around them they fill (a figure drawn with
transparency fills little of it; an opaque window fills all of it).

usage: weston_screen.py <screenshot.png> <menu_background.png>
prints: "menu whole at X,Y (N% of its art seen); rim R pixels in WxH, fill F%"
"""

import subprocess
import sys

RIM = (0x10, 0x16, 0x50)
MENU = (800, 600)


def pixels(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True, text=True)
    width, height = map(int, size.stdout.split())
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    return width, height, raw


def close(a, b, tolerance):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def main():
    width, height, screen = pixels(sys.argv[1])
    art_width, art_height, art = pixels(sys.argv[2])

    def at(data, row_width, x, y):
        i = 3 * (y * row_width + x)
        return data[i], data[i + 1], data[i + 2]

    # Points of the art along its sides and across it; few for the search,
    # all of them to confirm the best places.
    grid = [(x, y) for x in range(5, art_width, 53) for y in range(5, art_height, 41)]
    probe = grid[:: max(1, len(grid) // 16)]
    colours = {p: at(art, art_width, *p) for p in grid}

    def matching(points, left, top):
        return sum(close(at(screen, width, left + x, top + y), colours[(x, y)], 12) for x, y in points)

    candidates = []
    for top in range(0, height - art_height + 1):
        for left in range(0, width - art_width + 1):
            hits = matching(probe, left, top)
            if hits * 2 >= len(probe):
                candidates.append((hits, left, top))
    candidates.sort(reverse=True)
    best = max(((matching(grid, left, top), left, top) for _, left, top in candidates[:50]), default=(0, 0, 0))
    seen = 100 * best[0] // len(grid)
    menu = f"menu whole at {best[1]},{best[2]} ({seen}% of its art seen)" if seen >= 50 else "menu not found whole"

    count = 0
    x0, y0, x1, y1 = width, height, -1, -1
    for y in range(height):
        row = 3 * y * width
        for x in range(width):
            i = row + 3 * x
            if close((screen[i], screen[i + 1], screen[i + 2]), RIM, 6):
                count += 1
                x0, y0, x1, y1 = min(x0, x), min(y0, y), max(x1, x), max(y1, y)
    if count:
        box = (x1 - x0 + 1) * (y1 - y0 + 1)
        print(f"{menu}; rim {count} pixels in {x1 - x0 + 1}x{y1 - y0 + 1} at {x0},{y0}, fill {100 * count // box}%")
    else:
        print(f"{menu}; rim 0 pixels, fill 0%")


main()
