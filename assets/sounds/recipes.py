"""How each effect is made. The rows of `layers` are (start in seconds, peak level in dB, sound)."""

import numpy as np

from dsp import (bandpass, between, crackle, curve, cycles, decay, drive, fade, highpass, layers, lowpass, noise,
                 normal, pan, resonate, room, shape, sine, wander)
from score import phrase

EFFECTS = {}

# The partials of struck things, as multiples of the lowest.
WOOD = (1, 2.57, 4.2)
BELL = (1, 2.01, 2.76, 4.07, 5.4)
STEEL = (1, 1.47, 2.09, 2.56, 3.39, 4.11)

# The first three formants of each vowel.
VOWELS = {"ah": (730, 1090, 2440), "aw": (570, 840, 2410), "uh": (620, 1190, 2390), "oo": (320, 800, 2240),
          "er": (470, 1300, 1650), "eh": (560, 1800, 2480), "ee": (300, 2200, 3000), "ng": (250, 950, 2100)}

GLOCKENSPIEL, HARP, TIMPANI, TRUMPET, BRASS = 10, 47, 48, 57, 62


def effect(key, length, loudness):
    """Files a recipe under its asset key, with its seconds and the LUFS of its loudest moment."""
    def register(recipe):
        EFFECTS[key] = recipe, length, loudness
        return recipe
    return register


# Ingredients


def burst(low, high, fall, attack=0.0005):
    return decay(bandpass(noise(fall), low, high), fall, attack)


def thump(start, end, fall):
    """A drum-like drop in pitch, saturated so that small speakers carry it too."""
    pitch = [(0, start), (fall / 14, (start + 2 * end) / 3), (fall / 3, end)]
    return drive(decay(sine(fall, pitch), fall), 2)


def strike(pitch, fall, material):
    return sum(decay(sine(fall, pitch * ratio), fall / ratio ** 0.6) / ratio
               for ratio in material if pitch * ratio < 16000)


def blast(bright, dark, fall):
    """Noise that darkens as it dies."""
    edge = [(0, bright), (fall / 12, (bright * dark) ** 0.5), (fall / 2, dark)]
    return decay(resonate(noise(fall), edge, 0.9, lowpassed=True), fall)


def clack(pitch):
    """Two pieces of a mechanism meeting."""
    return layers((0, 0, strike(pitch, 0.07, STEEL)), (0, -1, burst(pitch, pitch * 4, 0.04)))


def scatter(count, span, piece):
    """Pieces that land here and there, ever fewer and fainter."""
    moments = [(index / count) ** 1.5 + between(0, 0.5 / count) for index in range(count)]
    return layers(*[(moment * span, -16 * moment - between(0, 4), pan(piece(), between(-0.7, 0.7)))
                    for moment in moments])


def rubble(count, span):
    return scatter(count, span, lambda: burst(between(250, 900), between(1400, 4500), between(0.03, 0.09)))


def squelch(count, span):
    def bubble():
        pitch = between(220, 650)
        return decay(resonate(noise(0.09), [(0, pitch), (0.05, pitch * 2.8)], 9), 0.09, attack=0.003)
    return scatter(count, span, bubble)


def voice(pitch, vowels, size=1, rasp=0.4, breath=0.2, gargle=0):
    """A throat: uneven glottal pulses through moving formants. It lasts until the last corner of `pitch`."""
    length = pitch[-1][0]
    turns = cycles(curve(length, pitch) * (1 + 0.03 * wander(length, 11) + 0.09 * rasp * wander(length, 120)))
    pulses = sum(np.sin(2 * np.pi * harmonic * turns) / harmonic ** 0.7 for harmonic in range(1, 41))
    # Weakening every other pulse adds the octave below, which is heard as a growl.
    pulses *= 1 + rasp * np.sin(np.pi * turns)
    source = normal(pulses) + breath * noise(length) * (0.6 + 0.4 * np.cos(2 * np.pi * turns))
    mouth = sum(weight * resonate(source, [(time, VOWELS[name][index] / size) for time, name in vowels], sharpness)
                for index, (weight, sharpness) in enumerate([(1, 6), (-0.8, 9), (0.45, 11)]))
    throat = lowpass(drive(mouth + 0.15 * lowpass(source, 250), 1.5 + 2 * rasp), 5500)
    throat *= 1 - gargle * (0.5 + 0.5 * np.sin(2 * np.pi * cycles(24 + 8 * wander(length, 9))))
    return shape(throat, [(0, 0), (0.015, 0.8), (length * 0.2, 1), (length * 0.65, 0.6), (length, 0)])


