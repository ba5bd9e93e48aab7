#!/usr/bin/env python3
"""Instructions and heap allocations per iteration of a benchmark, counted by callgrind.

Usage: benchmarks/callgrind_counts.py BENCHMARK_BINARY [FILTER]

Runs the benchmark under valgrind --tool=callgrind with collection off except inside the
benchmarks' CallgrindCollect scopes (see Callgrind.h), then divides the instructions and the
calls of malloc, calloc and realloc counted there by the iterations the benchmark ran.
Instruction counts repeat exactly from run to run, unlike times on a shared machine.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

ALLOCATORS = {"malloc", "calloc", "realloc", "memalign", "posix_memalign", "aligned_alloc"}


def count(profile):
    """Total instructions, and calls of the allocators, in a callgrind output file."""
    names = {}
    instructions = 0
    allocations = 0
    pending_callee = None
    with open(profile) as lines:
        for line in lines:
            if line.startswith("summary:") or line.startswith("totals:"):
                instructions = int(line.split()[1])
                continue
            match = re.match(r"c?fn=\((\d+)\)(?: (.*))?", line)
            if match:
                ident, name = match.group(1), match.group(2)
                if name:
                    names[ident] = name.strip()
                pending_callee = names.get(ident) if line.startswith("cfn=") else None
                continue
            if line.startswith("calls=") and pending_callee is not None:
                base = pending_callee.split("'")[0]
                if base in ALLOCATORS:
                    allocations += int(line.split()[0][len("calls="):])
                pending_callee = None
    return instructions, allocations


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    binary = sys.argv[1]
    arguments = [binary, "--benchmark_format=json"]
    if len(sys.argv) > 2:
        arguments.append("--benchmark_filter=" + sys.argv[2])
    with tempfile.TemporaryDirectory() as folder:
        profile = os.path.join(folder, "callgrind.out")
        run = subprocess.run(
            ["valgrind", "--tool=callgrind", "--collect-atstart=no",
             "--callgrind-out-file=" + profile] + arguments,
            capture_output=True, text=True, check=True)
        report = json.loads(run.stdout)
        iterations = sum(b["iterations"] for b in report["benchmarks"])
        instructions, allocations = count(profile)
    names = ", ".join(b["name"] for b in report["benchmarks"])
    print(f"{names}: {iterations} iterations, "
          f"{instructions / iterations:,.0f} instructions and "
          f"{allocations / iterations:,.1f} allocations per iteration")


if __name__ == "__main__":
    main()
