#!/usr/bin/env python3
"""Draws the launcher's artwork and writes it as Windows resource files.

welcome.bmp   the welcome dialog's picture: 216 x 216 pixels, 8 bits per
              pixel, an uncompressed device-independent bitmap whose 256
              palette entries are all used by the picture.
plaxinow.ico  the icon of the launcher's dialogs: 32 x 32 and 16 x 16, 16
              colours (the standard ones, in which Windows 95 shows icons),
              with rounded corners and a transparent outside.

The picture is a night sky over a ringed planet, crossed by a racing stripe,
with the service's "P" monogram in front: speed and games in the evening.
Everything is computed, nothing is random, so every run writes the same bytes.

Usage: make_artwork.py OUTPUT_DIRECTORY
"""

import math
import os
import struct
import sys

PICTURE_SIZE = 216
ICON_SIZES = (32, 16)
# The sixteen standard colours of a Windows 95 display, in their usual order;
# each pixel of the icon takes the one nearest to the picture's colour there.
ICON_COLOURS = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255),
    (0, 255, 255), (255, 255, 255),
]


def lerp(a, b, t):
    return a + (b - a) * t


def mix(colour_a, colour_b, t):
    return tuple(int(round(lerp(a, b, t))) for a, b in zip(colour_a, colour_b))


class Ramp:
    """A run of palette entries that blends through a list of colour stops."""

    def __init__(self, first_index, length, stops):
        self.first_index = first_index
        self.length = length
        self.stops = stops

    def colour(self, step):
        position = step / (self.length - 1) * (len(self.stops) - 1)
        lower = min(int(position), len(self.stops) - 2)
        return mix(self.stops[lower], self.stops[lower + 1], position - lower)

    def index(self, t):
        """Palette index for t in [0, 1] along the ramp."""
        t = min(max(t, 0.0), 1.0)
        return self.first_index + int(round(t * (self.length - 1)))


def make_ramps():
    lengths_and_stops = [
        ("sky", 80, [(8, 10, 40), (30, 20, 80), (92, 36, 120), (196, 72, 120)]),
        ("planet", 64, [(6, 24, 56), (20, 84, 140), (64, 170, 200), (200, 244, 250)]),
        ("stripe", 48, [(200, 40, 20), (250, 120, 20), (255, 200, 40), (255, 250, 190)]),
        ("monogram", 32, [(120, 130, 160), (220, 226, 240), (255, 255, 255)]),
        ("glow", 32, [(40, 30, 90), (60, 120, 180), (150, 230, 255)]),
    ]
    ramps = {}
    first_index = 0
    for name, length, stops in lengths_and_stops:
        ramps[name] = Ramp(first_index, length, stops)
        first_index += length
    assert first_index == 256
    return ramps


def palette_of(ramps):
    palette = []
    for ramp in ramps.values():
        palette.extend(ramp.colour(step) for step in range(ramp.length))
    return palette


def stars(count):
    """Star positions from a fixed linear congruential sequence."""
    state = 20240601
    positions = []
    for _ in range(count):
        state = (state * 1103515245 + 12345) % (1 << 31)
        x = (state % 10000) / 10000
        state = (state * 1103515245 + 12345) % (1 << 31)
        y = (state % 10000) / 10000 * 0.55
        positions.append((x, y))
    return positions