# Menus and rewards


@effect("Click_mc", 0.12, -22)
def click():
    """A wooden key that goes down and comes back."""
    return room(layers((0, -7, burst(2000, 7000, 0.012)),
                       (0, 0, strike(820, 0.09, WOOD)),
                       (0, -7, thump(340, 190, 0.06)),
                       (0.036, -9, strike(1230, 0.06, WOOD))), 0.15, -18)


@effect("Pop_mc", 0.26, -18)
def pop():
    """A cork, and a smaller bubble after it."""
    return room(layers((0, -12, burst(900, 4000, 0.012)),
                       (0, 0, drive(decay(sine(0.17, [(0, 260), (0.05, 820), (0.17, 990)]), 0.17, 0.002), 1.4)),
                       (0.06, -9, decay(sine(0.14, [(0, 760), (0.04, 1480)]), 0.14, 0.002))), 0.3, -15)


@effect("Coin_mc", 0.22, -25)
def coin():
    """Two small chimes, B and E, in the key of the battle's music."""
    return room(layers((0, -12, burst(5000, 11000, 0.012)),
                       (0, -3, strike(1976, 0.11, BELL)),
                       (0.04, 0, strike(2637, 0.24, BELL))), 0.2, -17)


@effect("Cash_mc", 0.95, -16)
def cash():
    """A till: the lever, the drawer, the bell and the change."""
    return room(layers((0, -2, clack(900)),
                       (0, -7, thump(220, 110, 0.1)),
                       (0.02, -10, burst(1500, 5000, 0.16, attack=0.03)),
                       (0.06, -5, clack(1350)),
                       (0.11, 0, strike(2349, 1.1, BELL) + strike(2355, 1.1, BELL) / 2),
                       (0.11, -8, strike(1760, 0.8, BELL)),
                       (0.16, -6, scatter(12, 0.42, lambda: strike(between(3200, 5200), 0.14, STEEL)))), 0.6, -14)


@effect("Chest_mc", 1.9, -15)
def chest():
    """The latch, a creaking lid, and the glitter of what lies inside."""
    slips = np.diff(np.floor(cycles(curve(0.32, [(0, 45), (0.2, 130), (0.32, 90)]) + 14 * wander(0.32, 40))), axis=0)
    creak = sum(resonate(slips, [(0, pitch), (0.32, pitch * 1.3)], 16) for pitch in (480, 1050, 1900))
    return room(layers((0, -2, clack(700)),
                       (0, -4, thump(180, 85, 0.18)),
                       (0.05, -5, fade(creak, 0.05, 0.08)),
                       (0.36, -6, strike(150, 0.2, WOOD)),
                       (0.32, -1, phrase(HARP, 0.04, "D4:1 F#4 A4 D5 F#5 A5 D5+A5+D6:24")),
                       (0.52, -2, phrase(GLOCKENSPIEL, 0.07, "A5:1 D6 F#6 A6:12")),
                       (0.55, -17, scatter(16, 0.8, lambda: strike(between(4000, 7500), 0.25, BELL)))), 1.3, -10)


@effect("Pick_mc", 0.45, -17)
def pick():
    """Gear snatched up and buckled on, with three rising notes."""
    return room(layers((0, -4, thump(240, 120, 0.1)),
                       (0, -7, burst(700, 3500, 0.1, attack=0.006)),
                       (0.045, -5, clack(1150)),
                       (0.04, -3, strike(659, 0.25, (1, 2, 3))),
                       (0.1, -2, strike(988, 0.25, (1, 2, 3))),
                       (0.16, 0, strike(1319, 0.4, (1, 2, 3)))), 0.4, -14)


@effect("ZLevelUp_mc", 1.8, -14)
def level_up():
    """A fanfare in G, the bright relative of the battle's E minor."""
    return room(layers((0, 0, phrase(TRUMPET, 0.085, "D4!:1 G4! B4! D5!:2 B4!:1 G5!:8")),
                       (0, -2, phrase(BRASS, 0.085, "G3+D4!:3 D3+B3+G4!:2 -:1 G3+D4+B4+D5!:8")),
                       (0, -5, phrase(TIMPANI, 0.085, "G2!:3 D3 G2!:10")),
                       (0.51, -7, phrase(GLOCKENSPIEL, 0.06, "G5:1 B5 D6 G6:10")),
                       (0.51, -15, burst(5000, 13000, 1.5))), 1.2, -11)


# Guns


