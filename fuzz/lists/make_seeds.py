#!/usr/bin/python3
"""Writes the XML list seeds: make_seeds.py <dir>

Elements with thousands of attributes (small enough for -max_len=32768),
one with a repeated name and one hidden in a comment; the fuzzer's timeout
is what keeps their reading cheap. Then the shapes of real lists the
reader finds by name: attributes in another order, the optional
multistream and T2-MI ones, and nesting at the reader's limit."""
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
multi = ('<transponder is_id="5" frequency="11000000" pls_code="262140" symbol_rate="30000000" '
         'polarization="1" pls_mode="1" fec_inner="9" system="1" modulation="2" t2mi_plp_id="1" t2mi_pid="4096"/>')
seeds.update({
    "named-reordered.xml": '<?xml version="1.0" encoding="UTF-8"?>\n<satellites>\n\t<sat flags="1" position="-50" '
                           'name="5.0W &amp; co">\n\t\t' + multi + '\n\t\t<transponder frequency="11000000" '
                           'symbol_rate="30000000" polarization="1" fec_inner="9" system="1" modulation="2" />\n'
                           '\t</sat>\n</satellites>\n',
    "nested.xml": "<satellites><sat name='N'>" + "<e>" * 96 + "<t/>" + "</e>" * 96 + "</sat></satellites>",
    "many-satellites.xml": "<satellites>" + "".join('<s name="%d"><t/></s>' % i for i in range(1100)) +
                           "</satellites>",
})
for name, text in seeds.items():
    with open(os.path.join(out, name), "w") as f:
        f.write(text)
