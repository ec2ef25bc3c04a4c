# A speech server for Orca that says nothing: Orca logs every phrase it would speak, and no sound
# or speech service is needed. With speech turned off instead, Orca would leave out of its log the
# messages it only speaks when speech is on, such as the item a key picks in a list.
from orca import debug, speechserver

# Orca opens its debug log with a block buffer; line by line, a test reads each phrase as soon as
# Orca has decided on it.
if debug.debugFile is not None:
    debug.debugFile.reconfigure(line_buffering=True)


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


SERVER = SpeechServer()
