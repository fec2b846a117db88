#!/usr/bin/env python3
"""A simulated Hayes modem on a pseudo-terminal, for the serial-port tests under Wine.

usage: modem-sim.py WORKDIR
       modem-sim.py --unmap PORT     points the COM port at a device that does not exist

WORKDIR/scenario.json says how the modem answers (all keys optional):
  {"echo": true,                    echo received bytes, switched by E0/E1 as a modem does
   "port": 3,                       COM port to map to the pty in the Wine prefix
   "default": "OK",                 answer to a command line no rule matches
                                    (lines that do not begin with AT get no answer at all)
   "rules": [{"match": "^ATD",      regular expression on the command line (upper case, no CR)
              "reply": "BUSY",      OK, ERROR, BUSY, SILENCE, HANGUP or a list of raw chunks
              "gap_ms": 100,        pause between chunks
              "times": 1,           how often the rule applies (absent: always)
              "hang_up": false}]}   hang up after the reply (the port then fails to write)
Keyword answers are sent as verbose result codes: CR LF, the word, CR LF.

The simulator writes WORKDIR/ready (the pty's path) once the port is mapped, appends every
byte it receives to WORKDIR/received.bin at once, and ends when WORKDIR/stop appears, after
its lifetime (60 s) or on HANGUP; it writes WORKDIR/done when it has ended.
"""
import json
import os
import re
import select
import sys
import time
import tty

LIFETIME_S = 60


def map_port(port, device):
    """Points the Wine prefix's COM port at the device (the registry mapping is read at start
    of the wineserver only, so the running session needs the link itself)."""
    prefix = os.environ.get("WINEPREFIX") or os.path.expanduser("~/.wine")
    link = os.path.join(prefix, "dosdevices", "com%d" % port)
    tmp = link + ".new"
    if os.path.lexists(tmp):
        os.unlink(tmp)
    os.symlink(device, tmp)
    os.replace(tmp, link)


def echo_switches(command):
    """The E0/E1 settings in an AT command line, in order (D ends the parse: the rest is digits)."""
    if not command.startswith("AT"):
        return []
    found = []
    for m in re.finditer(r"&?[A-Z]\d*", command[2:]):
        word = m.group(0)
        if word.startswith("D"):
            break
        if word in ("E0", "E1", "E"):
            found.append(word == "E1")
    return found


class Modem:
    def __init__(self, workdir, scenario, master):
        self.workdir = workdir
        self.master = master
        self.echo = scenario.get("echo", True)
        self.default = scenario.get("default", "OK")
        self.rules = [dict(r) for r in scenario.get("rules", [])]
        self.line = b""
        self.log = open(os.path.join(workdir, "received.bin"), "ab", buffering=0)
        self.hung_up = False

    def receive(self, data):
        self.log.write(data)
        if self.echo:
            os.write(self.master, data)
        for byte in data:
            if byte == 13:
                self.command(self.line.decode("latin-1").upper().strip())
                self.line = b""
            elif byte != 10:
                self.line += bytes([byte])

    def command(self, text):
        if not text.startswith("AT"):
            return  # a modem takes only command lines that begin with AT; others get no answer
        for switch in echo_switches(text):
            self.echo = switch
        reply, gap, hang_up = self.default, 100, False
        for rule in self.rules:
            if rule.get("times", 1) <= 0 or not re.search(rule["match"], text):
                continue
            if "times" in rule:
                rule["times"] -= 1
            reply, gap, hang_up = rule["reply"], rule.get("gap_ms", 100), rule.get("hang_up", False)
            break
        self.send(reply, gap)
        if hang_up:
            time.sleep(0.3)  # let the other side fetch the reply: a hang-up drops unread input
            self.hung_up = True

    def send(self, reply, gap_ms):
        if reply == "SILENCE":
            return
        if reply == "HANGUP":
            self.hung_up = True
            return
        chunks = reply if isinstance(reply, list) else ["\r\n%s\r\n" % reply]
        for i, chunk in enumerate(chunks):
            if i:
                time.sleep(gap_ms / 1000)
            os.write(self.master, chunk.encode("latin-1"))


def main():
    if sys.argv[1] == "--unmap":
        map_port(int(sys.argv[2]), "/dev/pandrel-no-modem")
        return
    workdir = sys.argv[1]
    with open(os.path.join(workdir, "scenario.json"), encoding="utf-8") as f:
        scenario = json.load(f)
    master, slave = os.openpty()
    tty.setraw(slave)
    device = os.ttyname(slave)
    if "port" in scenario:
        map_port(int(scenario["port"]), device)
    with open(os.path.join(workdir, "ready.tmp"), "w") as f:
        f.write(device)
    os.replace(os.path.join(workdir, "ready.tmp"), os.path.join(workdir, "ready"))

    modem = Modem(workdir, scenario, master)
    stop = os.path.join(workdir, "stop")
    end = time.monotonic() + LIFETIME_S
    while time.monotonic() < end and not os.path.exists(stop) and not modem.hung_up:
        readable, _, _ = select.select([master], [], [], 0.02)
        if readable:
            try:
                data = os.read(master, 4096)
            except OSError:
                continue  # no reader on the other side yet
            modem.receive(data)
    os.close(master)
    os.close(slave)
    open(os.path.join(workdir, "done"), "w").close()


if __name__ == "__main__":
    main()
