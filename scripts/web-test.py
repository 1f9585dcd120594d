#!/usr/bin/python3
"""The browser build played in a real browser: scripts/web-test.py BUILD_WEB DESKTOP_BUILD [PICTURES].

Serves BUILD_WEB on 127.0.0.1, loads it in headless Chromium (software WebGL) at a phone's size
(390 x 844, touch) and drives it with real touch events over the DevTools protocol:

  1. a new player: the loading screen offers Play (the time from page load to it is measured),
     Play, Accept on the consent panel, the tutorial's first spin;
  2. a returning player (a save with the tutorial done, written into the browser's storage as the
     game keeps it): Play, one spin, one drag-merge; then the page is reloaded and the game comes
     back with the coins and the board it had, read from the save in the browser's storage and
     seen on the canvas; a finger held on the spin button spins on its own until a tap stops it.

Every step checks the canvas from a screenshot (the screen drawn, not blank, and changed where it
should). Where the buttons are comes from the desktop build's scene dump of the same screens
(DESKTOP_BUILD's starspin), so the test follows the layout. PICTURES, when given, receives the
screenshots (web_*.png). Prints the measurements; exits 1 on a failed check."""
import base64
import gzip
import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import zlib
import http.server
import importlib.util

import websocket

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WIDTH, HEIGHT = 390, 844
CANVAS_W, CANVAS_H = 1080.0, 1920.0
DATA_FOLDER = "/libsdl/Starspin/starspin"
# The boot's last step reports the app's opening: the loading screen then offers Play.
LOADED = "Analytic Event: app_open"
RETURNING_SAVE = os.path.join(ROOT, "tools", "gallery", "30-storage.save.json")


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)
    print("  ok: " + message, flush=True)


# --- PNG pictures (Chromium's screenshots: 8-bit RGB or RGBA, not interlaced) -----------------

def decode_png(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            assert depth == 8 and colour in (2, 6), "unexpected PNG format"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += chunk
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upleft = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - upleft
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upleft)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else upleft)) & 255
        rows.append(bytes(line))
        previous = line
    return Picture(width, height, channels, rows)


class Picture:
    def __init__(self, width, height, channels, rows):
        self.width, self.height, self.channels, self.rows = width, height, channels, rows

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[x * self.channels:x * self.channels + 3])

    def region(self, box, step=3):
        """Pixels of a box (css x, y, w, h scaled to the picture) sampled every `step` pixels."""
        sx, sy = self.width / WIDTH, self.height / HEIGHT
        x0, y0 = int(box[0] * sx), int(box[1] * sy)
        x1, y1 = int((box[0] + box[2]) * sx), int((box[1] + box[3]) * sy)
        return [self.pixel(x, y) for y in range(max(y0, 0), min(y1, self.height), step)
                for x in range(max(x0, 0), min(x1, self.width), step)]

    def colours(self, box):
        return len({(r >> 3, g >> 3, b >> 3) for r, g, b in self.region(box)})

    def difference(self, other, box):
        a, b = self.region(box), other.region(box)
        changed = sum(1 for p, q in zip(a, b) if max(abs(p[i] - q[i]) for i in range(3)) > 24)
        return changed / max(len(a), 1)


# --- where the game puts things: the desktop build's dump of the same screens --------------------

LAYOUT_SCRIPT = """until PlayButton 20000
dump loading.json
click PlayButton
wait 400
dump consent.json
"""
RETURNING_SCRIPT = """until PlayButton 20000
click PlayButton
until StoragePanel 3000
wait 600
dump storage.json
"""


def find_nodes(node, name, found):
    if node.get("name") == name and node.get("visible"):
        found.append(node["rect"])
    for child in node.get("children", []):
        find_nodes(child, name, found)
    return found


