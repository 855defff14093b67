"""Interface sounds, synthesised with sox (no outside samples).

Each recipe lists sox effect chains: the parts of one layer play in sequence,
the layers of "mix" play together. Notes are named the way sox names them.
"""


def _Notes(notes, secs, voice="pluck", tail="fade q 0.005 -0 0.05"):
    return [f"synth {secs} {voice} {n} {tail}" if n != "r" else f"synth {secs} sine 0 gain -90" for n in notes]


# A cheerful tune of about ten seconds in C major: melody over a plucked bass.
_MELODY = ("C5 E5 G5 E5 C5 E5 G5 r A5 G5 F5 E5 D5 E5 C5 r "
           "E5 F5 G5 A5 G5 E5 C5 r D5 E5 F5 D5 C5 G4 C5 r "
           "G5 A5 G5 E5 F5 E5 D5 r C5 E5 D5 B4 C5 C5 C5 r").split()
_BASS = ("C3 G3 C3 G3 A2 E3 C3 G3 C3 G3 A2 E3 F2 C3 G2 D3 "
         "C3 G3 F2 C3 C3 G2 C3 C3").split()

RECIPES = {
    "click": {"mix": [["synth 0.035 sine 1500 fade q 0.002 -0 0.03"]]},
    "long_click": {"mix": [["synth 0.03 sine 900 fade q 0.002 -0 0.025"]], "rmsDb": -30},
    "toggle": {"mix": [["synth 0.03 sine 1100 fade q 0.002 -0 0.025", "synth 0.05 sine 0 gain -90",
                        "synth 0.03 sine 1600 fade q 0.002 -0 0.025"]]},
    "wrong": {"mix": [["synth 0.22 triangle 392 fade h 0.01 -0 0.08", "synth 0.36 triangle 330 fade h 0.01 -0 0.25"]],
              "effects": "lowpass 1800", "rmsDb": -26},
    "star_filled": {"mix": [_Notes(["C6", "E6", "G6"], 0.08) + ["synth 0.6 pluck C7 fade q 0.005 -0 0.5"]],
                    "effects": "reverb 30"},
    "star_empty": {"mix": [["synth 0.16 sine 330 fade q 0.005 -0 0.13"]], "effects": "lowpass 1200"},
    "pop": {"mix": [["synth 0.07 pinknoise fade q 0.001 -0 0.065"], ["synth 0.07 sine 900-200 fade q 0.001 -0 0.06"]],
            "effects": "highpass 300"},
    "reward_tune": {"mix": [_Notes(_MELODY, 0.21), _Notes(_BASS, 0.42, "pluck", "fade q 0.005 -0 0.2 gain -4")],
                    "effects": "reverb 25"},
}
