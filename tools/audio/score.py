"""Reads a score (docs/sound.md describes the notation) and mixes it into a seamless loop."""

import re
from dataclasses import dataclass

import dsp
from sampler import Note, perform

STEPS_A_BAR = 16
NOTE_VELOCITIES = {"?": 68, "": 92, "!": 112}
DRUM_VELOCITIES = {"-": 50, "o": 74, "x": 100, "X": 120}
VELOCITY_SPREAD = 5
TIMING_SPREAD = 0.005
MUSIC_LOUDNESS = -22.5
MUSIC_CEILING = -8


@dataclass
class Player:
    level: float  # Loudness against the other players.
    program: int = 1
    drum: int = 0  # The key of the one drum that it strikes; `program` is then the kit.
    pan: float = 0
    reverb: float = -14
    hold: float = 0.95  # The share of its length for which a note is held.
    octave: int = 0
    lowcut: float = 30


def _key(name):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return "C D EF G A B".index(letter) + {"": 0, "#": 1, "b": -1}[accidental] + 12 * (int(octave) + 1)


def read_notes(text):
    """The notes of a run such as "E4:3 G4! -:2 E3+B3:8", timed in steps, and the steps that it lasts."""
    notes, step, length = [], 0, 4
    for word in text.split():
        chord, accent, steps = re.fullmatch(r"(.+?)([!?]?)(?::(\d+))?", word).groups()
        length = int(steps or length)
        if chord != "-":
            notes += [Note(step, length, _key(name), NOTE_VELOCITIES[accent]) for name in chord.split("+")]
        step += length
    return notes, step


def _read_bar(text, player):
    if player.drum:
        grid = text.replace(" ", "")
        steps = len(grid)
        notes = [Note(at, 1, player.drum, DRUM_VELOCITIES[hit]) for at, hit in enumerate(grid) if hit != "."]
    else:
        notes, steps = read_notes(text)
    if steps != STEPS_A_BAR:
        raise ValueError(f"The bar '{text}' has {steps} steps.")
    return notes


def phrase(program, step, text):
    """A run of notes on one instrument, `step` seconds to a step."""
    notes, _ = read_notes(text)
    return perform([note._replace(start=note.start * step, length=note.length * step) for note in notes], program)


class Score:
    def __init__(self, text):
        self.settings = {}
        self.players = {}
        self.sections = []  # (bars, {player: [the text of each bar]})
        for line in text.splitlines():
            if line.strip() and not line.lstrip().startswith("#"):
                self._read_line(*line.split())
        self.step = 60 / self.settings["tempo"] / 4
        self.length = sum(bars for bars, _ in self.sections) * STEPS_A_BAR * self.step

    def _read_line(self, head, *words):
        if head in ("tempo", "hall"):
            self.settings[head] = float(words[0])
        elif head == "player":
            kinds = Player.__annotations__
            pairs = (word.split("=") for word in words[1:])
            self.players[words[0]] = Player(**{name: kinds[name](value) for name, value in pairs})
        elif head == "section":
            self.sections.append((int(words[0]), {name: [] for name in self.players}))
        else:
            for name in head.split(","):
                self._extend_part(name, " ".join(words))

    def _extend_part(self, name, text):
        part = self.sections[-1][1][name]
        for bar in map(str.strip, text.split("|")):
            if bar == "again":
                part += self.sections[-2][1][name]
            else:
                part.append(part[-1] if bar == "%" else bar)

    def _notes(self, name):
        """A player's notes in seconds, a little uneven in time and weight as a person's are."""
        player = self.players[name]
        bars = [parts[name][bar % len(parts[name])] if parts[name] else "_"
                for count, parts in self.sections for bar in range(count)]
        return [Note((number * STEPS_A_BAR + note.start) * self.step + dsp.between(0, TIMING_SPREAD),
                     note.length * self.step * player.hold - TIMING_SPREAD,
                     note.key + 12 * player.octave,
                     round(note.velocity + dsp.between(-VELOCITY_SPREAD, VELOCITY_SPREAD)))
                for number, bar in enumerate(bars) if bar != "_" for note in _read_bar(bar, player)]

    def _stem(self, name):
        player = self.players[name]
        dry = dsp.highpass(perform(self._notes(name), player.program, drums=bool(player.drum)), player.lowcut)
        placed = dsp.pan(dry, player.pan)
        loop = dsp.wrap(dsp.room(placed, self.settings["hall"], player.reverb), self.length)
        return loop * dsp.gain(player.level - dsp.loudness(loop))

    def render(self):
        mix = sum(self._stem(name) for name in self.players)
        return dsp.limit_loop(mix * dsp.gain(MUSIC_LOUDNESS - dsp.loudness(mix)), MUSIC_CEILING)
