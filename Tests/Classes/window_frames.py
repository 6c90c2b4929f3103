#!/usr/bin/env python3
"""Counts the frames a window shows: each time the X server reports new drawing into the window
(the DAMAGE extension) after the last report was taken, over a connection of its own, read on a
thread of its own. A test that asks whether a player took a click waits for frames, not seconds:
a player that shows no frame (busy loading) has not yet read the click. The counter outlives the
window: a player that ended leaves it at its count."""

import ctypes
import ctypes.util
import select
import threading

_DAMAGE_NOTIFY = 0
_REPORT_NON_EMPTY = 3
_BAD_DAMAGE = 0


class _XErrorEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("display", ctypes.c_void_p), ("resourceid", ctypes.c_ulong),
                ("serial", ctypes.c_ulong), ("error_code", ctypes.c_ubyte), ("request_code", ctypes.c_ubyte),
                ("minor_code", ctypes.c_ubyte)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(_XErrorEvent))
# The errors of damage records whose window is gone (a player that ended): the server freed them
# with the window. Each counter adds its record's error code; others go to the handler before.
_gone_window_errors = set()
_handlers = []


def _ignore_gone_windows(x11):
    if _handlers:
        return
    previous = []

    def handler(display, event):
        if event.contents.error_code in _gone_window_errors:
            return 0
        return previous[0](display, event) if previous[0] else 0

    _handlers.append(_ERROR_HANDLER(handler))
    previous.append(x11.XSetErrorHandler(_handlers[0]))


def _libraries():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    damage = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XSetErrorHandler.restype = _ERROR_HANDLER
    x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
    damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    damage.XDamageCreate.restype = ctypes.c_ulong
    damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
    damage.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
    damage.XDamageDestroy.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    return x11, damage


class WindowFrames:
    """frames() is the number of times the window was drawn into since the counter started."""

    def __init__(self, display, window):
        self._x11, self._damage = _libraries()
        self._display = self._x11.XOpenDisplay(display.encode())
        if not self._display:
            raise RuntimeError("cannot open the X display %s to count the window's frames" % display)
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self._damage.XDamageQueryExtension(self._display, ctypes.byref(event_base), ctypes.byref(error_base)):
            self._x11.XCloseDisplay(self._display)
            raise RuntimeError("the X display %s has no DAMAGE extension to count the window's frames" % display)
        self._notify = event_base.value + _DAMAGE_NOTIFY
        _gone_window_errors.add(error_base.value + _BAD_DAMAGE)
        _ignore_gone_windows(self._x11)
        self._handle = self._damage.XDamageCreate(self._display, int(window), _REPORT_NON_EMPTY)
        self._x11.XFlush(self._display)
        self._count = 0
        self._lock = threading.Lock()
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        event = (ctypes.c_long * 24)()
        descriptor = self._x11.XConnectionNumber(self._display)
        while not self._stop.is_set():
            select.select([descriptor], [], [], 0.05)
            while self._x11.XPending(self._display):
                self._x11.XNextEvent(self._display, event)
                if ctypes.cast(event, ctypes.POINTER(ctypes.c_int))[0] == self._notify:
                    # Taking the report lets the next drawing report again.
                    self._damage.XDamageSubtract(self._display, self._handle, 0, 0)
                    self._x11.XFlush(self._display)
                    with self._lock:
                        self._count += 1

    def frames(self):
        with self._lock:
            return self._count

    def close(self):
        self._stop.set()
        self._thread.join()
        self._damage.XDamageDestroy(self._display, self._handle)
        self._x11.XSync(self._display, 0)
        self._x11.XCloseDisplay(self._display)
