#!/usr/bin/env python3
"""Serves a web build folder on 127.0.0.1, each file in the encoding the browser accepts.

web/precompress writes F.br and F.gz beside each large file F of the build; a request for F
that accepts "br" (or else "gzip") gets that copy with Content-Encoding set and F's own
Content-Type, so a phone downloads the smallest form and the page sees the same bytes.
A copy older than its file is not sent. Requests name files below the folder only.

  serve.py PORT FOLDER      (PORT 0 picks a free one; the port is printed)
"""

import http.server
import os
import sys

# Most preferred first: (the token in Accept-Encoding, the suffix of the precompressed copy).
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


def accepted(header):
    """The encodings an Accept-Encoding header allows (a q of 0 refuses one)."""
    allowed = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = params.strip()
        if q.startswith("q=") and q[2:].strip() in ("0", "0.0", "0.00", "0.000"):
            continue
        if name:
            allowed.add(name.strip().lower())
    return allowed


def fresh(path, copy):
    """Whether a compressed copy exists and was made after its file (a rebuilt file whose copy
    was not made again goes out as it is)."""
    try:
        return os.stat(copy).st_mtime_ns >= os.stat(path).st_mtime_ns
    except OSError:
        return False


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".data": "application/octet-stream",
        ".js": "text/javascript",
        ".mjs": "text/javascript",
    }

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isfile(path):
            allowed = accepted(self.headers.get("Accept-Encoding"))
            for token, suffix in ENCODINGS:
                if token in allowed and fresh(path, path + suffix):
                    return self.send_encoded(path, path + suffix, token)
        return super().send_head()

    def send_encoded(self, path, encoded, token):
        f = open(encoded, "rb")
        try:
            stat = os.fstat(f.fileno())
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", token)
            self.send_header("Content-Length", str(stat.st_size))
            self.send_header("Last-Modified", self.date_time_string(stat.st_mtime))
            self.end_headers()
            return f
        except Exception:
            f.close()
            raise

    def end_headers(self):
        # Every response may differ by encoding, the plain ones too: caches must keep them apart.
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    port, folder = int(sys.argv[1]), sys.argv[2]
    handler = lambda *a, **k: Handler(*a, directory=folder, **k)  # noqa: E731
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Serving HTTP on 127.0.0.1 port {server.server_address[1]}", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
