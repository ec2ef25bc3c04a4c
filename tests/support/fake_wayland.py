#!/usr/bin/env python3
"""A Wayland compositor of a test's own that answers the registry and nothing more: it announces a
compositor and a shared-memory global, and a seat only when asked to, and answers each sync. Enough
for a client that asks what the compositor offers; one that goes on to draw waits for ever.

In a test: with FakeWayland(folder, seat=False) as compositor: ... compositor.socket
"""
import os
import socket
import struct
import threading


def _message(object_id, opcode, payload):
    return struct.pack("<II", object_id, ((8 + len(payload)) << 16) | opcode) + payload


def _string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


class FakeWayland:
    def __init__(self, folder, seat=False):
        self.socket = os.path.join(folder, "wayland-test")
        self.globals = [("wl_compositor", 4), ("wl_shm", 1)] + ([("wl_seat", 7)] if seat else [])
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.bind(self.socket)
        self.server.listen()
        self.thread = threading.Thread(target=self._serve, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *problem):
        self.server.close()

    def _serve(self):
        while True:
            try:
                client, _ = self.server.accept()
            except OSError:
                return
            threading.Thread(target=self._answer, args=(client,), daemon=True).start()

    def _answer(self, client):
        buffer = b""
        with client:
            while True:
                try:
                    data = client.recv(4096)
                except OSError:
                    return
                if not data:
                    return
                buffer += data
                while len(buffer) >= 8:
                    object_id, size_and_opcode = struct.unpack_from("<II", buffer)
                    size, opcode = size_and_opcode >> 16, size_and_opcode & 0xFFFF
                    if size < 8 or len(buffer) < size:
                        break
                    arguments = buffer[8:size]
                    buffer = buffer[size:]
                    if object_id == 1 and opcode == 1:  # wl_display.get_registry
                        (registry,) = struct.unpack_from("<I", arguments)
                        for name, (interface, version) in enumerate(self.globals, start=1):
                            client.sendall(_message(registry, 0, struct.pack("<I", name) + _string(interface)
                                                    + struct.pack("<I", version)))
                    elif object_id == 1 and opcode == 0:  # wl_display.sync
                        (callback,) = struct.unpack_from("<I", arguments)
                        client.sendall(_message(callback, 0, struct.pack("<I", 1)))
