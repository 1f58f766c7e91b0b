"""Renders the recipes and scores into Ogg files, and prints what each measures once it is decoded again."""

import subprocess
import sys
from pathlib import Path

import numpy as np

import dsp
from recipes import EFFECTS
from score import Score

ASSETS = Path(__file__).resolve().parents[2] / "assets"
FULL_SCALE = 32767
EFFECT_CEILING = -3


def finish(sound, length, loudness):
    """Starts an effect on its attack, ends it without a click and brings it to its loudness."""
    sound = dsp.normal(dsp.highpass(sound, 28)) * np.ones(2)
    attack = np.argmax(np.abs(sound).max(axis=1) > dsp.gain(-46))
    sound = dsp.fade(sound[attack:attack + dsp.samples(length)], 0.0007, length / 4)
    return sound * dsp.gain(min(loudness - dsp.impact(sound), EFFECT_CEILING - dsp.peak(sound)))


def write(path, sound, meter):
    encode = ["oggenc", "--quiet", "--raw", f"--raw-rate={dsp.RATE}", "--quality=5", "--serial=1", "-o", path, "-"]
    subprocess.run(encode, input=np.round(sound * FULL_SCALE).astype("<i2").tobytes(), check=True)
    decoded = subprocess.check_output(["oggdec", "--quiet", "--raw", "-o", "-", path])
    heard = np.frombuffer(decoded, "<i2").reshape(-1, 2) / FULL_SCALE
    print(f"{path.stem:14}{len(heard) / dsp.RATE:6.2f} s   peak {dsp.peak(heard):5.1f} dB   {meter(heard):5.1f} LUFS")


def main(keys):
    scores = {path.stem: path for path in sorted(ASSETS.glob("music/*.score"))}
    for key in keys or [*EFFECTS, *scores]:
        dsp.seed(key)
        if key in EFFECTS:
            recipe, length, loudness = EFFECTS[key]
            write(ASSETS / "sounds" / f"{key}.ogg", finish(recipe(), length, loudness), dsp.impact)
        elif key in scores:
            write(scores[key].with_suffix(".ogg"), Score(scores[key].read_text()).render(), dsp.loudness)
        else:
            sys.exit(f"There is no recipe or score for '{key}'.")


if __name__ == "__main__":
    main(sys.argv[1:])