class Scene:
    """The picture in unit coordinates: x to the right, y downwards."""

    planet_centre = (0.64, 0.34)
    planet_radius = 0.24
    halo_width = 0.07
    stripe_slope = -0.42
    stripe_offset = 0.86
    stripe_bands = ((0.0, 0.070), (0.095, 0.125), (0.145, 0.160))

    def __init__(self, ramps, size):
        self.ramps = ramps
        self.pixel = 1.0 / size
        self.stars = stars(36) if size >= 64 else []

    def sky(self, x, y):
        wave = 0.03 * math.sin(x * 5.0)
        return self.ramps["sky"].index(y * 0.97 + wave)

    def star(self, x, y):
        for sx, sy in self.stars:
            if abs(x - sx) < self.pixel * 0.9 and abs(y - sy) < self.pixel * 0.9:
                return self.ramps["monogram"].index(1.0)
        return None

    def planet(self, x, y):
        cx, cy = self.planet_centre
        dx, dy = (x - cx) / self.planet_radius, (y - cy) / self.planet_radius
        distance = math.hypot(dx, dy)
        if distance <= 1.0:
            dz = math.sqrt(1.0 - distance * distance)
            light = max(0.0, (-0.55 * dx - 0.6 * dy + 0.58 * dz))
            bands = 0.06 * math.sin(dy * 9.0 + dx * 1.5)
            return self.ramps["planet"].index(light * 0.95 + bands + 0.02)
        outside = (distance - 1.0) * self.planet_radius / self.halo_width
        if outside < 1.0:
            return self.ramps["glow"].index(1.0 - outside)
        return None

    def ring(self, x, y, front):
        """The planet's ring, a tilted ellipse; front or back half."""
        cx, cy = self.planet_centre
        angle = -0.35
        u = (x - cx) * math.cos(angle) - (y - cy) * math.sin(angle)
        v = (x - cx) * math.sin(angle) + (y - cy) * math.cos(angle)
        r = math.hypot(u / 0.40, v / 0.085)
        if not 0.80 <= r <= 1.0 or (v > 0) != front:
            return None
        return self.ramps["glow"].index(0.35 + 0.65 * (1.0 - abs(r - 0.9) * 10))

    def stripe(self, x, y):
        centre_line = self.stripe_offset + self.stripe_slope * x + 0.05 * math.sin(x * 3.2)
        depth = centre_line - y
        for near, far in self.stripe_bands:
            if near <= depth < far:
                along = x * 0.8 + (depth - near) / (far - near) * 0.2
                return self.ramps["stripe"].index(along)
        return None

    def monogram(self, x, y):
        """A bold "P" with a dark outline, lit from above."""
        left, top, bottom = 0.10, 0.40, 0.90
        stem_width = 0.11
        bowl_centre = (left + stem_width + 0.02, 0.545)
        bowl_outer, bowl_inner = 0.145, 0.055
        outline = max(0.018, self.pixel)

        def inside(grow):
            in_stem = (left - grow <= x <= left + stem_width + grow
                       and top - grow <= y <= bottom + grow)
            dx, dy = x - bowl_centre[0], y - bowl_centre[1]
            distance = math.hypot(dx, dy)
            in_bowl = (dx >= -0.02 and bowl_inner - grow <= distance <= bowl_outer + grow)
            in_bar = (left <= x <= bowl_centre[0] and
                      abs(abs(dy) - (bowl_outer + bowl_inner) / 2) <= (bowl_outer - bowl_inner) / 2 + grow
                      and dx < 0)
            return in_stem or in_bowl or in_bar

        if inside(0.0):
            shade = 1.0 - (y - top) / (bottom - top)
            return self.ramps["monogram"].index(shade)
        if inside(outline):
            return self.ramps["sky"].index(0.0)
        return None

    def index_at(self, x, y):
        for layer in (self.monogram, self.stripe):
            found = layer(x, y)
            if found is not None:
                return found
        for found in (self.ring(x, y, front=True), self.planet(x, y),
                      self.ring(x, y, front=False), self.star(x, y)):
            if found is not None:
                return found
        return self.sky(x, y)

    def render(self, size):
        """Rows of palette indices, top row first."""
        return [[self.index_at((col + 0.5) / size, (row + 0.5) / size) for col in range(size)]
                for row in range(size)]


def bitmap_info_header(width, height, bits, image_size, colours_used):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size,
                       2835, 2835, colours_used, 0)


def colour_table(palette):
    return b"".join(struct.pack("<BBBB", blue, green, red, 0) for red, green, blue in palette)


