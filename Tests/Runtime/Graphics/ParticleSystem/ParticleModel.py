#!/usr/bin/env python3
"""A float32 model of the particle random helpers and emission, rounding every step like SSE
single precision. The tests run it and compare with the engine bit for bit (trigonometry and
powers within 1e-6). Prints one value per line: integers in decimal, floats as 8 hex digits."""

import math
import struct
import sys

M32 = 0xFFFFFFFF


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def bits(x):
    return '%08x' % struct.unpack('<I', struct.pack('<f', x))[0]


UNIT = struct.unpack('<f', struct.pack('<I', 0x34000001))[0]


class Rand:
    def __init__(self, seed):
        self.x = seed & M32
        self.y = (self.x * 1812433253 + 1) & M32
        self.z = (self.y * 1812433253 + 1) & M32
        self.w = (self.z * 1812433253 + 1) & M32

    def get(self):
        t = (self.x ^ (self.x << 11)) & M32
        self.x, self.y, self.z = self.y, self.z, self.w
        self.w = (self.w ^ (self.w >> 19) ^ t ^ (t >> 8)) & M32
        return self.w

    def random01(self):
        return f32(float(self.get() & 0x7FFFFF) * UNIT)

    def ranged(self, a, b):
        # Each step rounded to single precision (a product of two floats is exact in double).
        f = self.random01()
        return f32(f32(a * f) + f32(b * f32(1.0 - f)))

    def ranged_int(self, a, b):
        if a < b:
            return a + self.get() % ((b - a) & M32)
        if a > b:
            return a - self.get() % ((a - b) & M32)
        return a


def on_unit_circle(r):
    angle = f32(6.2831855 * f32(1.0 - r.random01()))
    return f32(math.cos(angle)), f32(math.sin(angle))


def inside_unit_circle(r):
    x, y = on_unit_circle(r)
    radius = f32(math.pow(f32(1.0 - r.random01()), 0.5))
    return f32(x * radius), f32(y * radius)


def unit_vector(r):
    f1 = r.random01()
    z = f32(f32(1.0 - f1) - f1)
    angle = f32(6.2831855 * f32(1.0 - r.random01()))
    radius = f32(math.sqrt(f32(1.0 - f32(z * z))))
    return f32(radius * f32(math.cos(angle))), f32(radius * f32(math.sin(angle))), z


def inside_unit_sphere(r):
    x, y, z = unit_vector(r)
    radius = f32(math.pow(r.random01(), f32(0.33333334)))
    return f32(x * radius), f32(y * radius), f32(z * radius)


def barycentric(r):
    a = r.random01()
    b = r.random01()
    if f32(a + b) > 1.0:
        a = f32(1.0 - a)
        b = f32(1.0 - b)
    return a, b, f32(f32(1.0 - a) - b)


def cmd_rand(seed, n):
    r = Rand(seed)
    print(r.x, r.y, r.z, r.w)
    for _ in range(n):
        print(r.get())
    r = Rand(seed)
    for _ in range(n):
        print(bits(r.random01()))


def cmd_helpers(seed, n):
    r = Rand(seed)
    for _ in range(n):
        for v in on_unit_circle(r) + inside_unit_circle(r) + unit_vector(r) + inside_unit_sphere(r) + barycentric(r):
            print(bits(v))
        print(r.ranged_int(0, 7), r.ranged_int(9, 2))


def cmd_ranged(seed, n, bounds):
    r = Rand(seed)
    for _ in range(n):
        for a, b in bounds:
            print(bits(r.ranged(a, b)))


def cmd_boxemit(seed, count, bx, by, bz):
    initial = Rand(seed)
    shape = Rand(seed)
    ex, ey, ez = f32(bx * 0.5), f32(by * 0.5), f32(bz * 0.5)
    for _ in range(count):
        value = initial.random01()
        p = (shape.ranged(-ex, ex), shape.ranged(-ey, ey), shape.ranged(-ez, ez))
        print(bits(value), bits(p[0]), bits(p[1]), bits(p[2]))


def cmd_emission(rate, length, frames, burst_count, bursts):
    step = f32(1.0 / 64.0)
    time = 0.0
    fraction = 0.0
    total = 0
    for _ in range(frames):
        t0 = time
        time = f32(time + step)
        if time > length:
            time = f32(time - length)
        t1 = time
        t0c, t1c = max(t0, 0.0), max(t1, 0.0)
        wrapped = t0c > t1c
        if wrapped:
            amount = f32(f32(rate * t1c) + f32(rate * f32(length - t0c)))
        else:
            amount = f32(rate * f32(t1c - t0c))
        fraction = f32(fraction + amount)
        count = int(fraction)
        fraction = f32(fraction - count)
        for bt, bn in bursts[:burst_count]:
            if wrapped:
                fires = (0.0 <= bt < t1c) or (t0c <= bt < f32(length + f32(1e-4)))
            else:
                fires = t0c <= bt < t1c
            if fires:
                count += bn
        total += count
        print(total)


def to_byte(v):
    v = min(max(v, 0.0), 1.0)
    return int(f32(f32(v * 255.0) + 0.5))


