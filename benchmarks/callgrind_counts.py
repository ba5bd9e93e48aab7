#!/usr/bin/env python3
"""Instructions and heap allocations per iteration of a benchmark, counted by callgrind.

Usage: benchmarks/callgrind_counts.py BENCHMARK_BINARY [FILTER]

Runs the benchmark under valgrind --tool=callgrind with collection off except inside the
benchmarks' Measured scopes (see Measured.h), then divides the instructions counted there by
the iterations the benchmark ran. The allocations are the benchmark's own "allocations"
counter (callgrind counts calls whether it collects or not). Instruction counts repeat exactly
from run to run, unlike times on a shared machine.
"""
import json
import os
import subprocess
import sys
import tempfile

def instructions_in(profile):
    """The instructions counted in a callgrind output file."""
    with open(profile) as lines:
        for line in lines:
            if line.startswith("summary:") or line.startswith("totals:"):
                return int(line.split()[1])
    return 0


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
        instructions = instructions_in(profile)
    for benchmark in report["benchmarks"]:
        print(f"{benchmark['name']}: {benchmark['iterations']} iterations, "
              f"{benchmark.get('allocations', float('nan')):,.1f} allocations per iteration")
    print(f"{instructions / iterations:,.0f} instructions per iteration")


if __name__ == "__main__":
    main()
