"""Spoken texts, animal sounds and interface sounds, all written as mono OGG Vorbis.

Every clip goes through one finishing step: silence trimmed from both ends, short
fades and a little silence around it, then a gain that brings the RMS of the whole
finished clip (what a player plays, silence included) to the level of its kind. A
peak that this gain would push past the ceiling is held under it by a look-ahead
limiter instead of lowering the whole clip, so a clip with a few loud peaks is as
loud as the others. So names, questions and sounds of a kind play at one loudness.
"""
import array
import math
import os
import tempfile
import wave

from . import sounds
from .common import Run, TempPathBeside

RATE_HZ = 22050
PEAK_LIMIT_DB = -1.0  # the highest peak of a finished file
LIMITER_CEILING_DB = -2.0  # the limiter's, below it: encoding moves peaks a little
LIMITER_LOOKAHEAD_SECS = 0.004
LIMITER_BLOCK = 32  # samples
LEAD_SECS, TAIL_SECS = 0.05, 0.1  # silence before and after the sound
FADE_IN_SECS, FADE_OUT_MAX_SECS = 0.005, 0.08
SPEECH_RMS_DB = -18.0
EFFECT_RMS_DB = -20.0
UI_RMS_DB = -24.0  # interface sounds stay below the voices
# How the limiter treats a kind of clip: how fast its gain recovers after a peak, and the most
# it may take off a peak. A voice recovers slowly, so a vowel is not roughened; an animal's
# call may be a train of clicks (a stork's bill), which only a fast limiter can even out.
SPEECH_LIMITER = {"releaseSecs": 0.06, "mostDb": 9.0}
EFFECT_LIMITER = {"releaseSecs": 0.015, "mostDb": 12.0}
SILENCE_LEVEL = 0.02  # fraction of the clip's peak that counts as sound when trimming
VORBIS_QUALITY = 4
# The Vorbis comment of a voice file that holds the exact synthesiser input it was made from.
SPOKEN_COMMENT = "SPOKEN"

# espeak-ng voice, speed (words per minute) and pitch (0..99) per language:
# a little slower and a little higher than the defaults, for small listeners.
VOICES = {
    "EN": ("en-gb", 135, 58),
    "RU": ("ru", 130, 56),
    "UK": ("uk", 115, 56),  # at one speed this voice talks faster than the others
    "DE": ("de", 135, 56),
    "FR": ("fr-fr", 135, 58),
    "ES": ("es", 135, 56),
    "PL": ("pl", 130, 56),
}