def padded_row(row_bytes):
    return row_bytes + b"\0" * (-len(row_bytes) % 4)


def eight_bit_rows(rows):
    """Pixel rows of an 8-bit DIB: bottom row first, each padded to 4 bytes."""
    return b"".join(padded_row(bytes(row)) for row in reversed(rows))


def write_bitmap(path, rows, palette):
    size = len(rows)
    pixels = eight_bit_rows(rows)
    header = bitmap_info_header(size, size, 8, len(pixels), len(palette))
    table = colour_table(palette)
    offset = 14 + len(header) + len(table)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    with open(path, "wb") as output:
        output.write(file_header + header + table + pixels)


def rounded_square_mask(size):
    """AND mask rows of the icon: 1 (transparent) outside its rounded corners."""
    radius = size / 4

    def outside(col, row):
        dx = max(radius - (col + 0.5), (col + 0.5) - (size - radius), 0.0)
        dy = max(radius - (row + 0.5), (row + 0.5) - (size - radius), 0.0)
        return math.hypot(dx, dy) > radius

    rows = []
    for row in range(size):
        bits = [1 if outside(col, row) else 0 for col in range(size)]
        packed = bytes(sum(bit << (7 - n) for n, bit in enumerate(bits[i:i + 8]))
                       for i in range(0, size, 8))
        rows.append(packed)
    return rows


def nearest_icon_colour(colour):
    return min(range(len(ICON_COLOURS)),
               key=lambda index: sum((a - b) ** 2 for a, b in zip(colour, ICON_COLOURS[index])))


def four_bit_rows(rows):
    """Pixel rows of a 4-bit DIB: bottom row first, two pixels a byte (the
    left one in the high half), each row padded to 4 bytes."""
    return b"".join(padded_row(bytes(row[i] << 4 | row[i + 1] for i in range(0, len(row), 2)))
                    for row in reversed(rows))


def icon_image(size, ramps, palette):
    """One image of the icon: the picture's scene drawn at that size in the
    sixteen colours, black where the mask leaves the screen showing."""
    to_icon = [nearest_icon_colour(colour) for colour in palette]
    mask = rounded_square_mask(size)
    rows = []
    for row, mask_row in zip(Scene(ramps, size).render(size), mask):
        rows.append([0 if mask_row[col // 8] >> (7 - col % 8) & 1 else to_icon[index]
                     for col, index in enumerate(row)])
    colour = four_bit_rows(rows)
    and_mask = b"".join(padded_row(mask_row) for mask_row in reversed(mask))
    header = bitmap_info_header(size, size * 2, 4, len(colour) + len(and_mask), len(ICON_COLOURS))
    return header + colour_table(ICON_COLOURS) + colour + and_mask


def write_icon(path, ramps, palette):
    images = [icon_image(size, ramps, palette) for size in ICON_SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, image in zip(ICON_SIZES, images):
        entries += struct.pack("<BBBBHHII", size, size, len(ICON_COLOURS), 0, 1, 4, len(image), offset)
        offset += len(image)
    with open(path, "wb") as output:
        output.write(directory + entries + b"".join(images))


def main(arguments):
    if len(arguments) != 1:
        sys.exit(__doc__.strip().splitlines()[-1])
    output_directory = arguments[0]
    os.makedirs(output_directory, exist_ok=True)
    ramps = make_ramps()
    palette = palette_of(ramps)
    picture = Scene(ramps, PICTURE_SIZE).render(PICTURE_SIZE)
    unused = set(range(256)) - {index for row in picture for index in row}
    if unused:
        sys.exit("make_artwork.py: palette entries not in the picture: %s" % sorted(unused))
    write_bitmap(os.path.join(output_directory, "welcome.bmp"), picture, palette)
    write_icon(os.path.join(output_directory, "plaxinow.ico"), ramps, palette)


if __name__ == "__main__":
    main(sys.argv[1:])
