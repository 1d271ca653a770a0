#!/usr/bin/python3
"""Writes seed workbooks for the workbook fuzz targets: make_seeds.py <xlsx dir> <xls dir>"""
import datetime, os, sys, zipfile
import openpyxl, xlwt

xlsx_dir, xls_dir = sys.argv[1], sys.argv[2]
os.makedirs(xlsx_dir, exist_ok=True)
os.makedirs(xls_dir, exist_ok=True)
rows = [["Name", "Band", "Freq", "Rate", "Service", "Id"],
        ["Astra", "C:1", 11362000, 22.5, "One", 1],
        [None, None, 12207000, 27, "Zürich", True],
        ["Hotbird", 0, 10744000, datetime.date(2024, 5, 1), "#N/A", "=1+1"]]
wb = openpyxl.Workbook()
wb.active.title = "Satellites"
for r in rows: wb.active.append(r)
wb.create_sheet("Terrestrials")
ws = wb.create_sheet("Cables")
ws["C4"] = "far"
wb.save(os.path.join(xlsx_dir, "openpyxl.xlsx"))

# Inline and rich strings, booleans, errors and cells without references.
sheet = ('<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
         '<row r="1"><c r="A1" t="inlineStr"><is><t>Name</t></is></c><c t="inlineStr"><is><r><t>Ri</t></r>'
         '<r><t>ch</t></r><rPh><t>x</t></rPh></is></c></row><row><c t="b"><v>1</v></c><c t="e"><v>#DIV/0!</v></c>'
         '<c t="s"><v>0</v></c><c t="str"><v>f</v></c><c t="d"><v>2024-05-01</v></c></row></sheetData></worksheet>')
sst = '<sst><si><t xml:space="preserve"> shared </t></si><si><r><t>a</t></r></si></sst>'
wbx = ('<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>'
       '<sheet name="Satellites" sheetId="1" r:id="rId1"/><sheet name="Terrestrials" sheetId="2" r:id="rId1"/>'
       '<sheet name="Cables" sheetId="3" r:id="rId1"/></sheets></workbook>')
rels = ('<Relationships><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
        'relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.'
        'openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="/xl/sharedStrings.xml"/>'
        '</Relationships>')
root = ('<Relationships><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
        'relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>')
with zipfile.ZipFile(os.path.join(xlsx_dir, "handmade.xlsx"), "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("_rels/.rels", root)
    z.writestr("xl/workbook.xml", wbx)
    z.writestr("xl/_rels/workbook.xml.rels", rels)
    z.writestr("xl/worksheets/sheet1.xml", sheet)
    z.writestr("xl/sharedStrings.xml", sst)

# Hostile shapes at a reduced size: a row and a cell with 10,000 attributes,
# and texts longer than a cell keeps, in runs inline and shared.
crowd = "".join(' a%d="%d"' % (i, i % 10) for i in range(10000))
runs = "<r><t>ab</t></r>" * 20000
hostile = ('<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
           '<row r="1"' + crowd + '><c r="A1" t="inlineStr"' + crowd + '><is><t>Name</t></is></c></row>'
           '<row r="2"><c r="A2" t="inlineStr"><is>' + runs + '</is></c><c r="B2" t="s"><v>0</v></c></row>'
           '</sheetData></worksheet>')
with zipfile.ZipFile(os.path.join(xlsx_dir, "hostile.xlsx"), "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("_rels/.rels", root)
    # Only the first worksheet is hostile, so that each run reads it once.
    z.writestr("xl/workbook.xml", wbx.replace('sheetId="2" r:id="rId1"', 'sheetId="2" r:id="rId3"')
               .replace('sheetId="3" r:id="rId1"', 'sheetId="3" r:id="rId3"'))
    z.writestr("xl/_rels/workbook.xml.rels", rels.replace("</Relationships>",
               '<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
               'relationships/worksheet" Target="worksheets/empty.xml"/></Relationships>'))
    z.writestr("xl/worksheets/sheet1.xml", hostile)
    z.writestr("xl/worksheets/empty.xml", '<worksheet><sheetData/></worksheet>')
    z.writestr("xl/sharedStrings.xml", '<sst><si>' + runs + '</si></sst>')

book = xlwt.Workbook()
for name, data in (("Satellites", rows), ("Terrestrials", []), ("Cables", [[None, "x"]])):
    ws = book.add_sheet(name)
    for i, r in enumerate(data):
        for j, v in enumerate(r):
            if isinstance(v, datetime.date):
                ws.write(i, j, v, xlwt.easyxf(num_format_str="YYYY-MM-DD"))
            elif v is not None and not str(v).startswith("="):
                ws.write(i, j, v)
book.save(os.path.join(xls_dir, "xlwt.xls"))
