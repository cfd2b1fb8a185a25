#!/usr/bin/env python3
"""Serves the practice table for tests and demos, on 127.0.0.1 only.

    server.py PORT LOGFILE

Serves the files of practice/ and accepts POST /log: each request body (one JSON
hand record) is appended to LOGFILE as one line. GET /games/jacks (the game's
page on a host site, as Karvelo's Rooms menu opens it) redirects to the table,
query kept. PORT 0 picks a free port. The
port in use is printed as the first line on standard output: "port N".
"""
import http.server
import json
import os
import sys
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
MAX_RECORD_BYTES = 64 * 1024
GAME_PAGE = "/games/jacks"


class PracticeHandler(http.server.SimpleHTTPRequestHandler):
    log_path = None
    log_lock = threading.Lock()

    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=HERE, **kwargs)

    def do_GET(self):
        path, _, query = self.path.partition("?")
        if path == GAME_PAGE:
            self.send_response(302)
            self.send_header("Location", "/index.html" + ("?" + query if query else ""))
            self.end_headers()
            return
        super().do_GET()

    def do_POST(self):
        if self.path != "/log":
            self.send_error(404)
            return
        length = int(self.headers.get("Content-Length") or 0)
        if length <= 0 or length > MAX_RECORD_BYTES:
            self.send_error(400)
            return
        try:
            record = json.loads(self.rfile.read(length))
        except ValueError:
            self.send_error(400)
            return
        with self.log_lock, open(self.log_path, "a", encoding="utf-8") as f:
            f.write(json.dumps(record, separators=(",", ":")) + "\n")
        self.send_response(204)
        self.end_headers()

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main(argv):
    if len(argv) != 3 or not argv[1].isdigit():
        sys.stderr.write("usage: server.py PORT LOGFILE\n")
        return 2
    PracticeHandler.log_path = os.path.abspath(argv[2])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", int(argv[1])), PracticeHandler)
    print(f"port {server.server_address[1]}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