def _ReadWav(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            raise ValueError(f"{path}: expected 16-bit mono")
        samples = array.array("h", w.readframes(w.getnframes()))
        return samples, w.getframerate()


def _Decode(path):
    """Any audio file as 16-bit mono samples at RATE_HZ."""
    raw = Run(["sox", path, "-t", "s16", "-e", "signed-integer", "-c", "1", "-r", str(RATE_HZ), "-"])
    return array.array("h", raw)


def Level(samples):
    """(rms dBFS, peak dBFS) of samples (16-bit integers or floats on the same scale); -inf for silence."""
    if not samples:
        return float("-inf"), float("-inf")
    peak = max(abs(min(samples)), max(samples))
    rms = math.sqrt(sum(s * s for s in samples) / len(samples))
    return _ToDb(rms), _ToDb(peak)


def _ToDb(value):
    return 20 * math.log10(value / 32768) if value > 0 else float("-inf")


def _FromDb(db):
    return 32768 * 10 ** (db / 20)


def Trim(samples, rate_hz, keep_secs=0.03):
    """Drops leading and trailing silence, keeping a few milliseconds of lead-in."""
    if not samples:
        return samples
    threshold = max(64, SILENCE_LEVEL * max(abs(min(samples)), max(samples)))
    loud = [i for i in range(len(samples)) if abs(samples[i]) > threshold]
    if not loud:
        return samples[:0]
    keep = int(keep_secs * rate_hz)
    return samples[max(0, loud[0] - keep): loud[-1] + keep + 1]


def Shape(samples, rate_hz):
    """The clip as it is played: linear fades at both ends and silence before and after."""
    n = len(samples)
    fade_in = max(1, int(FADE_IN_SECS * rate_hz))
    fade_out = max(1, int(min(FADE_OUT_MAX_SECS, n / rate_hz / 4) * rate_hz))
    shaped = [float(v) for v in samples]
    for i in range(min(fade_in, n)):
        shaped[i] *= i / fade_in
    for i in range(min(fade_out, n)):
        shaped[n - 1 - i] *= i / fade_out
    return [0.0] * int(LEAD_SECS * rate_hz) + shaped + [0.0] * int(TAIL_SECS * rate_hz)


class _Envelope:
    """A clip cut into short blocks, each with its peak and its energy, from which the gain of
    a look-ahead limiter is worked out block by block; only the final gain touches every sample."""

    def __init__(self, samples, rate_hz, release_secs):
        self.samples = samples
        self.peaks, self.energies = [], []
        for i in range(0, len(samples), LIMITER_BLOCK):
            block = samples[i: i + LIMITER_BLOCK]
            self.peaks.append(max(map(abs, block)))
            self.energies.append(sum(v * v for v in block))
        self.ahead = max(1, round(LIMITER_LOOKAHEAD_SECS * rate_hz / LIMITER_BLOCK))
        self.release = 1 - math.exp(-LIMITER_BLOCK / (release_secs * rate_hz))

    def Gains(self, gain):
        """The limiter's gain at the start of every block (and one after the last) for the
        clip scaled by `gain`: never above what a block, or the block before it, needs to stay
        under the ceiling, so a gain drawn straight between two block starts keeps every sample
        of the block under it."""
        ceiling = _FromDb(LIMITER_CEILING_DB)
        need = [min(1.0, ceiling / (p * gain)) if p else 1.0 for p in self.peaks]
        n, w = len(need), self.ahead
        # The lowest need from the block before to `w` blocks ahead, recovering slowly after.
        lowest = [min(need[max(0, j - 1): j + w + 1]) for j in range(n)]
        held, g = [], 1.0
        for value in lowest:
            g = min(value, g + (1 - g) * self.release)
            held.append(g)
        # Averaged over `w` blocks: every gain averaged covers the block it lands on.
        padded = [lowest[0]] * (w - 1) + held
        gains = [sum(padded[j: j + w]) / w for j in range(n)]
        return gains + gains[-1:]

    def RmsDb(self, gain, gains):
        total = sum(e * (gain * (gains[j] + gains[j + 1]) / 2) ** 2 for j, e in enumerate(self.energies))
        return _ToDb(math.sqrt(total / len(self.samples))) if total else float("-inf")

    def Apply(self, gain, gains):
        out = []
        for j in range(len(self.peaks)):
            a, b = gain * gains[j], gain * gains[j + 1]
            block = self.samples[j * LIMITER_BLOCK: (j + 1) * LIMITER_BLOCK]
            step = (b - a) / LIMITER_BLOCK
            out.extend(v * (a + step * k) for k, v in enumerate(block))
        return out


def LevelTo(samples, rate_hz, target_rms_db, limiter):
    """The samples with the gain that brings their RMS to the target, the peaks held under
    the ceiling by the limiter (SPEECH_LIMITER, EFFECT_LIMITER). The limiter takes at most its
    mostDb off a peak, so a clip that would need more stays under the target instead of being
    squashed."""
    envelope = _Envelope(samples, rate_hz, limiter["releaseSecs"])
    rms, peak = Level(samples)
    most_db = LIMITER_CEILING_DB - peak + limiter["mostDb"]
    gain_db = min(target_rms_db - rms, most_db)
    for _ in range(8):
        gains = envelope.Gains(10 ** (gain_db / 20))
        rms = envelope.RmsDb(10 ** (gain_db / 20), gains)
        if abs(target_rms_db - rms) < 0.05 or gain_db >= most_db and rms < target_rms_db:
            break
        gain_db = min(gain_db + target_rms_db - rms, most_db)
    return envelope.Apply(10 ** (gain_db / 20), gains)


def Finish(samples, rate_hz, path, target_rms_db, limiter, max_secs=None, comment=None):
    """Trims, levels and encodes a clip. Raises on a clip that is silent. `comment` goes into
    the file's Vorbis comment (the spoken text a voice file was made from)."""
    samples = Trim(samples, rate_hz)
    if max_secs and len(samples) > max_secs * rate_hz:
        samples = samples[: int(max_secs * rate_hz)]
    rms, _ = Level(samples)
    if len(samples) < rate_hz * 0.02 or rms < -60:
        raise ValueError(f"{path}: clip is empty or silent")
    levelled = LevelTo(Shape(samples, rate_hz), rate_hz, target_rms_db, limiter)
    tmp = TempPathBeside(path, ".ogg")
    # Encoding adds a little noise and can lift a sharp peak by a dB or two: the file is
    # decoded again, and one that came out off its level or above PEAK_LIMIT_DB is encoded
    # once more with the gain that mends it (never louder again once a peak went over).
    overshot = False
    for attempt in range(4):
        _Encode(levelled, rate_hz, tmp, comment)
        rms, peak = Level(_Decode(tmp))
        if peak < PEAK_LIMIT_DB:
            correction_db = min(target_rms_db - rms, PEAK_LIMIT_DB - 0.3 - peak)
            if abs(target_rms_db - rms) < 0.25 or abs(correction_db) < 0.05 or overshot and correction_db > 0:
                break
        else:
            overshot = True
            correction_db = PEAK_LIMIT_DB - 0.3 - peak - 0.5 * attempt
        levelled = [v * 10 ** (correction_db / 20) for v in levelled]
    os.replace(tmp, path)


def _Encode(samples, rate_hz, path, comment):
    pcm = array.array("h", (max(-32768, min(32767, round(v))) for v in samples))
    # -R: the same input gives the same file (no random stream number).
    Run(["sox", "-R", "-t", "s16", "-e", "signed-integer", "-c", "1", "-r", str(rate_hz), "-",
         "-C", str(VORBIS_QUALITY)] + (["--comment", comment] if comment else []) + ["-r", str(RATE_HZ), path],
        input=pcm.tobytes())


def Speak(lang, spoken_input, path):
    """Synthesises the synthesiser input of a text (pronunciation.Voice.Input) and records it
    in the file as its SPOKEN comment."""
    voice, speed, pitch = VOICES[lang]
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "speech.wav")
        Run(["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch), "-w", wav, "--", spoken_input])
        samples, rate = _ReadWav(wav)
    Finish(samples, rate, path, SPEECH_RMS_DB, SPEECH_LIMITER, comment=SPOKEN_COMMENT + "=" + spoken_input)


def AnimalSound(ref, path, max_secs=4.0):
    """A recording of a collection (sounds.py), trimmed and levelled; long ones are cut."""
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, os.path.basename(ref.split(":", 1)[1]))
        with open(src, "wb") as f:
            f.write(sounds.ReadBytes(ref))
        samples = _Decode(src)
    Finish(samples, RATE_HZ, path, EFFECT_RMS_DB, EFFECT_LIMITER, max_secs)


def Synth(recipe, path):
    """Interface sounds from sox's synthesiser: each part is one sox effect chain
    (several parts play one after the other); "mix" layers play together."""
    with tempfile.TemporaryDirectory() as tmp:
        layers = []
        for i, parts in enumerate(recipe["mix"]):
            out = os.path.join(tmp, f"layer{i}.wav")
            args = ["sox", "-n", "-r", str(RATE_HZ), "-c", "1", "-b", "16", out]
            for j, part in enumerate(parts):
                args += ([":"] if j else []) + part.split()
            Run(args)
            layers.append(out)
        mixed = os.path.join(tmp, "mixed.wav")
        Run(["sox"] + (["-m"] if len(layers) > 1 else []) + layers + [mixed] + recipe.get("effects", "").split())
        samples, rate = _ReadWav(mixed)
    Finish(samples, rate, path, recipe.get("rmsDb", UI_RMS_DB), EFFECT_LIMITER)
