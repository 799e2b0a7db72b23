"""Every sound of the game, synthesised with numpy (voices with espeak-ng, pitched up for a
small, cute pet) and encoded to MP3 with lame.

All effects are normalised to one loudness and fade in and out over 8 ms, so nothing clicks.
The shower and the two game tunes are loops: their ends are crossfaded (or their note tails
wrapped round to the start), so they repeat without a seam.
"""
import io
import math
import subprocess
import wave

import numpy as np

SR = 44100
TARGET_RMS = 10 ** (-17 / 20)
PEAK = 10 ** (-1 / 20)


def seeded(name):
    seed = 0
    for ch in name:
        seed = (seed * 131 + ord(ch)) % (2 ** 31)
    return np.random.default_rng(seed)


def t_axis(dur):
    return np.arange(int(dur * SR)) / SR


def env_adsr(n, a=0.01, d=0.05, s=0.7, r=0.1):
    e = np.ones(n) * s
    na, nd, nr = int(a * SR), int(d * SR), int(r * SR)
    na = min(na, n)
    e[:na] = np.linspace(0, 1, na, endpoint=False)
    e[na:na + nd] = np.linspace(1, s, len(e[na:na + nd]))
    if nr:
        e[-nr:] *= np.linspace(1, 0, min(nr, n))[-len(e[-nr:]):]
    return e


def osc(freq, dur, kind="sine", phase=0.0):
    """Oscillator; freq may be an array (a glide)."""
    n = int(dur * SR)
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    ph = phase + 2 * np.pi * np.cumsum(f) / SR
    if kind == "sine":
        return np.sin(ph)
    if kind == "tri":
        return 2 / np.pi * np.arcsin(np.sin(ph))
    if kind == "square":
        return np.tanh(4 * np.sin(ph))
    if kind == "saw":
        return 2 * ((ph / (2 * np.pi)) % 1.0) - 1
    raise ValueError(kind)


def bandpass(x, lo, hi):
    X = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1 / SR)
    mask = np.exp(-0.5 * (np.maximum(0, lo - f) / (0.25 * lo + 1)) ** 2) * \
        np.exp(-0.5 * (np.maximum(0, f - hi) / (0.25 * hi + 1)) ** 2)
    return np.fft.irfft(X * mask, len(x))


def formants(x, peaks):
    X = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1 / SR)
    mask = sum(g * np.exp(-0.5 * ((f - c) / bw) ** 2) for c, bw, g in peaks) + 0.02
    return np.fft.irfft(X * mask, len(x))


def place(buf, x, at):
    i = int(at * SR)
    j = min(len(buf), i + len(x))
    buf[i:j] += x[:j - i]


def overlay(*xs):
    """Mix sounds of different lengths, all starting together."""
    out = np.zeros(max(len(x) for x in xs))
    for x in xs:
        out[:len(x)] += x
    return out


def silence(dur):
    return np.zeros(int(dur * SR))


# ---- voice -------------------------------------------------------------------------

