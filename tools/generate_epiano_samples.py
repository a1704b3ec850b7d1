#!/usr/bin/env python3
"""Synthesises the preview electric-piano samples, resources/samples/EP1_024.wav .. EP1_100.wav.

Each note is a struck tine read through a magnetic pickup:
  * the tine swings as a decaying sine (after a hammer-contact rise), plus two short-lived
    bending modes near 7 and 20 times the fundamental that give the bell of the attack;
  * the pickup's flux is a nonlinear function of the tine's position, and its output is the
    flux's rate of change, so the bark (2nd and 3rd harmonics) fades faster than the
    fundamental, as on the real instrument;
  * a gentle low-pass, a DC blocker and a raised-cosine fade to exactly zero finish it.
Every note is matched in K-weighted loudness over its first 1.5 s, then one common gain puts the
highest true peak at -1 dBTP. 16-bit with seeded TPDF dither, so the output is reproducible.

usage: tools/generate_epiano_samples.py [--out DIR] [--notes 24 60 ...]

Python 3 standard library only.
"""

import argparse
import array
import math
import os
import sys
import wave

SAMPLE_RATE = 44100
ROOT_NOTES = list (range (24, 101, 4))

# Fundamental decay times (T60, seconds) measured on a real tine piano, by frequency.
T60_POINTS = [(110.0, 28.0), (293.7, 19.0), (659.3, 5.7), (2093.0, 1.7)]
LONGEST_T60 = 12.0            # so the bass notes can still fade out cleanly within 8 s
PICKUP_OFFSET = 0.33          # tine sideways offset over the pickup gap: brings the fundamental back
LOW_PASS_HZ = 5000.0
TARGET_TRUE_PEAK_DB = -1.0
LOUDNESS_WINDOW_SECONDS = 1.5


