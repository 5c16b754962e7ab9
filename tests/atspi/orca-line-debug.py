#!/usr/bin/env python3
"""Runs Orca with its debug file written line by line, so a test can follow
what Orca says while it runs (Orca buffers the file until it ends).

    orca-line-debug.py DEBUG_FILE [ORCA_ARGUMENTS...]
"""
import builtins
import runpy
import sys

debug_file = sys.argv[1]
plain_open = builtins.open


def open_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == debug_file and "w" in mode:
        buffering = 1
    return plain_open(file, mode, buffering, *args, **kwargs)


builtins.open = open_line_buffered
sys.argv = ["/usr/bin/orca", "--debug-file", debug_file] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
