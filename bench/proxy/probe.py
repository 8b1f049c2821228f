#!/usr/bin/env python3
"""Measurements of the proxy benchmark that wrk cannot make.

first-chunk PORT PATH COUNT   median/p90 delay (ms) from sending a request to its first body chunk
hold PORT PATH COUNT PIDFILE  opens COUNT keep-alive connections (one answered request each) or
                              COUNT streamed requests (first chunk read), then prints the VmRSS of
                              the process in PIDFILE while they are all open
rss PID                       VmRSS of a process in kB
cpu PID                       CPU time (user + system, ms) of a process and its child processes
"""
import socket
import statistics
import sys
import time


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


def cpu_ms(pid):
    """CPU time of pid and its direct children (nginx workers), in milliseconds."""
    import os
    tick = os.sysconf("SC_CLK_TCK")
    total = 0
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        ppid = int(fields[1])
        if int(entry) == pid or ppid == pid:
            total += int(fields[11]) + int(fields[12])
    return total * 1000 // tick


def request(port, path, keep_alive):
    s = socket.create_connection(("127.0.0.1", port))
    s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    conn = "keep-alive" if keep_alive else "close"
    s.sendall(f"GET {path} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: {conn}\r\n\r\n".encode())
    return s


def read_until(s, marker):
    data = b""
    while marker not in data:
        chunk = s.recv(65536)
        if not chunk:
            raise RuntimeError("connection closed before " + marker.decode())
        data += chunk
    return data


def first_chunk(port, path, count):
    delays = []
    for _ in range(count):
        start = time.perf_counter()
        s = request(port, path, False)
        read_until(s, b"chunk 0\n")
        delays.append((time.perf_counter() - start) * 1000)
        s.close()
    delays.sort()
    print(f"{statistics.median(delays):.3f} {delays[int(len(delays) * 0.9)]:.3f}")


def hold(port, path, count, pidfile):
    pid = int(open(pidfile).read().strip())
    streamed = "chunks" in path
    sockets = []
    for _ in range(count):
        s = request(port, path, True)
        read_until(s, b"chunk 0\n" if streamed else b"\r\n\r\n")
        sockets.append(s)
    time.sleep(0.3)
    print(rss_kb(pid))
    for s in sockets:
        s.close()


if __name__ == "__main__":
    cmd = sys.argv[1]
    if cmd == "first-chunk":
        first_chunk(int(sys.argv[2]), sys.argv[3], int(sys.argv[4]))
    elif cmd == "hold":
        hold(int(sys.argv[2]), sys.argv[3], int(sys.argv[4]), sys.argv[5])
    elif cmd == "cpu":
        print(cpu_ms(int(sys.argv[2])))
    elif cmd == "rss":
        print(rss_kb(int(sys.argv[2])))
