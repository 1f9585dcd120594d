#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 only: scripts/web-serve.py FOLDER PORT.

Only the page's own files are served (starspin.html as /, .js, .wasm, .data), with the types
browsers need to compile WebAssembly as it streams in, gzip-compressed when the browser takes it,
and never cached, so a rebuilt page is what the next load gets."""
import gzip
import http.server
import os
import sys

TYPES = {
    "starspin.html": "text/html; charset=utf-8",
    "starspin.js": "text/javascript; charset=utf-8",
    "starspin.wasm": "application/wasm",
    "starspin.data": "application/octet-stream",
}


def make_handler(folder):
    cache = {}

    def body(name, compressed):
        path = os.path.join(folder, name)
        stamp = os.stat(path).st_mtime_ns
        key = (name, compressed)
        if key not in cache or cache[key][0] != stamp:
            with open(path, "rb") as source:
                data = source.read()
            cache[key] = (stamp, gzip.compress(data, 6) if compressed else data)
        return cache[key][1]

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            name = self.path.split("?", 1)[0].lstrip("/") or "starspin.html"
            if name not in TYPES or not os.path.isfile(os.path.join(folder, name)):
                self.send_error(404)
                return
            compressed = "gzip" in self.headers.get("Accept-Encoding", "")
            data = body(name, compressed)
            self.send_response(200)
            self.send_header("Content-Type", TYPES[name])
            self.send_header("Content-Length", str(len(data)))
            self.send_header("Cache-Control", "no-store")
            if compressed:
                self.send_header("Content-Encoding", "gzip")
            self.end_headers()
            self.wfile.write(data)

        def log_message(self, format, *args):
            pass

    return Handler


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: web-serve.py FOLDER PORT")
    folder, port = sys.argv[1], int(sys.argv[2])
    if not os.path.isfile(os.path.join(folder, "starspin.html")):
        sys.exit(f"no starspin.html in {folder}: build with scripts/web")
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), make_handler(folder))
    print(f"Serving Starspin on http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
