"""Plays notes on the instruments of a General MIDI sound font."""

import subprocess
import tempfile
from collections import namedtuple
from pathlib import Path

import mido
import numpy as np

from dsp import RATE

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RING_OUT = 4
TICKS_A_SECOND = 2000
DRUM_CHANNEL = 9

Note = namedtuple("Note", "start length key velocity")


def _midi(notes, program, channel):
    events = [(0, mido.Message("program_change", channel=channel, program=program - 1))]
    for note in notes:
        for time, velocity in (note.start, note.velocity), (note.start + note.length, 0):
            events.append((time, mido.Message("note_on", channel=channel, note=note.key, velocity=velocity)))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + RING_OUT, mido.MetaMessage("end_of_track")))

    ticks = [round(time * TICKS_A_SECOND) for time, _ in events]
    waits = np.diff(ticks, prepend=0).tolist()
    track = mido.MidiTrack(message.copy(time=wait) for wait, (_, message) in zip(waits, events))
    # A file that names no tempo plays two beats a second.
    return mido.MidiFile(ticks_per_beat=TICKS_A_SECOND // 2, tracks=[track])


def perform(notes, program, drums=False):
    """The dry stereo sound of one instrument; programs and drum kits count from 1."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "notes.mid"), Path(folder, "notes.raw")
        _midi(notes, program, DRUM_CHANNEL if drums else 0).save(midi)
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float",
                        "-o", "synth.dynamic-sample-loading=1", "-F", raw, SOUND_FONT, midi], check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
