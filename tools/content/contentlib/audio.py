"""Spoken texts, animal sounds and interface sounds, all written as mono OGG Vorbis.

Every clip goes through one finishing step: silence trimmed from both ends, a
gain that brings its RMS to a common level without letting the peak pass -1 dBFS,
short fades, and encoding. So names, questions and sounds play at one loudness.
"""
import array
import math
import os
import tempfile
import wave

from . import sounds
from .common import Run, TempPathBeside

RATE_HZ = 22050
PEAK_LIMIT_DB = -1.0
SPEECH_RMS_DB = -18.0
EFFECT_RMS_DB = -20.0
UI_RMS_DB = -24.0  # interface sounds stay below the voices
SILENCE_LEVEL = 0.02  # fraction of the clip's peak that counts as sound when trimming
VORBIS_QUALITY = 4

# espeak-ng voice, speed (words per minute) and pitch (0..99) per language:
# a little slower and a little higher than the defaults, for small listeners.
VOICES = {
    "EN": ("en-gb", 135, 58),
    "RU": ("ru", 130, 56),
    "UK": ("uk", 130, 56),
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
    """(rms dBFS, peak dBFS) of 16-bit samples; -inf for silence."""
    if not samples:
        return float("-inf"), float("-inf")
    peak = max(abs(min(samples)), max(samples))
    rms = math.sqrt(sum(s * s for s in samples) / len(samples))
    to_db = lambda v: 20 * math.log10(v / 32768) if v > 0 else float("-inf")
    return to_db(rms), to_db(peak)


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


def Finish(samples, rate_hz, path, target_rms_db, max_secs=None):
    """Trims, levels and encodes a clip. Raises on a clip that is silent."""
    samples = Trim(samples, rate_hz)
    if max_secs and len(samples) > max_secs * rate_hz:
        samples = samples[: int(max_secs * rate_hz)]
    rms, peak = Level(samples)
    if len(samples) < rate_hz * 0.02 or rms < -60:
        raise ValueError(f"{path}: clip is empty or silent")
    gain = min(target_rms_db - rms, PEAK_LIMIT_DB - peak)
    tmp = TempPathBeside(path, ".ogg")
    length_secs = len(samples) / rate_hz
    fade_out = min(0.08, length_secs / 4)
    Run(["sox", "-t", "s16", "-e", "signed-integer", "-c", "1", "-r", str(rate_hz), "-",
         "-C", str(VORBIS_QUALITY), "-r", str(RATE_HZ), tmp,
         "gain", f"{gain:.2f}", "fade", "t", "0.005", f"{length_secs:.4f}", f"{fade_out:.3f}", "pad", "0.05", "0.1"],
        input=samples.tobytes())
    os.replace(tmp, path)


def Speak(lang, text, path):
    voice, speed, pitch = VOICES[lang]
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "speech.wav")
        Run(["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch), "-w", wav, "--", text])
        samples, rate = _ReadWav(wav)
    Finish(samples, rate, path, SPEECH_RMS_DB)


def AnimalSound(ref, path, max_secs=4.0):
    """A recording of a collection (sounds.py), trimmed and levelled; long ones are cut."""
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, os.path.basename(ref.split(":", 1)[1]))
        with open(src, "wb") as f:
            f.write(sounds.ReadBytes(ref))
        samples = _Decode(src)
    Finish(samples, RATE_HZ, path, EFFECT_RMS_DB, max_secs)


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
    Finish(samples, rate, path, recipe.get("rmsDb", UI_RMS_DB))