def midi_to_hz (note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def lerp (a, b, amount):
    return a + (b - a) * amount


def note_position (note):
    """0 at the lowest root, 1 at the highest."""
    return (note - ROOT_NOTES[0]) / float (ROOT_NOTES[-1] - ROOT_NOTES[0])


def fundamental_t60 (f0):
    """Log-log interpolation through the measured points, extended along the end segments."""
    points = T60_POINTS
    if f0 <= points[1][0]:
        (fa, ta), (fb, tb) = points[0], points[1]
    elif f0 >= points[-2][0]:
        (fa, ta), (fb, tb) = points[-2], points[-1]
    else:
        for (fa, ta), (fb, tb) in zip (points, points[1:]):
            if fa <= f0 <= fb:
                break
    slope = math.log (tb / ta) / math.log (fb / fa)
    return min (LONGEST_T60, ta * (f0 / fa) ** slope)


def bell_t60 (f0):
    return min (0.6, max (0.05, 0.25 * math.sqrt (261.6 / f0)))


def swing_amplitude (note):
    """Tine swing relative to the pickup gap for one medium touch: the bass barks, the top is pure."""
    if note <= 52:
        return 0.5
    return lerp (0.5, 0.15, (note - 52) / 48.0)


def duration_seconds (note):
    return lerp (8.3, 6.8, note_position (note))


def fade_out_seconds (note):
    return lerp (1.0, 0.3, note_position (note))


def per_sample_decay (t60):
    return math.exp (-math.log (1000.0) / (t60 * SAMPLE_RATE))


class RaisedCosineRise:
    """0 at t = 0, 1 after `seconds`."""

    def __init__ (self, seconds):
        self.length = max (1, int (round (seconds * SAMPLE_RATE)))

    def at (self, n):
        if n >= self.length:
            return 1.0
        return 0.5 - 0.5 * math.cos (math.pi * n / self.length)


def synthesise_note (note, seconds=None):
    """Returns the note as a list of floats, before loudness matching: the whole note, or only
    its first `seconds` (identical to the start of the whole note, as the fade-out comes later)."""
    f0 = midi_to_hz (note)
    count = int (round (duration_seconds (note) * SAMPLE_RATE))
    full_count = count
    if seconds is not None:
        count = min (count, int (round (seconds * SAMPLE_RATE)))
    omega = 2.0 * math.pi * f0 / SAMPLE_RATE

    swing = swing_amplitude (note)
    tine_decay = per_sample_decay (fundamental_t60 (f0))
    hammer = RaisedCosineRise (min (0.020, max (0.0006, 0.75 / f0)))

    # Pickup slope at rest: the fundamental's output level, the reference for the bell partials.
    slope_at_rest = 2.0 * PICKUP_OFFSET / (1.0 + PICKUP_OFFSET ** 2) ** 2
    loudest_harmonic = slope_at_rest * swing
    bell_rise = RaisedCosineRise (0.0006)
    bells = []
    for ratio, level_db in ((7.0, -14.0), (20.0, -20.0)):
        frequency = f0 * ratio
        if frequency > 0.45 * SAMPLE_RATE:
            continue
        decay = per_sample_decay (bell_t60 (f0))
        # the level is given at 10 ms, so start correspondingly louder
        start_level = loudest_harmonic * 10.0 ** (level_db / 20.0) / decay ** (0.010 * SAMPLE_RATE)
        bells.append ((2.0 * math.pi * frequency / SAMPLE_RATE, start_level, decay))

    flux_to_output = SAMPLE_RATE / (2.0 * math.pi * f0)   # keeps the level flat across pitch
    low_pass = math.exp (-2.0 * math.pi * LOW_PASS_HZ / SAMPLE_RATE)
    sin = math.sin

    out = [0.0] * count
    tine_level = swing
    previous_flux = 1.0 / (1.0 + PICKUP_OFFSET ** 2)
    filtered = 0.0
    dc_in = 0.0
    dc_out = 0.0
    bell_levels = [b[1] for b in bells]

    for n in range (count):
        x = tine_level * hammer.at (n) * sin (omega * n)
        tine_level *= tine_decay

        d = x - PICKUP_OFFSET
        flux = 1.0 / (1.0 + d * d)
        y = (flux - previous_flux) * flux_to_output
        previous_flux = flux

        if bells:
            rise = bell_rise.at (n)
            for i, (bell_omega, _, decay) in enumerate (bells):
                y += rise * bell_levels[i] * sin (bell_omega * n)
                bell_levels[i] *= decay

        filtered = (1.0 - low_pass) * y + low_pass * filtered
        dc_out = filtered - dc_in + 0.995 * dc_out
        dc_in = filtered
        out[n] = dc_out

    out[0] = 0.0
    if count < full_count:
        return out

    fade_length = int (round (fade_out_seconds (note) * SAMPLE_RATE))
    fade_start = count - fade_length
    for k in range (fade_length):
        out[fade_start + k] *= 0.5 + 0.5 * math.cos (math.pi * k / (fade_length - 1))
    out[-1] = 0.0
    return out


class Biquad:
    def __init__ (self, b0, b1, b2, a0, a1, a2):
        self.b = (b0 / a0, b1 / a0, b2 / a0)
        self.a = (a1 / a0, a2 / a0)

    def run (self, samples):
        b0, b1, b2 = self.b
        a1, a2 = self.a
        x1 = x2 = y1 = y2 = 0.0
        result = []
        for x in samples:
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            result.append (y)
        return result


def k_weighting_filters ():
    """The two stages of the broadcast loudness weighting, designed for this sample rate."""
    gain_db, q, fc = 3.999843853973347, 0.7071752369554196, 1681.974450955533
    a = 10.0 ** (gain_db / 40.0)
    w0 = 2.0 * math.pi * fc / SAMPLE_RATE
    alpha = math.sin (w0) / (2.0 * q)
    c = math.cos (w0)
    shelf = Biquad (a * ((a + 1) + (a - 1) * c + 2 * math.sqrt (a) * alpha),
                    -2 * a * ((a - 1) + (a + 1) * c),
                    a * ((a + 1) + (a - 1) * c - 2 * math.sqrt (a) * alpha),
                    (a + 1) - (a - 1) * c + 2 * math.sqrt (a) * alpha,
                    2 * ((a - 1) - (a + 1) * c),
                    (a + 1) - (a - 1) * c - 2 * math.sqrt (a) * alpha)

    q, fc = 0.5003270373238773, 38.13547087602444
    w0 = 2.0 * math.pi * fc / SAMPLE_RATE
    alpha = math.sin (w0) / (2.0 * q)
    c = math.cos (w0)
    high_pass = Biquad ((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha)
    return shelf, high_pass


def loudness_lufs (samples):
    window = samples[: int (LOUDNESS_WINDOW_SECONDS * SAMPLE_RATE)]
    shelf, high_pass = k_weighting_filters()
    weighted = high_pass.run (shelf.run (window))
    mean_square = sum (v * v for v in weighted) / len (weighted)
    return -0.691 + 10.0 * math.log10 (mean_square)


def true_peak (samples):
    """Peak of the 4x oversampled signal (windowed-sinc interpolation near the loudest samples)."""
    sample_peak = max (abs (v) for v in samples)
    taps = 16
    peak = sample_peak
    for n in range (taps, len (samples) - taps):
        if abs (samples[n]) < 0.7 * sample_peak:
            continue
        for phase in (0.25, 0.5, 0.75):
            total = 0.0
            for k in range (-taps + 1, taps + 1):
                t = k - phase
                window = 0.5 + 0.5 * math.cos (math.pi * t / taps)
                total += samples[n + k] * window * math.sin (math.pi * t) / (math.pi * t)
            peak = max (peak, abs (total))
    return peak


class Dither:
    """Triangular dither of +-1 LSB from a fixed linear congruential generator."""

    def __init__ (self, seed):
        self.state = (seed * 2654435761 + 12345) & 0xffffffff

    def next_uniform (self):
        self.state = (self.state * 1664525 + 1013904223) & 0xffffffff
        return self.state / 4294967296.0

    def next (self):
        return self.next_uniform() - self.next_uniform()


def to_pcm16 (samples, seed):
    dither = Dither (seed)
    pcm = array.array ("h", bytes (2 * len (samples)))
    for n, v in enumerate (samples):
        scaled = v * 32767.0
        if abs (scaled) < 0.5:
            continue   # no dither in (near) digital silence, so the tails end at exact zero
        q = int (math.floor (scaled + dither.next() + 0.5))
        pcm[n] = max (-32768, min (32767, q))
    if sys.byteorder != "little":
        pcm.byteswap()
    return pcm.tobytes()


def write_wav (path, pcm_bytes):
    with wave.open (path, "wb") as wav:
        wav.setnchannels (1)
        wav.setsampwidth (2)
        wav.setframerate (SAMPLE_RATE)
        wav.writeframes (pcm_bytes)


def sample_name (note):
    return "EP1_%03d.wav" % note


def note_gains ():
    """Per-note gain: equal loudness, then one common gain for the highest true peak. Both are
    measured on the first LOUDNESS_WINDOW_SECONDS of each note, where its peak lies (the notes
    only decay after their attack), so the gains need no complete note."""
    target_lufs = -20.0
    gains = {}
    highest_peak = 0.0
    for note in ROOT_NOTES:
        start = synthesise_note (note, LOUDNESS_WINDOW_SECONDS)
        gains[note] = 10.0 ** ((target_lufs - loudness_lufs (start)) / 20.0)
        highest_peak = max (highest_peak, true_peak ([v * gains[note] for v in start]))

    common_gain = 10.0 ** (TARGET_TRUE_PEAK_DB / 20.0) / highest_peak
    return {note: gain * common_gain for note, gain in gains.items()}


def render_all (notes_to_write, out_folder):
    gains = note_gains()

    os.makedirs (out_folder, exist_ok=True)
    for note in notes_to_write:
        samples = [v * gains[note] for v in synthesise_note (note)]
        path = os.path.join (out_folder, sample_name (note))
        write_wav (path, to_pcm16 (samples, seed=note))
        print ("wrote", path)


def main():
    here = os.path.dirname (os.path.abspath (__file__))
    parser = argparse.ArgumentParser (description=__doc__.splitlines()[0])
    parser.add_argument ("--out", default=os.path.join (here, "..", "resources", "samples"))
    parser.add_argument ("--notes", type=int, nargs="*", default=ROOT_NOTES)
    args = parser.parse_args()

    unknown = [n for n in args.notes if n not in ROOT_NOTES]
    if unknown:
        parser.error ("not a sample root: %s" % unknown)

    render_all (args.notes, os.path.normpath (args.out))


if __name__ == "__main__":
    main()
