"""The menu scene's sounds, written as 16-bit mono WAV files beside the descriptions: the lottery
wheel's spin and stop and the card pick's card, set on the menu root with the audio source it plays
them through. Path ids 11650-11669, in the shared assets and the menu scene."""
import math
import os
import struct
import wave

from gamesample.common import behaviour_fields, gui_object, shared

CLIPS = 11650
SOURCE = 11660
RATE = 22050
AUDIO_SOURCE_CLASS = 82


def spin(t):
    # A tone climbing from 300 to 900 Hz, ticking eight times a second.
    length = 0.8
    phase = 2 * math.pi * (300 * t + 375 * t * t)
    tick = 1.0 if (t * 8) % 1 < 0.25 else 0.4
    return 0.5 * tick * math.sin(phase) * min(1.0, (length - t) * 10)


def stop(t):
    # Two bell notes decaying together.
    return 0.45 * math.exp(-5 * t) * (math.sin(2 * math.pi * 880 * t) + 0.5 * math.sin(2 * math.pi * 1320 * t)) / 1.5


def card(t):
    # A short swish: a falling tone under a fixed noise, fading out.
    state = int(t * RATE) * 1103515245 + 12345
    noise = ((state >> 8) & 0xFFFF) / 32768.0 - 1.0
    return 0.35 * math.exp(-18 * t) * (0.6 * noise + 0.4 * math.sin(2 * math.pi * (1200 - 2000 * t) * t))


# name -> (seconds, sample function)
SOUNDS = {"SpinStart": (0.8, spin), "SpinStop": (0.6, stop), "CardTurn": (0.2, card)}
ROOT_FIELDS = {"spinStartSound": "SpinStart", "spinStopSound": "SpinStop", "cardSound": "CardTurn"}


def write_wav(path, seconds, sample):
    frames = bytearray()
    for i in range(int(seconds * RATE)):
        value = max(-1.0, min(1.0, sample(i / RATE)))
        frames += struct.pack("<h", int(round(value * 32767)))
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(bytes(frames))


def assets(out):
    """The clips' shared objects, their files written into out."""
    made = []
    for n, name in enumerate(sorted(SOUNDS)):
        seconds, sample = SOUNDS[name]
        write_wav(os.path.join(out, name + ".wav"), seconds, sample)
        made.append({"class": "AudioClip", "name": name, "path": CLIPS + n, "fields": {
            "m_Name": name, "m_Type": 20, "m_3D": False, "m_Stream": 0, "m_AudioData": {"file": name + ".wav"}}})
    return made


def add_to_menu(objects, scripts):
    """Gives the menu scene's GUI object an audio source and the menu root its three clips. Returns the objects."""
    paths = {name: CLIPS + n for n, name in enumerate(sorted(SOUNDS))}
    root = behaviour_fields(objects, scripts, "GUIMenuRootStateHandler")
    for field, name in ROOT_FIELDS.items():
        root[field] = shared(paths[name])
    gui = gui_object(objects)
    gui["fields"]["m_Component"].append({"first": AUDIO_SOURCE_CLASS, "second": "#%d" % SOURCE})
    return objects + [{"class": "AudioSource", "path": SOURCE, "fields": {
        "m_GameObject": gui["name"], "m_Enabled": 1, "m_PlayOnAwake": False, "m_Volume": 1.0}}]
