"""Every finished clip plays at the loudness of its kind, whatever its length and however
peaky it is, with its peaks under -1 dBFS."""
import math
import os
import tempfile
import unittest

from contentlib import audio

RATE = audio.RATE_HZ


def Tone(secs, level=0.3, hz=440):
    return [level * 32767 * math.sin(2 * math.pi * hz * i / RATE) for i in range(int(secs * RATE))]


def WithClicks(samples, every_secs, level=0.98):
    """The samples with a short full-scale click every so often (a bill's clatter, a plosive)."""
    out = list(samples)
    for start in range(0, len(out), int(every_secs * RATE)):
        for i in range(start, min(start + 20, len(out))):
            out[i] = level * 32767 * (1 if (i - start) % 4 < 2 else -1)
    return out


class Levels(unittest.TestCase):
    def Finished(self, samples, target_db, limiter):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "clip.ogg")
            audio.Finish([round(v) for v in samples], RATE, path, target_db, limiter)
            return audio.Level(audio._Decode(path))

    def test_short_long_and_peaky_clips_come_out_at_the_level_of_their_kind(self):
        cases = [
            ("a steady tone", Tone(1.0), audio.EFFECT_RMS_DB, audio.EFFECT_LIMITER),
            ("a quiet tone with a few loud clicks", WithClicks(Tone(2.0, level=0.1), 0.5), audio.EFFECT_RMS_DB,
             audio.EFFECT_LIMITER),
            ("a train of clicks", WithClicks(Tone(1.5, level=0.01), 0.04), audio.EFFECT_RMS_DB, audio.EFFECT_LIMITER),
            ("a short word", Tone(0.2, level=0.5), audio.SPEECH_RMS_DB, audio.SPEECH_LIMITER),
            ("a long sentence", Tone(2.5, level=0.05), audio.SPEECH_RMS_DB, audio.SPEECH_LIMITER),
        ]
        for name, samples, target_db, limiter in cases:
            with self.subTest(name):
                rms_db, peak_db = self.Finished(samples, target_db, limiter)
                self.assertAlmostEqual(rms_db, target_db, delta=0.5)
                self.assertLess(peak_db, -1.0)

    def test_the_limiter_holds_every_sample_under_its_ceiling(self):
        clicks = WithClicks(Tone(0.5, level=0.2), 0.1)
        envelope = audio._Envelope(clicks, RATE, audio.SPEECH_LIMITER["releaseSecs"])
        gain = 4.0
        out = envelope.Apply(gain, envelope.Gains(gain))
        self.assertLessEqual(audio.Level(out)[1], audio.LIMITER_CEILING_DB + 1e-9)
        self.assertEqual(len(out), len(clicks))


if __name__ == "__main__":
    unittest.main()