def lerp_byte(a, b, f):
    d = (b - a) * f
    return a + (d // 256 if d >= 0 else -((-d + 255) // 256))


class Particle:
    pass


def cmd_sim(seed, frames):
    """A looping one-second system: rate 40, box (1, 2, 3), speed 2, lifetime between the
    constants 0.1 and 0.3, colour between (0, 0, 0, 0) and (255, 128, 64, 255); frames of 1/64 s.
    Prints the count after every frame, then the store in order and the bounds."""
    initial = Rand(seed)
    shape = Rand(seed)
    step = f32(1.0 / 64.0)
    length = 1.0
    rate = 40.0
    ex, ey, ez = 0.5, 1.0, 1.5
    lo, hi = f32(0.1), f32(0.3)
    cmin, cmax = (0, 0, 0, 0), (255, 128, 64, 255)
    time = 0.0
    spacing = 0.0
    offset = 0.0
    store = []

    def kill(i):
        store[i] = store[-1]
        store.pop()

    for _ in range(frames):
        t0 = time
        time = f32(time + step)
        if time > length:
            time = f32(time - length)
        t1 = time
        # The live particles' step: the lifetime first, removal by swap, then the move.
        i = 0
        while i < len(store):
            q = store[i]
            q.lifetime = f32(q.lifetime - step)
            if q.lifetime < 0.0:
                kill(i)
                continue
            q.z = f32(q.z + f32(q.vz * step))
            i += 1
        # Emission at the end of the step.
        t0c, t1c = max(t0, 0.0), max(t1, 0.0)
        if t0c > t1c:
            amount = f32(f32(rate * t1c) + f32(rate * f32(length - t0c)))
        else:
            amount = f32(rate * f32(t1c - t0c))
        spacing = f32(1.0 / amount) if amount >= f32(1e-4) else 1.0
        offset = f32(offset + amount)
        count = int(offset)
        offset = f32(offset - count)
        first = len(store)
        for _ in range(count):
            q = Particle()
            q.r = initial.random01()
            c = tuple(lerp_byte(cmin[k], cmax[k], int(f32(f32(q.r * 255.0) + 0.5))) for k in range(4))
            q.color = tuple(to_byte(f32(v / 255.0)) for v in c)
            q.lifetime = q.start = max(f32(f32(q.r * hi) + f32(lo * f32(1.0 - q.r))), 0.0)
            q.x, q.y, q.z = shape.ranged(-ex, ex), shape.ranged(-ey, ey), shape.ranged(-ez, ez)
            q.vz = 2.0
            store.append(q)
        i = first
        while i < len(store):
            q = store[i]
            k = i - first
            frac = f32(f32(k + offset) * spacing) if k < count else 0.0
            age = f32(frac * step)
            q.lifetime = f32(q.lifetime - age)
            if q.lifetime < 0.0:
                kill(i)
                continue
            q.z = f32(q.z + f32(q.vz * f32(step * frac)))
            i += 1
        print(len(store))
    for q in store:
        print(bits(q.x), bits(q.y), bits(q.z), bits(q.lifetime), bits(q.r), '%d,%d,%d,%d' % q.color)
    grow = f32(f32(1.0 * f32(1.42)) * 0.5)
    if store:
        lo3 = [f32(min(getattr(q, a) for q in store) - grow) for a in 'xyz']
        hi3 = [f32(max(getattr(q, a) for q in store) + grow) for a in 'xyz']
    else:
        lo3 = hi3 = [0.0, 0.0, 0.0]
    print(' '.join(bits(v) for v in lo3 + hi3))


def cmd_ellipsoid(seed, count, min_energy, max_energy, min_size, max_size):
    """Start energy and size of the first legacy ellipsoid particles, rotation off."""
    r = Rand(seed)
    for _ in range(count):
        energy = min(max(r.ranged(min_energy, max_energy), 0.0), f32(1e20))
        r.ranged(0.0, 0.1)
        r.random01()
        unit_vector(r)
        r.ranged(0.0, 1.0)
        inside_unit_sphere(r)
        r.ranged(0.0, 0.0)
        size = r.ranged(min_size, max_size)
        print(bits(energy), bits(size))


def main(argv):
    cmd = argv[1]
    if cmd == 'ellipsoid':
        cmd_ellipsoid(int(argv[2]), int(argv[3]), *[f32(float(v)) for v in argv[4:8]])
        return
    if cmd == 'rand':
        cmd_rand(int(argv[2]), int(argv[3]))
    elif cmd == 'helpers':
        cmd_helpers(int(argv[2]), int(argv[3]))
    elif cmd == 'ranged':
        values = [f32(float(v)) for v in argv[4:]]
        cmd_ranged(int(argv[2]), int(argv[3]), [(values[i], values[i + 1]) for i in range(0, len(values), 2)])
    elif cmd == 'boxemit':
        cmd_boxemit(int(argv[2]), int(argv[3]), f32(float(argv[4])), f32(float(argv[5])), f32(float(argv[6])))
    elif cmd == 'sim':
        cmd_sim(int(argv[2]), int(argv[3]))
    elif cmd == 'emission':
        rest = [f32(float(v)) for v in argv[6:]]
        bursts = [(rest[i], int(rest[i + 1])) for i in range(0, len(rest), 2)]
        cmd_emission(f32(float(argv[2])), f32(float(argv[3])), int(argv[4]), int(argv[5]), bursts)
    else:
        raise SystemExit('unknown command ' + cmd)


if __name__ == '__main__':
    main(sys.argv)
