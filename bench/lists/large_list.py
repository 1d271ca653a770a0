#!/usr/bin/python3
"""Writes a satellites.xml far beyond any real list: large_list.py OUT [transponders]

Satellites of 1,000 transponders each, every transponder one short element,
so that 3.3 million of them (the default) make a file of about 60 MB, under
the importer's 64 MiB limit."""
import sys

out = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 3_300_000
with open(out, "w") as f:
    f.write("<satellites>\n")
    for i in range(count):
        if i % 1000 == 0:
            if i:
                f.write("</sat>\n")
            f.write('<sat name="S%d" flags="0" position="%d">\n' % (i // 1000, (i // 1000) % 3600))
        f.write('<t f="%d"/>\n' % (10700000 + i % 1000))
    f.write("</sat>\n</satellites>\n")
