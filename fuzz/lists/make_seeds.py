#!/usr/bin/python3
"""Writes the crowded XML list seeds: make_seeds.py <dir>

Elements with thousands of attributes (small enough for -max_len=32768),
one with a repeated name and one hidden in a comment; the fuzzer's timeout
is what keeps their reading cheap."""
import os, sys

out = sys.argv[1]
os.makedirs(out, exist_ok=True)
crowd = "".join(' a%d="%d"' % (i, i % 10) for i in range(1500))
tp = '<transponder frequency="11362000" symbol_rate="22000000" polarization="0"'
seeds = {
    "crowded.xml": '<satellites><sat name="Crowd" flags="0" position="192"' + crowd + '>' + tp + crowd +
                   '/></sat></satellites>',
    "crowded-repeat.xml": '<satellites><sat name="A" position="192">' + tp + crowd + ' a7="again"/></sat>'
                          '</satellites>',
    "crowded-comment.xml": '<satellites><sat name="A" position="192"><!-- ' + tp + crowd + ' a1="" -->' + tp +
                           '/></sat></satellites>',
}
for name, text in seeds.items():
    with open(os.path.join(out, name), "w") as f:
        f.write(text)
