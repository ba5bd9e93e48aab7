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


def count(binary, benchmark):
    """Runs one benchmark under callgrind; its iterations, instructions and allocations."""
    with tempfile.TemporaryDirectory() as folder:
        profile = os.path.join(folder, "callgrind.out")
        run = subprocess.run(
            ["valgrind", "--tool=callgrind", "--collect-atstart=no",
             "--callgrind-out-file=" + profile, binary, "--benchmark_format=json",
             "--benchmark_filter=^" + benchmark + "(/|$)"],
            capture_output=True, text=True, check=True)
        result = json.loads(run.stdout)["benchmarks"][0]
        return result["iterations"], instructions_in(profile), result.get("allocations")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    binary = sys.argv[1]
    listing = [binary, "--benchmark_list_tests"]
    if len(sys.argv) > 2:
        listing.append("--benchmark_filter=" + sys.argv[2])
    listed = subprocess.run(listing, capture_output=True, text=True, check=True).stdout.split()
    # Under valgrind the benchmarks carry other arguments in their names than here.
    names = list(dict.fromkeys(name.split("/")[0] for name in listed))
    for name in names:
        iterations, instructions, allocations = count(binary, name)
        allocations = "?" if allocations is None else f"{allocations:,.1f}"
        print(f"{name}: {instructions / iterations:,.0f} instructions and {allocations} "
              f"allocations per iteration ({iterations} iterations)")


if __name__ == "__main__":
    main()
