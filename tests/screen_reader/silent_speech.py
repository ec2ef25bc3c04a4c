# A speech server for Orca that says nothing but keeps time as a voice does: each utterance takes
# its length at ZARVO_SPEECH_RATE characters a second (15 unless set), one after another, and a
# stop cuts what is being said and drops what waits. As Orca 43's own speech-dispatcher server
# does, an utterance never interrupts another: it waits its turn, key echoes too; Orca interrupts
# by stopping, as it does when a key is pressed. Each utterance is written to ZARVO_SPEECH_LOG as
# JSON lines, on the monotonic clock: once as it is queued, with when it is to begin, and once as
# it ends, with how many of its characters were heard. Orca still logs every phrase it would
# speak; with speech turned off instead, it would leave out the messages it only speaks when
# speech is on, such as the item a key picks in a list.
import json
import os
import threading
import time

from orca import debug, speechserver

# Orca opens its debug log with a block buffer; line by line, a test reads each phrase as soon as
# Orca has decided on it.
if debug.debugFile is not None:
    debug.debugFile.reconfigure(line_buffering=True)

RATE = float(os.environ.get("ZARVO_SPEECH_RATE", "15"))


class Voice:
    """The utterances said and waiting, on the clock."""

    def __init__(self, log_path):
        self.log = open(log_path, "a", buffering=1) if log_path else None
        self.lock = threading.Lock()
        self.scheduled = []  # [text, start, end], in order
        self.timer = None

    def _write(self, text, heard, start, end):
        if self.log:
            self.log.write(json.dumps({"event": "ends", "text": text, "heard": heard, "length": len(text),
                                       "start": start, "end": end}) + "\n")

    def _settle(self, now, cut):
        """Writes what has been said by now; with cut, what is being said is cut and the rest dropped."""
        left = []
        for text, start, end in self.scheduled:
            if end <= now:
                self._write(text, len(text), start, end)
            elif not cut:
                left.append([text, start, end])
            elif start < now:
                self._write(text, min(len(text), int((now - start) * RATE)), start, now)
            else:
                self._write(text, 0, now, now)
        self.scheduled = left

    def _wake(self):
        with self.lock:
            self._settle(time.monotonic(), cut=False)
            self._arm()

    def _arm(self):
        if self.timer:
            self.timer.cancel()
        self.timer = None
        if self.scheduled:
            self.timer = threading.Timer(max(0.0, self.scheduled[0][2] - time.monotonic()) + 0.01, self._wake)
            self.timer.daemon = True
            self.timer.start()

    def say(self, text):
        with self.lock:
            now = time.monotonic()
            self._settle(now, cut=False)
            start = max([now] + [end for _, _, end in self.scheduled])
            self.scheduled.append([text, start, start + len(text) / RATE])
            if self.log:
                self.log.write(json.dumps({"event": "begins", "text": text, "start": start}) + "\n")
            self._arm()

    def stop(self):
        with self.lock:
            self._settle(time.monotonic(), cut=True)
            self._arm()


VOICE = Voice(os.environ.get("ZARVO_SPEECH_LOG"))


class SpeechServer(speechserver.SpeechServer):
    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SERVER]

    @staticmethod
    def getSpeechServer(info=None):
        return SERVER

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            VOICE.say(text)

    def speakCharacter(self, character, acss=None):
        VOICE.say(character)

    def speakKeyEvent(self, event, acss=None):
        VOICE.say(event.getKeyName())

    def stop(self):
        VOICE.stop()


SERVER = SpeechServer()
