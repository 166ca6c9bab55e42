#!/usr/bin/env python3
"""Where to press and where to drag in the game's window for a shot, as the game maps a
pointer to an aim: through the playfield's fit to the window, from the start planet's centre,
snapped to whole steps or tenths. Prints the window pixels of the press (on the ship) and of
the drag's end, the shot they give, and the wheel notches (tenths or whole steps, as the drag
snaps) still needed for the speed.

  mouse_aim.py LEVEL WIDTH HEIGHT FROM_AIM TARGET_AIM TARGET_SPEED whole|tenths

Aims and speeds in tenths (900 = 90.0 degrees, 30 = speed 3.0); FROM_AIM is the aim the
ship has now, which says where it stands on its planet.
"""
import math
import struct
import sys

GRAB_RADIUS = 26.0
UNITS_PER_SPEED = 40.0


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def llround(value):
    return math.floor(value + 0.5) if value >= 0 else -math.floor(-value + 0.5)


def fit(width, height):
    if width * 720 > height * 1280:
        fh = height
        fw = llround(height * 1280 / 720)
    else:
        fw = width
        fh = llround(width * 720 / 1280)
    return (width - fw) // 2, (height - fh) // 2, fw, fh


def world_of(px, py, width, height):
    fx, fy, fw, fh = fit(width, height)
    top = height - fy - fh
    sx = f32(1280.0 / fw)
    sy = f32(720.0 / fh)
    vx = (px - fx) * sx
    vy = (py - top) * sy
    return f32(vx), f32(720.0 - vy)


def window_of(wx, wy, width, height):
    fx, fy, fw, fh = fit(width, height)
    top = height - fy - fh
    return fx + wx * fw / 1280.0, top + (720.0 - wy) * fh / 720.0


def aim_at(point, centre, rest, tenths):
    dx = point[0] - centre[0]
    dy = point[1] - centre[1]
    reach = math.hypot(dx, dy)
    degrees = math.atan2(dy, dx) * 180.0 / math.pi
    steps = llround(degrees * 10.0) if tenths else llround(degrees) * 10
    aim = ((steps % 3600) + 3600) % 3600
    speed = 1.0 + (reach - rest) / UNITS_PER_SPEED
    speed_steps = llround(speed * 10.0) if tenths else llround(speed) * 10
    return aim, min(70, max(10, speed_steps))


def start_planet(level):
    numbers = open(level).read().split()
    masses = int(numbers[0])
    at = 1 + masses * 5
    # mass radius r g b x y vx vy
    radius = f32(float(numbers[at + 2]))
    x = f32(float(numbers[at + 6]))
    y = f32(float(numbers[at + 7]))
    return (x, y), f32(radius + 20.0)


def main():
    level, width, height, from_aim, aim, speed, mode = sys.argv[1:8]
    width, height = int(width), int(height)
    from_aim, aim, speed = int(from_aim), int(aim), int(speed)
    tenths = mode == "tenths"
    centre, rest = start_planet(level)
    angle = f32(from_aim / 10.0 * f32(math.pi / 180.0))
    ship = (centre[0] + rest * math.cos(angle), centre[1] + rest * math.sin(angle))
    press = None
    px, py = window_of(ship[0], ship[1], width, height)
    for candidate in sorted(((round(px) + i, round(py) + j) for i in range(-3, 4)
                             for j in range(-3, 4)),
                            key=lambda c: (c[0] - px) ** 2 + (c[1] - py) ** 2):
        wx, wy = world_of(*candidate, width, height)
        if math.hypot(wx - ship[0], wy - ship[1]) <= GRAB_RADIUS - 6.0:
            press = candidate
            break
    direction = math.radians(aim / 10.0)
    best = None
    reach = rest + (speed - 10) / 10.0 * UNITS_PER_SPEED
    # The exact shot first; else the aim far out along its line (finer there), the speed
    # then set with the wheel.
    reaches = [reach] + [reach + 10.0 * k for k in range(1, 120)]
    for r in reaches:
        wx = centre[0] + r * math.cos(direction)
        wy = centre[1] + r * math.sin(direction)
        cx, cy = window_of(wx, wy, width, height)
        if not (0 <= cx < width and 0 <= cy < height):
            break
        for i in range(-4, 5):
            for j in range(-4, 5):
                pixel = (round(cx) + i, round(cy) + j)
                if not (0 <= pixel[0] < width and 0 <= pixel[1] < height):
                    continue
                got = aim_at(world_of(*pixel, width, height), centre, rest, tenths)
                if got[0] != aim:
                    continue
                if got[1] == speed:
                    best = (pixel, got)
                    break
                if best is None or (best[1][1] != speed and r == reaches[0]):
                    best = (pixel, got)
            if best is not None and best[1][1] == speed:
                break
        if best is not None and best[1][1] == speed:
            break
    if press is None or best is None:
        print("unreachable")
        sys.exit(1)
    (tx, ty), (got_aim, got_speed) = best
    notches = (speed - got_speed) if tenths else (speed - got_speed) // 10
    print(press[0], press[1], tx, ty, got_aim, got_speed, notches)


main()