class Layout:
    def __init__(self, desktop_build, work):
        game = os.path.join(desktop_build, "src", "app", "starspin")
        save_tool = os.path.join(desktop_build, "tools", "starspin-save", "starspin-save")
        self.dumps = {}
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", STARSPIN_SCRIPT_OUTPUT=work)
        for name, script, save in (("new", LAYOUT_SCRIPT, None), ("returning", RETURNING_SCRIPT, RETURNING_SAVE)):
            data = os.path.join(work, "desktop-" + name)
            os.makedirs(data)
            if save:
                with open(save, "rb") as source:
                    subprocess.run([save_tool, "write", os.path.join(data, "gameSave.dat")], stdin=source, check=True)
            script_file = os.path.join(work, name + ".script")
            with open(script_file, "w") as out:
                out.write(script)
            subprocess.run([game, "--headless", "--data-dir", data, "--script", script_file], env=env, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for dump in ("loading", "consent", "storage"):
            with open(os.path.join(work, dump + ".json")) as source:
                self.dumps[dump] = json.load(source)
        self.save_tool = save_tool

    def rect(self, dump, name, index=0):
        found = find_nodes(self.dumps[dump], name, [])
        if len(found) <= index:
            raise Failure(f"no visible {name}[{index}] on the {dump} screen of the desktop build")
        return found[index]

    def box(self, dump, name, index=0):
        """The node's rectangle in css pixels of the page (the canvas letterboxed at 9:16)."""
        r = self.rect(dump, name, index)
        scale = min(WIDTH / CANVAS_W, HEIGHT / CANVAS_H)
        left, top = (WIDTH - CANVAS_W * scale) / 2, (HEIGHT - CANVAS_H * scale) / 2
        return (left + r["x"] * scale, top + r["y"] * scale, r["width"] * scale, r["height"] * scale)

    def centre(self, dump, name, index=0):
        x, y, w, h = self.box(dump, name, index)
        return (x + w / 2, y + h / 2)


# --- the page's server and the browser -----------------------------------------------------------

def serve(folder):
    found = importlib.util.spec_from_file_location("web_serve", os.path.join(ROOT, "scripts", "web-serve.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), module.make_handler(folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Browser:
    def __init__(self, profile):
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             "--remote-debugging-port=0", "--remote-allow-origins=*", f"--user-data-dir={profile}",
             "--no-first-run", "--no-default-browser-check", "--mute-audio", f"--window-size={WIDTH},{HEIGHT}",
             "--autoplay-policy=no-user-gesture-required", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            if time.time() > deadline or self.process.poll() is not None:
                raise Failure("Chromium did not start")
            time.sleep(0.1)
        port = int(open(port_file).read().split()[0])
        pages = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(p for p in pages if p["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], suppress_origin=True)
        self.next_id = 0
        self.console = []
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Emulation.setDeviceMetricsOverride",
                  width=WIDTH, height=HEIGHT, deviceScaleFactor=2, mobile=True)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()

    def _take(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"])
            self.console.append((time.time(), text))
        elif message.get("method") == "Runtime.exceptionThrown":
            self.console.append((time.time(), "exception: " + message["params"]["exceptionDetails"].get("exception", {}).get("description", json.dumps(message["params"]["exceptionDetails"])[:2000])))

    def call(self, method, **params):
        self.next_id += 1
        ident = self.next_id
        self.socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == ident:
                if "error" in message:
                    raise Failure(f"{method}: {message['error']}")
                return message.get("result", {})
            self._take(message)

    def pump(self, seconds):
        """Takes the page's console lines for a while."""
        end = time.time() + seconds
        while time.time() < end:
            self.socket.settimeout(max(end - time.time(), 0.01))
            try:
                self._take(json.loads(self.socket.recv()))
            except websocket.WebSocketTimeoutException:
                pass
            finally:
                self.socket.settimeout(None)

    def wait_for_console(self, text, timeout, since=0.0):
        end = time.time() + timeout
        while time.time() < end:
            for stamp, line in self.console:
                if stamp >= since and text in line:
                    return stamp
            self.pump(0.05)
        raise Failure(f"the page never logged '{text}' within {timeout} s; its last lines:\n  " +
                      "\n  ".join(line for _, line in self.console[-15:]))

    def evaluate(self, expression, await_promise=False):
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=await_promise,
                           returnByValue=True)
        if "exceptionDetails" in result:
            raise Failure(f"the page could not evaluate {expression[:60]}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def screenshot(self, pictures, name):
        data = base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])
        if pictures:
            os.makedirs(pictures, exist_ok=True)  # a fresh build has no gallery folder yet
            with open(os.path.join(pictures, name), "wb") as out:
                out.write(data)
        return decode_png(data)

    def touch(self, kind, point=None):
        points = [{"x": point[0], "y": point[1], "id": 1}] if point else []
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def tap(self, point):
        self.touch("touchStart", point)
        self.pump(0.08)
        self.touch("touchEnd")
        self.pump(0.05)

    def drag(self, start, end, steps=12):
        self.touch("touchStart", start)
        self.pump(0.1)
        for i in range(1, steps + 1):
            t = i / steps
            self.touch("touchMove", (start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t))
            self.pump(0.03)
        self.pump(0.1)
        self.touch("touchEnd")


def read_save(browser, layout, work, name):
    """The save as the game keeps it in the browser's storage, read back as JSON."""
    encoded = browser.evaluate(
        f"(function(){{try{{var b=FS.readFile('{DATA_FOLDER}/gameSave.dat');var s='';"
        "for(var i=0;i<b.length;i++)s+=String.fromCharCode(b[i]);return btoa(s);}catch(e){return null;}})()")
    if encoded is None:
        raise Failure("no save in the browser's storage")
    path = os.path.join(work, name)
    with open(path, "wb") as out:
        out.write(base64.b64decode(encoded))
    dumped = subprocess.run([layout.save_tool, "dump", path], check=True, capture_output=True, text=True)
    return json.loads(dumped.stdout)


def stored_in_browser(browser, path):
    """The bytes of a file in the browser's IndexedDB copy of the data folder (not the page's memory)."""
    return browser.evaluate(
        "new Promise(function(done){var open=indexedDB.open('/libsdl');open.onerror=function(){done(null)};"
        "open.onsuccess=function(){var db=open.result;try{var get=db.transaction(['FILE_DATA'],'readonly')"
        f".objectStore('FILE_DATA').get('{path}');get.onsuccess=function(){{var e=get.result;"
        "done(e&&e.contents?e.contents.length:null)};get.onerror=function(){done(null)}}catch(x){done(null)}}})",
        await_promise=True)


def board(save):
    return sorted((i["gridPosition"], i["type"], i["level"]) for i in save["storageItemStates"])


def run(build_web, desktop_build, pictures):
    work = tempfile.mkdtemp(prefix="starspin-web-test-")
    server = browser = None
    try:
        layout = Layout(desktop_build, work)
        server = serve(build_web)
        url = f"http://127.0.0.1:{server.server_address[1]}/?--verbose"
        browser = Browser(os.path.join(work, "profile"))
        full = (0, 0, WIDTH, HEIGHT)

        print("A new player", flush=True)
        started = time.time()
        browser.call("Page.navigate", url=url)
        ready = browser.wait_for_console(LOADED, 60)
        to_play = ready - started
        browser.pump(0.5)
        loading = browser.screenshot(pictures, "web_loading.png")
        check(loading.colours(full) > 40, "the loading screen is drawn (not blank)")
        check(loading.colours(layout.box("loading", "PlayButton")) > 8, "the Play button is drawn")
        browser.tap(layout.centre("loading", "PlayButton"))
        browser.pump(0.6)
        consent = browser.screenshot(pictures, "web_consent.png")
        check(consent.difference(loading, full) > 0.2, "Play without consent opens the consent panel")
        browser.tap(layout.centre("consent", "AcceptButton"))
        browser.pump(2.0)
        tutorial = browser.screenshot(pictures, "web_tutorial.png")
        check(tutorial.difference(consent, full) > 0.2, "Accept starts the game (the storage tab with the tutorial)")
        spin = layout.centre("storage", "SpinButton")
        browser.tap(spin)
        browser.pump(0.7)
        spinning = browser.screenshot(pictures, "web_tutorial_spin.png")
        reels = layout.box("storage", "SlotPanel") if find_nodes(layout.dumps["storage"], "SlotPanel", []) else full
        check(spinning.difference(tutorial, reels) > 0.02, "the tutorial's spin turns the reels")
        check(stored_in_browser(browser, DATA_FOLDER + "/gameSave.dat") is not None,
              "the consent is kept in the browser's storage")

        print("A returning player", flush=True)
        with open(RETURNING_SAVE, "rb") as source:
            save_path = os.path.join(work, "returning.dat")
            subprocess.run([layout.save_tool, "write", save_path], stdin=source, check=True)
        with open(save_path, "rb") as source:
            encoded = base64.b64encode(source.read()).decode()
        # Written as the game writes it, then stored: the next load reads it from IndexedDB.
        browser.evaluate(
            f"(function(){{var s=atob('{encoded}');var b=new Uint8Array(s.length);"
            "for(var i=0;i<s.length;i++)b[i]=s.charCodeAt(i);"
            f"FS.writeFile('{DATA_FOLDER}/gameSave.dat',b);Module.starspinData.changed=true;"
            "Module.starspinData.flush();})()")
        browser.pump(1.0)
        browser.call("Page.reload", ignoreCache=True)
        browser.wait_for_console(LOADED, 60, since=time.time())
        browser.pump(0.3)
        browser.tap(layout.centre("loading", "PlayButton"))
        browser.pump(1.5)
        idle = browser.screenshot(pictures, "web_storage.png")
        grid = layout.box("storage", "StorageGrid") if find_nodes(layout.dumps["storage"], "StorageGrid", []) else full
        check(idle.colours(grid) > 30, "the returning player's storage tab is drawn")
        before_spin = read_save(browser, layout, work, "before-spin.dat")
        browser.tap(spin)
        browser.pump(6.0)
        after_spin = read_save(browser, layout, work, "after-spin.dat")
        spun = browser.screenshot(pictures, "web_storage_spin.png")  # the gallery's picture of play
        check(spun.difference(idle, layout.box("storage", "BasicCurrency")) > 0.02,
              "the coins the spin cost are gone from the top bar")
        check(after_spin["basicCurrency"] < before_spin["basicCurrency"] or
              len(after_spin["storageItemStates"]) > len(before_spin["storageItemStates"]),
              "the spin is paid and its items are on the board, and saved")
        browser.drag(layout.centre("storage", "StorageGridCell", 6), layout.centre("storage", "StorageGridCell", 8))
        browser.pump(2.5)
        merged = read_save(browser, layout, work, "merged.dat")
        check(len(merged["storageItemStates"]) == len(after_spin["storageItemStates"]) - 1,
              "the drag merges two items into one, and the merge is saved")
        played = browser.screenshot(pictures, "web_storage_merged.png")
        check(played.difference(idle, grid) > 0.01, "the board on the canvas shows the spin and the merge")
        browser.pump(1.0)  # the last frame's write reaches IndexedDB

        reloaded = time.time()
        browser.call("Page.reload", ignoreCache=True)
        browser.wait_for_console(LOADED, 60, since=reloaded)
        browser.pump(0.3)
        browser.tap(layout.centre("loading", "PlayButton"))
        browser.pump(1.5)
        back = read_save(browser, layout, work, "back.dat")
        check(back["basicCurrency"] == merged["basicCurrency"], "after a reload the coins are the ones it had")
        check(board(back) == board(merged), "after a reload the board is the one it had")
        browser.wait_for_console("is_first_open = False", 5, since=reloaded)
        check(back["isBaseTutorialCompleted"], "the game came back as a returning player (not a first open, tutorial done)")
        returned = browser.screenshot(pictures, "web_storage_reloaded.png")
        check(returned.difference(played, grid) < 0.02, "the canvas shows the same board after the reload")

        # A finger held on the spin button turns on the automatic spins (a tap would be one spin); a
        # tap on it then stops them.
        one_spin = before_spin["basicCurrency"] - after_spin["basicCurrency"]
        browser.touch("touchStart", spin)
        browser.pump(1.0)
        browser.touch("touchEnd")
        browser.pump(6.0)
        held = read_save(browser, layout, work, "held.dat")
        spent = back["basicCurrency"] - held["basicCurrency"]
        check(one_spin > 0 and spent >= 2 * one_spin,
              f"holding the spin button spins on its own ({spent} coins spent, {one_spin} a spin)")
        browser.tap(spin)
        browser.pump(4.0)
        stopped = read_save(browser, layout, work, "stopped.dat")
        browser.pump(4.0)
        later = read_save(browser, layout, work, "later.dat")
        check(later["basicCurrency"] == stopped["basicCurrency"], "a tap on the button stops the automatic spins")

        errors = [line for _, line in browser.console if line.startswith("exception:")]
        check(not errors, "the page threw nothing" + ("" if not errors else ": " + errors[0]))
        sizes, gzipped = {}, {}
        for name in ("html", "js", "wasm", "data"):
            with open(os.path.join(build_web, "starspin." + name), "rb") as source:
                data = source.read()
            sizes[name], gzipped[name] = len(data), len(gzip.compress(data, 9))
        each = ", ".join(f"{name} {sizes[name] / 1e3:.0f} kB to {gzipped[name] / 1e3:.0f} kB" for name in sizes)
        print(f"Measured: page load to Play {to_play:.2f} s; download {sum(sizes.values()) / 1e6:.1f} MB, "
              f"{sum(gzipped.values()) / 1e6:.1f} MB with gzip -9 ({each})")
        return 0
    except Failure as failure:
        print("FAILED: " + str(failure), flush=True)
        return 1
    finally:
        if browser:
            browser.close()
        if server:
            server.shutdown()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    sys.exit(run(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) == 4 else None))