def speak(words, pitch=70, speed=150, shift=1.35, voice="en+f4"):
    """espeak-ng says the words; the result is sped up by `shift` (higher, smaller voice)."""
    out = subprocess.run(["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed), "--stdout", words],
                         check=True, capture_output=True).stdout
    with wave.open(io.BytesIO(out)) as w:
        rate = w.getframerate()
        data = np.frombuffer(w.readframes(w.getnframes()), dtype=np.int16).astype(float) / 32768
    n_out = int(len(data) * SR / rate / shift)
    src = np.linspace(0, len(data) - 1, n_out)
    y = np.interp(src, np.arange(len(data)), data)
    nz = np.nonzero(np.abs(y) > 0.01)[0]
    if len(nz):
        y = y[max(0, nz[0] - 200): nz[-1] + 800]
    return y


def syllables(parts, shift=1.4):
    """A laugh or giggle: one spoken syllable after another, each at its own pitch, so the
    voice bounces instead of droning. parts = (syllable, espeak pitch 0-99, gap after it)."""
    out = []
    for syl, pitch, gap in parts:
        v = speak(syl, pitch, 220, shift)
        n = int(0.004 * SR)
        v[:n] *= np.linspace(0, 1, n)
        v[-n:] *= np.linspace(1, 0, n)
        out += [v, silence(gap)]
    return np.concatenate(out)


LAUGHS = {
    "sounds/laugh_01.mp3": [("ha", 95, 0.03), ("ha", 88, 0.03), ("ha", 82, 0.03), ("ha", 76, 0.03), ("haa", 70, 0.0)],
    "sounds/laugh_02.mp3": [("he", 99, 0.02), ("he", 94, 0.02), ("he", 97, 0.02), ("he", 90, 0.02), ("he", 93, 0.02),
                            ("hee", 85, 0.0)],
    "sounds/laugh_03.mp3": [("ha", 80, 0.03), ("ha", 86, 0.12), ("ha", 92, 0.03), ("ha", 86, 0.03), ("ha", 80, 0.03),
                            ("haa", 74, 0.0)],
    "sounds/laugh_04.mp3": [("hi", 99, 0.02), ("hi", 96, 0.02), ("hi", 99, 0.02), ("hi", 92, 0.02), ("hi", 95, 0.02),
                            ("hi", 88, 0.0)],
    "sounds/happy_02.mp3": [("hee", 92, 0.05), ("hee", 99, 0.0)],
    "sounds/happy_06.mp3": [("hi", 90, 0.03), ("hi", 99, 0.03), ("hi", 95, 0.0)],
}


# ---- effects -----------------------------------------------------------------------

def click(freq=1800, dur=0.06, kind="sine"):
    t = t_axis(dur)
    return osc(freq * (1 + 0.5 * np.exp(-t * 60)), dur, kind) * np.exp(-t * 55)


def pop(freq, dur=0.12):
    t = t_axis(dur)
    f = freq * (1 + 2.5 * np.exp(-t * 40))
    return osc(f, dur) * np.exp(-t * 30) + 0.3 * seeded("pop%d" % freq).normal(0, 1, len(t)) * np.exp(-t * 200)


def bubble_cluster(name, n, spread):
    r = seeded(name)
    buf = silence(spread + 0.2)
    for _ in range(n):
        place(buf, pop(r.uniform(400, 1400), 0.1) * r.uniform(0.5, 1), r.uniform(0, spread))
    return buf


def whoosh(dur, name, lo=300, hi=3000):
    r = seeded(name)
    t = t_axis(dur)
    x = bandpass(r.normal(0, 1, len(t)), lo, hi)
    return x * np.sin(np.pi * t / dur) ** 2


def sparkle(name):
    r = seeded(name)
    buf = silence(1.0)
    for k in range(9):
        f = 1600 * 2 ** (k / 7) * r.uniform(0.98, 1.02)
        place(buf, osc(f, 0.35, "sine") * np.exp(-t_axis(0.35) * 9) * 0.6, k * 0.06)
        place(buf, osc(f * 2.01, 0.25) * np.exp(-t_axis(0.25) * 14) * 0.25, k * 0.06)
    return buf


def chew(name):
    r = seeded(name)
    buf = silence(2.1)
    for k in range(7):
        d = 0.12
        crunch = bandpass(r.normal(0, 1, int(d * SR)), 500, 3500) * np.exp(-t_axis(d) * 30)
        place(buf, crunch * r.uniform(0.6, 1), 0.1 + k * 0.28 + r.uniform(-0.02, 0.02))
        place(buf, osc(140, 0.12, "sine") * np.exp(-t_axis(0.12) * 25) * 0.4, 0.1 + k * 0.28)
    return buf


def sip(name):
    r = seeded(name)
    buf = silence(2.0)
    for k in range(4):
        d = 0.25
        t = t_axis(d)
        gulp = osc(320 * np.exp(-t * 4), d, "sine") * np.sin(np.pi * t / d) ** 2
        place(buf, gulp * 0.8, 0.15 + k * 0.42)
        place(buf, bandpass(r.normal(0, 1, int(0.2 * SR)), 1500, 6000) * 0.15 * np.hanning(int(0.2 * SR)),
              0.05 + k * 0.42)
    return buf


def thump(name):
    t = t_axis(0.25)
    body = osc(160 * np.exp(-t * 8), 0.25) * np.exp(-t * 14)
    hit = bandpass(seeded(name).normal(0, 1, len(t)), 200, 2500) * np.exp(-t * 60)
    return body + 0.6 * hit


def jingle(notes, step, kind="tri", tail=0.5):
    """Notes are (midi, beats); returns the rendered phrase."""
    total = sum(b for _, b in notes) * step + tail
    buf = silence(total)
    at = 0.0
    for midi, beats in notes:
        if midi is not None:
            d = beats * step + 0.2
            f = 440 * 2 ** ((midi - 69) / 12)
            tone = osc(f, d, kind) * 0.6 + osc(f * 2, d, "sine") * 0.15
            place(buf, tone * env_adsr(len(tone), 0.01, 0.08, 0.6, 0.15), at)
        at += beats * step
    return buf


def wah_wah():
    buf = silence(2.2)
    for k, (m, d) in enumerate(((62, 0.35), (61, 0.35), (60, 0.35), (59, 1.0))):
        t = t_axis(d)
        f = 440 * 2 ** ((m - 69) / 12) * (1 + (0.02 * np.sin(2 * np.pi * 6 * t) if d > 0.5 else 0))
        x = osc(f, d, "saw")
        x = formants(x, [(700 + 300 * np.sin(k), 250, 1.0), (1100, 300, 0.6)])
        place(buf, x * env_adsr(len(x), 0.03, 0.1, 0.8, 0.12), 0.05 + k * 0.38)
    return buf


def quack(name, pitch=1.0, dur=0.3):
    t = t_axis(dur)
    f = 260 * pitch * (1.2 - 0.5 * t / dur)
    x = osc(f, dur, "saw") + 0.5 * osc(f * 1.01, dur, "square")
    x = formants(x, [(900 * pitch, 150, 1.0), (1700 * pitch, 250, 0.8), (2600, 300, 0.4)])
    return x * env_adsr(len(x), 0.01, 0.05, 0.8, 0.08)


def chirp(f0, f1, dur, wob=0.0):
    t = t_axis(dur)
    f = f0 + (f1 - f0) * t / dur + wob * np.sin(2 * np.pi * 30 * t)
    return osc(f, dur) * np.sin(np.pi * t / dur)


def bird_call(name, style):
    r = seeded(name)
    buf = silence(1.2)
    n = 2 + style % 3
    for k in range(n):
        f0 = r.uniform(2200, 3400)
        place(buf, chirp(f0, f0 * r.uniform(0.6, 1.4), r.uniform(0.08, 0.18), r.uniform(100, 500)),
              k * r.uniform(0.14, 0.22))
    return buf


def birdsong():
    buf = silence(3.5)
    r = seeded("birdsong")
    for k in range(18):
        f0 = r.uniform(2500, 4200)
        place(buf, chirp(f0, f0 * r.uniform(0.7, 1.3), r.uniform(0.05, 0.14), r.uniform(50, 400)) * r.uniform(0.4, 1),
              r.uniform(0, 3.2))
    return buf


def cry():
    """A child-like cry: three wailing phrases with sobbing breaths in between."""
    buf = silence(3.0)
    r = seeded("cry")
    for k, (start, dur, f0) in enumerate(((0.0, 0.9, 520), (1.15, 0.5, 580), (1.85, 1.05, 500))):
        t = t_axis(dur)
        f = f0 * (1 + 0.15 * np.sin(np.pi * t / dur)) * (1 + 0.03 * np.sin(2 * np.pi * 7 * t))
        x = formants(osc(f, dur, "saw"), [(900, 200, 1.0), (1400, 250, 0.7), (2800, 400, 0.3)])
        place(buf, x * env_adsr(len(x), 0.05, 0.1, 0.8, 0.2), start)
        if k < 2:
            for j in range(2):      # two quick sobbing breaths
                d = 0.09
                breath = bandpass(r.normal(0, 1, int(d * SR)), 800, 4000) * np.sin(np.pi * t_axis(d) / d) ** 2
                place(buf, breath * 0.35, start + dur + 0.02 + j * 0.11)
    return buf


def gremlin():
    buf = silence(0.9)
    for k in range(6):
        t = t_axis(0.1)
        f = 900 + 500 * (k % 2) + 300 * np.sin(2 * np.pi * 25 * t)
        place(buf, osc(f, 0.1, "square") * np.sin(np.pi * t / 0.1) * 0.5, k * 0.12)
    return buf


def level_up():
    return jingle([(72, 0.5), (76, 0.5), (79, 0.5), (84, 1.5)], 0.16, "square")


def game_over_tune():
    return jingle([(72, 1), (67, 1), (64, 1), (60, 2), (55, 1), (60, 3)], 0.22, "tri", 0.8)


# ---- loops -------------------------------------------------------------------------

def crossfade_loop(x, fade):
    n = len(x) - fade
    y = x[:n].copy()
    ramp = np.linspace(0, 1, fade)
    y[:fade] = x[:fade] * ramp + x[n:n + fade] * (1 - ramp)
    return y


def shower():
    r = seeded("shower")
    dur, fade = 4.0, 0.5
    n = int((dur + fade) * SR)
    hiss = bandpass(r.normal(0, 1, n), 1200, 9000) * 0.5
    for _ in range(70):
        place(hiss, pop(r.uniform(1500, 3500), 0.05) * 0.25, r.uniform(0, dur + fade - 0.06))
    return crossfade_loop(hiss, int(fade * SR))


def music(name, bpm, chords, melody, lead="square"):
    """A looping tune: bars of chords, a lead melody, bass and soft percussion. Note tails
    that run past the end are wrapped round to the start, so the loop has no seam."""
    beat = 60.0 / bpm
    bars = len(chords)
    length = int(bars * 4 * beat * SR)
    buf = np.zeros(length + SR)
    for b, chord in enumerate(chords):
        for k in range(4):
            at = (b * 4 + k) * beat
            root = 440 * 2 ** ((chord[0] - 12 - 69) / 12)
            bass = osc(root, beat * 0.9, "tri") * env_adsr(int(beat * 0.9 * SR), 0.01, 0.1, 0.6, 0.1)
            place(buf, bass * 0.35, at)
            if k % 2 == 1:
                for m in chord:
                    f = 440 * 2 ** ((m - 69) / 12)
                    tone = osc(f, beat * 0.5, "sine") * env_adsr(int(beat * 0.5 * SR), 0.005, 0.05, 0.4, 0.1)
                    place(buf, tone * 0.12, at)
            r = seeded(name + str(b * 4 + k))
            tick = bandpass(r.normal(0, 1, int(0.05 * SR)), 4000, 10000) * np.exp(-t_axis(0.05) * 80)
            place(buf, tick * (0.25 if k % 2 else 0.12), at)
            if k in (0, 2):
                kick = osc(110 * np.exp(-t_axis(0.15) * 18), 0.15) * np.exp(-t_axis(0.15) * 20)
                place(buf, kick * 0.45, at)
    at = 0.0
    for midi, beats in melody:
        if midi is not None:
            d = beats * beat * 0.95
            f = 440 * 2 ** ((midi - 69) / 12)
            tone = osc(f, d, lead) * 0.5 + osc(f * 2, d, "sine") * 0.12
            place(buf, tone * env_adsr(len(tone), 0.01, 0.06, 0.5, min(0.12, d * 0.5)) * 0.45, at)
        at += beats * beat
    y = buf[:length].copy()
    y[:SR] += buf[length:length + SR]
    return y


def forest_friends():
    C, F, G, Am = (60, 64, 67), (65, 69, 72), (67, 71, 74), (57, 60, 64)
    chords = [C, Am, F, G, C, Am, F, G]
    mel = [(72, 1), (74, 0.5), (76, 0.5), (79, 1), (76, 1), (72, 1), (69, 1), (72, 2),
           (77, 1), (76, 0.5), (74, 0.5), (72, 1), (74, 1), (71, 2), (67, 2),
           (72, 1), (74, 0.5), (76, 0.5), (79, 1), (81, 1), (79, 1), (76, 1), (72, 2),
           (77, 1), (76, 1), (74, 1), (71, 1), (72, 4)]
    return music("forest", 124, chords, mel, "tri")


def rescue_tune():
    D, Bm, G, A = (62, 66, 69), (59, 62, 66), (55, 59, 62), (57, 61, 64)
    chords = [D, Bm, G, A, D, Bm, G, A]
    mel = [(74, 0.5), (None, 0.5), (78, 0.5), (81, 0.5), (78, 1), (74, 1),
           (71, 1), (74, 0.5), (78, 0.5), (74, 2),
           (79, 0.5), (78, 0.5), (76, 0.5), (74, 0.5), (71, 1), (74, 1),
           (73, 1), (76, 1), (81, 2),
           (74, 0.5), (None, 0.5), (78, 0.5), (81, 0.5), (83, 1), (81, 1),
           (78, 1), (74, 1), (71, 2),
           (79, 1), (78, 1), (76, 1), (73, 1), (74, 4)]
    return music("rescue", 132, chords, mel, "square")


# ---- the catalogue -------------------------------------------------------------------

VOICE = {
    "sounds/says_no_no.mp3": ("no no!", 80, 170),
    "sounds/pain_ouch.mp3": ("ouch!", 75, 170),
    "sounds/pain_ow.mp3": ("ow!", 80, 160),
    "sounds/pain_ow2.mp3": ("owww!", 70, 140),
    "sounds/pain_ow3.mp3": ("ow ow!", 85, 180),
    "sounds/praise_01.mp3": ("good job!", 75, 160),
    "sounds/praise_02.mp3": ("you are great!", 80, 160),
    "sounds/praise_03.mp3": ("thank you!", 85, 160),
    "sounds/praise_04.mp3": ("wonderful!", 80, 150),
    "sounds/happy_01.mp3": ("yay!", 85, 160),
    "sounds/happy_02.mp3": ("hee hee!", 90, 190),
    "sounds/happy_03.mp3": ("wow!", 80, 150),
    "sounds/happy_04.mp3": ("oh yes!", 80, 160),
    "sounds/happy_05.mp3": ("mmm, nice!", 75, 150),
    "sounds/happy_06.mp3": ("hihi!", 95, 200),
    "sounds/happy_07.mp3": ("yippee!", 90, 170),
    "sounds/happy_08.mp3": ("ooh!", 85, 140),
    "sounds/happy_09.mp3": ("I like it!", 80, 170),
    "sounds/happy_10.mp3": ("la la la!", 90, 190),
    "sounds/laugh_01.mp3": ("ha ha ha!", 85, 200),
    "sounds/laugh_02.mp3": ("he he he he!", 90, 230),
    "sounds/laugh_03.mp3": ("ha ha, ha ha ha!", 80, 210),
    "sounds/laugh_04.mp3": ("hi hi hi hi!", 95, 230),
}
PUNCH_WORDS = ["oof!", "ugh!", "ouch!", "ah!", "hey!"]

LOOPS = {"sounds/shower_01.mp3", "sounds/rescue_me/bg_music.mp3",
         "sounds/touch_me/bg_music_playing_forest_friends.mp3"}


def synth(path):
    if path in LAUGHS:
        return syllables(LAUGHS[path])
    if path in VOICE:
        words, pitch, speed = VOICE[path]
        return speak(words, pitch, speed)
    if path.startswith("sounds/punch_pain_"):
        k = int(path[-6:-4])
        voice = speak(PUNCH_WORDS[k - 1], 70, 170)
        buf = silence(0.1 + len(voice) / SR + 0.05)
        place(buf, thump(path) * 0.8, 0.0)
        place(buf, voice, 0.08)
        return buf
    table = {
        "sounds/child_crying_01.mp3": cry,
        "sounds/drinking_03.mp3": lambda: sip(path),
        "sounds/eating10.mp3": lambda: chew(path),
        "sounds/failure.mp3": wah_wah,
        "sounds/gremlin-silly.mp3": gremlin,
        "sounds/shower_01.mp3": shower,
        "sounds/rescue_me/bg_music.mp3": rescue_tune,
        "sounds/touch_me/bg_music_playing_forest_friends.mp3": forest_friends,
        "sounds/rescue_me/bird-singing-woods-01.mp3": birdsong,
        "sounds/rescue_me/bubble_01_button.mp3": lambda: pop(900, 0.12),
        "sounds/rescue_me/bubble_moving.mp3": lambda: overlay(whoosh(0.35, path, 400, 2500) * 0.6, np.pad(pop(700, 0.1), (int(0.2 * SR), 0))),
        "sounds/rescue_me/game_over.mp3": game_over_tune,
        "sounds/rescue_me/level_up.mp3": level_up,
        "sounds/rescue_me/warning_duck.mp3": lambda: np.concatenate([quack(path, 1.2, 0.18), silence(0.06), quack(path + "b", 1.3, 0.18)]),
        "sounds/swipe_me/bubbly-whoosh-fly.mp3": lambda: overlay(whoosh(0.6, path, 500, 5000), bubble_cluster(path, 5, 0.4)),
        "sounds/touches/fairy-sparkle-menu-select.mp3": lambda: sparkle(path),
        "sounds/touches/menu-selection-1.mp3": lambda: click(1500, 0.08),
        "sounds/touches/menu-selection-2.mp3": lambda: np.concatenate([click(1200, 0.05), click(1800, 0.07)]),
    }
    if path in table:
        return table[path]()
    import re
    m = re.fullmatch(r"sounds/rescue_me/bird_screaming_(\w+)\.mp3", path)
    if m:
        return bird_call(path, len(m.group(1)))
    m = re.fullmatch(r"sounds/rescue_me/duck_screaming_0(\d)\.mp3", path)
    if m:
        k = int(m.group(1))
        return np.concatenate([quack(path, 1.0 - 0.08 * k, 0.28), silence(0.05), quack(path + "2", 0.95 - 0.08 * k, 0.35)])
    m = re.fullmatch(r"sounds/rescue_me/bubbles_0(\d)\.mp3", path)
    if m:
        k = int(m.group(1))
        return bubble_cluster(path, 3 + 3 * k, 0.2 + 0.15 * k)
    m = re.fullmatch(r"sounds/swipe_me/bubble_brocken_0(\d)\.mp3", path)
    if m:
        return pop(500 + 180 * int(m.group(1)), 0.15)
    raise KeyError("no sound for " + path)


def active_rms(x, frame=0.02, window_db=20.0):
    """Loudness of the sounding part: RMS over the 20 ms frames within 20 dB of the loudest,
    so short and sparse sounds (a click, a few crunches) compare fairly with long ones."""
    n = int(frame * SR)
    frames = len(x) // n
    if frames == 0:
        return math.sqrt(float(np.mean(x ** 2)))
    e = np.mean(x[:frames * n].reshape(frames, n) ** 2, axis=1)
    keep = e >= e.max() * 10 ** (-window_db / 10)
    return math.sqrt(float(np.mean(e[keep])))


def finish(x, loop):
    x = np.asarray(x, dtype=float)
    x = x - np.mean(x)
    rms = active_rms(x) or 1.0
    x = x * (TARGET_RMS / rms)
    peak = float(np.max(np.abs(x)))
    if peak > PEAK:
        x = x * (PEAK / peak)
    if not loop:
        n = int(0.008 * SR)
        x[:n] *= np.linspace(0, 1, n)
        x[-n:] *= np.linspace(1, 0, n)
    return x


def wav_bytes(x):
    pcm = np.clip(np.round(x * 32767), -32768, 32767).astype("<i2").tobytes()
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm)
    return buf.getvalue()


def mp3_bytes(path):
    x = finish(synth(path), path in LOOPS)
    return subprocess.run(["lame", "--quiet", "--noreplaygain", "-b", "112", "-", "-"],
                          input=wav_bytes(x), check=True, capture_output=True).stdout