@effect("Pistol_mc", 0.3, -19)
def pistol():
    """A dry crack, and the slide coming back."""
    shot = layers((0, 0, burst(1800, 9000, 0.06)),
                  (0, 0, burst(450, 2600, 0.19)),
                  (0, -10, thump(420, 125, 0.11)))
    return room(layers((0, 0, drive(shot, 3)), (0.08, -14, clack(1900))), 0.4, -13)


@effect("Smg_mc", 0.16, -22)
def submachine_gun():
    """A light, nasal snap with a tinny bolt."""
    shot = layers((0, -2, burst(3000, 10000, 0.025)),
                  (0, 0, decay(resonate(noise(0.09), [(0, 2600), (0.05, 1100)], 3), 0.09)),
                  (0, -13, thump(620, 210, 0.07)))
    return room(layers((0, 0, drive(shot, 2.5)), (0.032, -13, clack(2700))), 0.18, -15)


@effect("Miningun_mc", 0.14, -22)
def minigun():
    """Two heavy rounds over the motor's whine, so that a stream of them tears like cloth."""
    def shot():
        return drive(layers((0, -2, burst(1500, 6000, 0.035)),
                            (0, 0, burst(260, 1500, 0.09)),
                            (0, -9, thump(260, 88, 0.08))), 3)
    motor = fade(drive(sine(0.12, 494), 4), 0.005, 0.07)
    return room(layers((0, 0, shot()), (0.04, -3, shot()), (0, -24, motor)), 0.14, -17)


@effect("ShotGun_mc", 0.7, -15)
def shotgun():
    """A wide roar, then the pump goes back and forth."""
    shot = layers((0, -2, burst(1500, 9000, 0.13)),
                  (0, 0, blast(8000, 1300, 0.6)),
                  (0.008, -3, burst(200, 900, 0.25)),
                  (0, -9, thump(210, 58, 0.3)))
    return room(layers((0, 0, drive(shot, 3.5)),
                       (0.28, -19, burst(1200, 4000, 0.1, attack=0.025)),
                       (0.31, -11, clack(850)),
                       (0.42, -9, clack(1250))), 0.7, -11)


@effect("Missle_mc", 0.9, -16)
def missile():
    """The tube's hollow cough, and a motor that hisses off into the distance."""
    jet = resonate(noise(0.9), [(0, 500), (0.14, 2600), (0.9, 700)], 2.2) * (1 + 0.4 * wander(0.9, 70))
    away = [(0, 0), (0.08, 1), (0.35, 0.5), (0.9, 0)]
    return room(layers((0, -6, thump(170, 70, 0.22)),
                       (0, -3, decay(resonate(noise(0.2), 330, 7), 0.2)),
                       (0, -8, burst(1500, 7000, 0.03)),
                       (0.01, 0, shape(jet, away)),
                       (0.01, -8, shape(lowpass(noise(0.9), 260), away)),
                       (0.04, -20, shape(sine(0.9, [(0, 1500), (0.12, 1900), (0.9, 900)]), away)),
                       (0.03, -10, decay(highpass(crackle(0.9, 300), 1800), 1.4))), 0.6, -13)


# Explosions


@effect("Boom_mc", 1.8, -12)
def boom():
    """Deep and round; earth rains down after it."""
    body = layers((0, -5, burst(900, 7000, 0.06)),
                  (0, 0, blast(3800, 520, 2.6) * (1 + 0.6 * wander(2.6, 28))),
                  (0, -9, thump(140, 42, 0.9)))
    return room(layers((0, 0, drive(body, 3)),
                       (0.06, -13, decay(lowpass(noise(2.4), 150), 2.4, attack=0.12)),
                       (0.35, -12, rubble(26, 1))), 1.3, -11)


@effect("Boom2_mc", 1.1, -13)
def rocket_boom():
    """Harder and brighter: a double crack, ringing shrapnel and flames."""
    body = layers((0, 0, burst(1500, 10000, 0.09)),
                  (0, 0, blast(9000, 1600, 0.9)),
                  (0, -10, thump(230, 64, 0.4)),
                  (0.11, -2, blast(5500, 800, 1.4)),
                  (0.11, -11, thump(160, 52, 0.45)))
    return room(layers((0, 0, drive(body, 3.5)),
                       (0.1, -16, scatter(7, 0.45, lambda: strike(between(900, 2400), 0.25, STEEL))),
                       (0.12, -11, decay(bandpass(crackle(1, 160), 900, 6000), 1.8))), 0.9, -11)


