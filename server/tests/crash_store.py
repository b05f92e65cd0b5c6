#!/usr/bin/env python3
"""kill -9 of the leaderboard server under a write load, over and over on one database: after each
restart, every score post that was answered 2xx must be there. Stored scores only rise, so a
device's highest answered score holding means all of its answered writes do.

    crash_store.py --binary build/release/server/tessera-leaderboard [--runs 25] [--writers 8]

Each run starts the server, lets writers post rising scores for their own devices, kills the
server at a random moment, starts it again and reads every device back. Exits 1 on a lost write.
"""
import argparse
import http.client
import json
import os
import random
import signal
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

# Seconds longer than any busy machine takes to start the server or to answer it.
PATIENCE = 60


def start(binary, folder, log):
    log.flush()
    offset = os.path.getsize(log.name)
    process = subprocess.Popen(
        [binary, "--port", "0", "--self-signed", os.path.join(folder, "tls"),
         "--db", os.path.join(folder, "leaderboard.db"), "--id-key", os.path.join(folder, "id-key"),
         "--threads", "4", "--device-rate", "0", "--address-rate", "0", "--scores", "open"],
        stdout=subprocess.DEVNULL, stderr=log)
    # Far longer than a busy machine takes to start it: only a server that hangs reaches it.
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        if process.poll() is not None:
            sys.exit(f"the server ended before listening (status {process.returncode}); see {log.name}")
        with open(log.name) as lines:
            lines.seek(offset)
            for line in lines:
                if '"listening"' in line:
                    return process, json.loads(line)["port"]
        time.sleep(0.02)
    process.kill()
    sys.exit(f"the server did not listen within {PATIENCE} s")


def connect(folder, port):
    context = ssl.create_default_context(cafile=os.path.join(folder, "tls", "cert.pem"))
    return http.client.HTTPSConnection("127.0.0.1", port, context=context, timeout=PATIENCE)


def post(connection, device, score):
    body = urllib.parse.urlencode({"device_id": device, "bestscore": score})
    connection.request("POST", "/api/leaderboards/getTop", body,
                       {"Content-Type": "application/x-www-form-urlencoded"})
    reply = connection.getresponse()
    data = reply.read()
    return reply.status, data


def write_load(folder, port, writer, run, answered, lock, stop, count):
    connection = connect(folder, port)
    score = run * 1_000_000
    while not stop.is_set():
        score += 1
        device = f"crash-{writer}-{score % 20}"
        try:
            status, _ = post(connection, device, score)
        except (OSError, http.client.HTTPException):
            connection.close()
            if stop.is_set():
                return
            connection = connect(folder, port)
            continue
        if 200 <= status < 300:
            with lock:
                answered[device] = max(answered.get(device, 0), score)
                count[0] += 1


def check(folder, port, answered):
    connection = connect(folder, port)
    lost = []
    for device, score in sorted(answered.items()):
        status, data = post(connection, device, 0)
        stored = json.loads(data)["myScore"]["score"] if status == 200 else -1
        if stored < score:
            lost.append((device, score, stored))
    connection.close()
    return lost


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--writers", type=int, default=8)
    parser.add_argument("--seed", type=int, default=None)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    answered = {}
    lock = threading.Lock()
    count = [0]
    with tempfile.TemporaryDirectory(prefix="tessera-crash-") as folder:
        log = open(os.path.join(folder, "server.log"), "w")
        for run in range(1, args.runs + 1):
            process, port = start(args.binary, folder, log)
            stop = threading.Event()
            writers = [threading.Thread(target=write_load,
                                        args=(folder, port, w, run, answered, lock, stop, count))
                       for w in range(args.writers)]
            for writer in writers:
                writer.start()
            time.sleep(rng.uniform(0.3, 1.5))
            os.kill(process.pid, signal.SIGKILL)
            process.wait()
            stop.set()
            for writer in writers:
                writer.join()
            process, port = start(args.binary, folder, log)
            lost = check(folder, port, answered)
            process.send_signal(signal.SIGTERM)
            process.wait()
            if lost:
                for device, score, stored in lost[:20]:
                    print(f"run {run}: {device} was answered {score} but holds {stored}")
                sys.exit(f"run {run}: {len(lost)} answered writes lost")
            print(f"run {run}: killed under load; all {count[0]} answered writes so far are kept")
    print(f"{args.runs} kills survived; {count[0]} answered writes, none lost")


if __name__ == "__main__":
    main()
