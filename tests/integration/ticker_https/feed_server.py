#!/usr/bin/env python3
"""HTTPS file server for the ticker fetch tests.

Serves the files of --root on 127.0.0.1 at a free port, which it writes to
--port-file once it listens. A request for /held/<name> is answered only
after a file named "release" appears in --root, so a test decides exactly
when a slow answer arrives; /unsized/<name> is sent without a length, ended
by closing the connection.
"""
import argparse
import functools
import http.server
import os
import ssl
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if self.path.startswith("/held/"):
            release = os.path.join(self.directory, "release")
            while not os.path.exists(release):
                time.sleep(0.02)
            self.path = self.path[len("/held"):]
        if self.path.startswith("/unsized/"):
            self.send_unsized(self.path[len("/unsized/"):])
            return
        super().do_GET()

    def send_unsized(self, name):
        with open(os.path.join(self.directory, name), "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.end_headers()
        self.wfile.write(body)
        self.close_connection = True

    def log_message(self, *args):
        pass


class QuietServer(http.server.ThreadingHTTPServer):
    # Clients that give up on purpose (size limit, refused certificate) are
    # what the tests are about, not server errors.
    def handle_error(self, request, client_address):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--port-file", required=True)
    args = parser.parse_args()

    handler = functools.partial(Handler, directory=args.root)
    server = QuietServer(("127.0.0.1", 0), handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)

    temporary = args.port_file + ".tmp"
    with open(temporary, "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(temporary, args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