# The dead


@effect("ZHit_mc", 0.36, -16)
def zombie_hit():
    """A claw lands with a wet crunch and a snarl."""
    snarl = voice([(0, 150), (0.05, 175), (0.24, 115)], [(0, "er"), (0.07, "ah"), (0.24, "uh")], rasp=0.9, breath=0.5)
    return room(layers((0, -2, burst(900, 4500, 0.05)),
                       (0, -5, thump(230, 80, 0.14)),
                       (0.005, -3, decay(bandpass(crackle(0.15, 900), 700, 4000), 0.25)),
                       (0.02, -8, squelch(4, 0.12)),
                       (0.03, -9, snarl)), 0.3, -16)


@effect("ZDeath1_mc", 0.9, -18)
def low_groan():
    """A long, sinking "uh-aww-oo"."""
    groan = voice([(0, 105), (0.12, 128), (0.45, 96), (0.78, 58)],
                  [(0, "uh"), (0.15, "ah"), (0.45, "aw"), (0.7, "oo")], size=1.1, rasp=0.35, breath=0.12)
    return room(layers((0, 0, groan), (0, -6, squelch(3, 0.08)), (0.56, -10, thump(130, 60, 0.2))), 0.45, -15)


@effect("ZDeath2_mc", 0.65, -18)
def shriek():
    """A dry, cracking "ee-yagh", and a rattle of bones."""
    cry = voice([(0, 230), (0.09, 345), (0.22, 310), (0.26, 220), (0.48, 140)],
                [(0, "ee"), (0.1, "eh"), (0.25, "ah"), (0.48, "er")], size=0.92, rasp=0.6, breath=0.45)
    return room(layers((0, 0, cry),
                       (0, -4, burst(1200, 5000, 0.03)),
                       (0.33, -6, scatter(7, 0.2, lambda: strike(between(600, 1300), 0.05, WOOD)))), 0.4, -15)


@effect("ZDeath3_mc", 1.0, -17)
def gurgle():
    """A choke, then a "blaargh" that drowns."""
    choke = voice([(0, 150), (0.13, 110)], [(0, "oo"), (0.08, "uh")], size=1.2, rasp=0.7)
    retch = voice([(0, 120), (0.14, 158), (0.4, 98), (0.68, 66)], [(0, "oo"), (0.1, "eh"), (0.3, "er"), (0.65, "ng")],
                  size=1.2, rasp=0.8, breath=0.3, gargle=0.8)
    return room(layers((0, -2, choke), (0, -6, thump(190, 85, 0.12)),
                       (0.16, 0, retch), (0.3, -5, squelch(15, 0.55))), 0.45, -15)


@effect("BossHit_mc", 0.8, -13)
def boss_hit():
    """A fist like an anvil, a grunt, and the ground breaking."""
    blow = layers((0, 0, burst(600, 4000, 0.14)),
                  (0, -7, thump(170, 46, 0.55)),
                  (0, 0, burst(140, 900, 0.5)),
                  (0, -7, strike(196, 0.55, STEEL)))
    grunt = voice([(0, 88), (0.06, 98), (0.36, 56)], [(0, "uh"), (0.36, "oo")], size=1.4, rasp=0.8)
    return room(layers((0, 0, drive(blow, 2.8)), (0.04, -8, grunt), (0.07, -10, rubble(14, 0.45))), 0.7, -13)


@effect("BossDeath_mc", 3.0, -12)
def boss_death():
    """Three throats roar as one and run down; the body comes down in two falls."""
    def throat(pitch, size):
        melody = [(0, 0.8), (0.25, 1.2), (0.8, 1.1), (1.3, 0.8), (1.9, 0.42)]
        return voice([(time, pitch * ratio) for time, ratio in melody],
                     [(0, "er"), (0.25, "ah"), (0.9, "ah"), (1.4, "aw"), (1.9, "oo")],
                     size=size, rasp=0.85, breath=0.3, gargle=0.35)

    def fall(length):
        return drive(layers((0, -6, thump(130, 40, length)), (0, 0, blast(2800, 420, length * 1.4))), 2.5)

    return room(layers((0, -3, fall(0.4)),
                       (0, 0, throat(74, 1.55)),
                       (0.02, -4, pan(throat(112, 1.25), -0.4)),
                       (0.05, -9, pan(throat(205, 1), 0.4)),
                       (1.55, -3, fall(0.4)),
                       (1.82, 1, fall(0.9)),
                       (1.88, -11, rubble(20, 0.8))), 1.5, -10)
