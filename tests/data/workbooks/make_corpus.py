#!/usr/bin/env python3
"""Writes the corpus of order workbooks by other programs, and expected.tsv.

The same orders of 누리쇼핑몰 (PX00002, layout 1) are written by openpyxl,
XlsxWriter (shared strings, and inline strings in its constant-memory mode),
exceljs, xlwt (BIFF8) and LibreOffice (xlsx, xls and ods converted from the
openpyxl file), as csv by Python (UTF-8 with a byte-order mark, and code
page 949), and the openpyxl file packed again by Info-ZIP with Zip64
records. Beside them: memos of 8,000 to 32,767 characters (long_*, and a
3,000-row file with one long memo), elapsed times and the last date (formats_*),
each by openpyxl, xlwt and LibreOffice; and strings_bomb.xlsx, a hostile
package of four shared-strings parts of empty items (Python's zipfile).
expected.tsv holds, per readable file, every cell that is not empty and the
text the reader must give for it (sheet, cell, text; "\\n" for a line feed).

Needs, only to regenerate: python3-openpyxl, python3-xlsxwriter, python3-xlwt,
zip, LibreOffice (soffice) and node with exceljs (NODE_PATH pointing at its
node_modules). Files named on the command line (shell patterns) are written
again and the rest of expected.tsv kept:
    ./make_corpus.py               every file
    ./make_corpus.py 'long_*' xlwt.xls
"""
import datetime
import fnmatch
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ORDERS = "주문서"
SECOND = "메모"
TITLES = ["주문번호", "받는분", "우편번호", "주소", "상세주소", "전화번호", "휴대폰", "상품명", "수량",
          "배송메모", "송장번호", "", "주문일", "주문시각", "금액", "합계"]


def waybill(serial):
    body = "3100%07d" % serial
    return body + str(int(body) % 7)


# The orders: (order no, name, zip, zip as number, address, detail, phone, mobile,
# goods, quantity, quantity as formula, memo, waybill, waybill as number)
ORDER_ROWS = [
    ("ORD-0001", "김민준", "06164", False, "서울특별시 강남구 테헤란로 521", "12층", "02-555-0101",
     "010-1111-2222", "면 티셔츠", 2, False, "부재시 문앞", waybill(11), False),
    ("ORD-0002", "이서연", "04524", True, "서울특별시 중구 세종대로 110", "", "02-3142-0102",
     "010-3333-4444", "청바지 \"슬림\"", 1, False, "경비실\n맡겨주세요", waybill(12), True),
    ("ORD-0003", "박지훈", "13487", True, "경기도 성남시 분당구 판교역로 166", "3동 201호", "031-780-0103",
     "010-5555-6666", "운동화", 3, False, "", waybill(13), False),
    ("ORD-0004", "최하은", "48058", False, "부산광역시 해운대구 센텀중앙로 79", "", "051-744-0104",
     "010-7777-8888", "양말 5켤레", 5, False, "배송전 연락", waybill(14), False),
]
FIRST_ORDER_ROW = 4  # the title row is row 3
ORDER_DATE = datetime.date(2024, 3, 5)
ORDER_TIME = datetime.time(10, 30, 0)


def cell(col, row):
    name = ""
    col += 1
    while col:
        col, rem = divmod(col - 1, 26)
        name = chr(65 + rem) + name
    return "%s%d" % (name, row)


def plan():
    """Every cell as written: (sheet, row, col) -> dict(kind, value, format, cached)."""
    cells = {}
    cells[(ORDERS, 1, 0)] = {"kind": "text", "value": "누리쇼핑몰 주문 내역"}
    cells[(ORDERS, 2, 0)] = {"kind": "text", "value": "출력일"}
    cells[(ORDERS, 2, 1)] = {"kind": "date", "value": ORDER_DATE.isoformat(), "format": "yyyy-mm-dd"}
    for c, t in enumerate(TITLES):
        if t:
            cells[(ORDERS, 3, c)] = {"kind": "text", "value": t}
    for i, o in enumerate(ORDER_ROWS):
        r = FIRST_ORDER_ROW + i
        (no, name, zipc, zipnum, addr, detail, tel, mob, goods, qty, qtyformula, memo, wb, wbnum) = o
        put = lambda c, v: cells.__setitem__((ORDERS, r, c), v)
        put(0, {"kind": "text", "value": no})
        put(1, {"kind": "text", "value": name})
        put(2, {"kind": "number", "value": int(zipc), "format": "00000"} if zipnum
            else {"kind": "text", "value": zipc})
        put(3, {"kind": "text", "value": addr})
        if detail:
            put(4, {"kind": "text", "value": detail})
        put(5, {"kind": "text", "value": tel})
        put(6, {"kind": "text", "value": mob})
        put(7, {"kind": "text", "value": goods})
        put(8, {"kind": "number", "value": qty})
        if memo:
            put(9, {"kind": "text", "value": memo})
        put(10, {"kind": "number", "value": int(wb)} if wbnum else {"kind": "text", "value": wb})
        put(12, {"kind": "date", "value": ORDER_DATE.isoformat(), "format": "yyyy-mm-dd"})
        put(13, {"kind": "time", "value": ORDER_TIME.isoformat(), "format": "hh:mm:ss"})
        put(14, {"kind": "formula", "value": "%s*1000" % cell(8, r), "cached": qty * 1000})
        # No result kept: the reader must give an empty formula cell, not 0.
        put(15, {"kind": "formula", "value": "SUM(%s:%s)" % (cell(8, r), cell(8, r)), "cached": None})
    cells[(SECOND, 1, 0)] = {"kind": "text", "value": "두번째 시트"}
    cells[(SECOND, 1, 1)] = {"kind": "number", "value": 42.5}
    return cells


def expected_text(spec):
    k = spec["kind"]
    if k == "text":
        return spec["value"]
    if k == "date":
        return spec["value"]
    if k == "time":
        return spec["value"]
    if k == "number":
        v = spec["value"]
        return ("%d" % v) if float(v).is_integer() else ("%.3f" % v).rstrip("0").rstrip(".")
    if k == "formula":
        c = spec["cached"]
        return None if c is None else c if isinstance(c, str) else "%d" % c
    raise ValueError(k)


TRAILING_STYLED_ROWS = range(FIRST_ORDER_ROW + len(ORDER_ROWS), FIRST_ORDER_ROW + len(ORDER_ROWS) + 3)


def write_openpyxl(path, cells):
    import openpyxl
    from openpyxl.styles import PatternFill
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = ORDERS
    ws2 = wb.create_sheet(SECOND)
    sheets = {ORDERS: ws, SECOND: ws2}
    for (sheet, r, c), s in sorted(cells.items()):
        x = sheets[sheet].cell(row=r, column=c + 1)
        if s["kind"] == "date":
            x.value = datetime.date.fromisoformat(s["value"])
        elif s["kind"] == "time":
            x.value = datetime.time.fromisoformat(s["value"])
        elif s["kind"] == "formula":
            x.value = "=" + s["value"]  # openpyxl keeps no results
        else:
            x.value = s["value"]
        if "format" in s:
            x.number_format = s["format"]
    fill = PatternFill("solid", fgColor="FFFF00")
    for r in TRAILING_STYLED_ROWS:
        for c in range(1, 12):
            ws.cell(row=r, column=c).fill = fill
    wb.save(path)


def write_xlsxwriter(path, cells, inline):
    import xlsxwriter
    wb = xlsxwriter.Workbook(path, {"constant_memory": inline})
    sheets = {ORDERS: wb.add_worksheet(ORDERS), SECOND: wb.add_worksheet(SECOND)}
    formats = {}
    fmt = lambda code: formats.setdefault(code, wb.add_format({"num_format": code}))
    styled = wb.add_format({"bg_color": "#FFFF00"})
    for (sheet, r, c), s in sorted(cells.items()):
        ws = sheets[sheet]
        k = s["kind"]
        if k == "text":
            ws.write_string(r - 1, c, s["value"])
        elif k == "number":
            ws.write_number(r - 1, c, s["value"], fmt(s["format"]) if "format" in s else None)
        elif k == "date":
            ws.write_datetime(r - 1, c, datetime.datetime.combine(datetime.date.fromisoformat(s["value"]),
                                                                datetime.time()), fmt(s["format"]))
        elif k == "time":
            ws.write_datetime(r - 1, c, datetime.time.fromisoformat(s["value"]), fmt(s["format"]))
        elif k == "formula":
            # An empty result is written as <v></v>.
            ws.write_formula(r - 1, c, "=" + s["value"], None, "" if s["cached"] is None else s["cached"])
    for r in TRAILING_STYLED_ROWS:
        for c in range(0, 11):
            sheets[ORDERS].write_blank(r - 1, c, None, styled)
    wb.close()


def write_exceljs(path, cells):
    spec = [{"sheet": s, "row": r, "col": c + 1, **v} for (s, r, c), v in sorted(cells.items())]
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False, encoding="utf-8") as f:
        json.dump({"path": path, "sheets": [ORDERS, SECOND], "cells": spec,
                   "styledRows": list(TRAILING_STYLED_ROWS)}, f, ensure_ascii=False)
    try:
        subprocess.run(["node", os.path.join(HERE, "write_exceljs.js"), f.name], check=True)
    finally:
        os.unlink(f.name)


def convert_libreoffice(source, ext, target):
    out = tempfile.mkdtemp()
    try:
        filters = {"xlsx": "xlsx:Calc MS Excel 2007 XML", "xls": "xls:MS Excel 97", "ods": "ods"}
        subprocess.run(["soffice", "--headless", "--norestore", "--convert-to", filters[ext], "--outdir", out,
                        source], check=True, stdout=subprocess.DEVNULL)
        produced = os.path.join(out, os.path.splitext(os.path.basename(source))[0] + "." + ext)
        shutil.move(produced, target)
    finally:
        shutil.rmtree(out, ignore_errors=True)


def write_xlwt(path, cells, sheet_names):
    import xlwt
    wb = xlwt.Workbook(encoding="utf-8")
    sheets = {name: wb.add_sheet(name) for name in sheet_names}
    styles = {}
    style = lambda code: styles.setdefault(code, xlwt.easyxf(num_format_str=code))
    for (sheet, r, c), s in sorted(cells.items()):
        ws = sheets[sheet]
        k = s["kind"]
        if k == "text":
            ws.write(r - 1, c, s["value"])
        elif k == "number":
            ws.write(r - 1, c, s["value"], style(s["format"]) if "format" in s else style("General"))
        elif k == "date":
            ws.write(r - 1, c, datetime.date.fromisoformat(s["value"]), style(s["format"]))
        elif k == "time":
            ws.write(r - 1, c, datetime.time.fromisoformat(s["value"]), style(s["format"]))
        elif k == "formula":
            ws.write(r - 1, c, xlwt.Formula(s["value"]))
    wb.save(path)


def write_csv(path, cells, encoding):
    """The order sheet's texts by Python's csv module; a csv reads as one sheet named data, every field a text."""
    import csv
    rows = {}
    for (sheet, r, c), s in cells.items():
        if sheet == ORDERS and expected_text(s) is not None:
            rows.setdefault(r, {})[c] = expected_text(s)
    width = max(c for row in rows.values() for c in row) + 1
    with open(path, "w", encoding=encoding, newline="") as f:
        w = csv.writer(f, lineterminator="\r\n")
        for r in range(1, max(rows) + 1):
            w.writerow([rows.get(r, {}).get(c, "") for c in range(width)])
    return {("data", r, c): {"kind": "text", "value": t} for r, row in rows.items() for c, t in row.items()}


# A memo of n characters: Korean (two-byte in BIFF8), Latin (one-byte), or runs of both,
# so that the records' ends fall inside either kind of text.
def memo(n, kind):
    korean = "".join(chr(0xAC00 + (i * 37) % 11172) if i % 9 else " " for i in range(n))
    latin = "".join("abcdefghijklmnopqrstuvwxyz0123456789 "[(i * 7) % 37] for i in range(n))
    if kind == "korean":
        return korean
    if kind == "latin":
        return latin
    return "".join((latin if (i // 1000) % 2 else korean)[i] for i in range(n))


LONG = "긴메모"
LONG_MEMOS = [(12000, "korean"), (9005, "korean"), (8000, "latin"), (16500, "latin"), (20000, "mixed"),
              (32767, "mixed")]


def long_plan():
    cells = {(LONG, 1, 0): {"kind": "text", "value": "주문번호"}, (LONG, 1, 1): {"kind": "text", "value": "배송메모"},
             (LONG, 1, 2): {"kind": "text", "value": "다음칸"}}
    for i, (n, kind) in enumerate(LONG_MEMOS):
        cells[(LONG, i + 2, 0)] = {"kind": "text", "value": "ORD-%04d" % (i + 1)}
        cells[(LONG, i + 2, 1)] = {"kind": "text", "value": memo(n, kind)}
        cells[(LONG, i + 2, 2)] = {"kind": "text", "value": "끝%d" % (i + 1)}
    return cells


ROWS = "주문서"


def rows3000_plan():
    cells = {}
    for r in range(1, 3001):
        cells[(ROWS, r, 0)] = {"kind": "text", "value": "ORD-%05d" % r}
        cells[(ROWS, r, 1)] = {"kind": "text", "value": memo(9003, "korean") if r == 1500 else "메모%d" % r}
    return cells


FORMATS = "형식"


def formats_plan():
    return {
        (FORMATS, 1, 0): {"kind": "number", "value": 1.5, "format": "[h]:mm", "text": "36:00:00"},
        (FORMATS, 1, 1): {"kind": "date", "value": "9999-12-31", "format": "yyyy-mm-dd"},
        (FORMATS, 1, 2): {"kind": "number", "value": 0.75, "format": "hh:mm", "text": "18:00:00"},
        (FORMATS, 1, 3): {"kind": "date", "value": "1900-03-01", "format": "yyyy-mm-dd"},
    }


def write_openpyxl_plain(path, cells, sheet_names):
    import openpyxl
    wb = openpyxl.Workbook()
    sheets = {}
    for i, name in enumerate(sheet_names):
        sheets[name] = wb.active if i == 0 else wb.create_sheet(name)
        sheets[name].title = name
    for (sheet, r, c), s in sorted(cells.items()):
        x = sheets[sheet].cell(row=r, column=c + 1)
        x.value = datetime.date.fromisoformat(s["value"]) if s["kind"] == "date" else s["value"]
        if "format" in s:
            x.number_format = s["format"]
    wb.save(path)


def repack_zip64(source, target):
    """The package again by Info-ZIP, every entry with Zip64 sizes and offsets."""
    work = tempfile.mkdtemp()
    try:
        with zipfile.ZipFile(source) as z:
            names = z.namelist()
            z.extractall(work)
        if os.path.exists(target):
            os.unlink(target)
        subprocess.run(["zip", "-q", "-X", "-D", "-fz", target] + names, cwd=work, check=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def write_strings_bomb(source, target):
    """The package with four shared-strings parts, each 60 MiB of empty items (about 60 KB packed)."""
    with zipfile.ZipFile(source) as z:
        parts = {n: z.read(n) for n in z.namelist()}
    rels = parts["xl/_rels/workbook.xml.rels"].decode("utf-8")
    extra = "".join('<Relationship Id="rIdBomb%d" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                    'relationships/sharedStrings" Target="sharedStrings%d.xml"/>' % (i, i) for i in range(4))
    rels = rels.replace("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">",
                        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        + extra, 1)
    parts["xl/_rels/workbook.xml.rels"] = rels.encode("utf-8")
    items = 60 * 1024 * 1024 // 5
    body = ('<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/'
            'spreadsheetml/2006/main" count="%d" uniqueCount="%d">' % (items, items)).encode() + b"<si/>" * items + b"</sst>"
    with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for name, data in parts.items():
            z.writestr(name, data)
        for i in range(4):
            z.writestr("xl/sharedStrings%d.xml" % i, body)


def main():
    wanted = sys.argv[1:]
    take = lambda name: not wanted or any(fnmatch.fnmatch(name, p) for p in wanted)
    expected_path = os.path.join(HERE, "expected.tsv")
    kept = []
    if wanted and os.path.exists(expected_path):
        with open(expected_path, encoding="utf-8") as f:
            kept = [l for l in f.read().split("\n")[1:] if l and not take(l.split("\t")[0])]

    cells = plan()
    files = {}
    # LibreOffice recomputes what it converts: its files hold every formula's result.
    computed = {}
    for (sheet, r, c), s in cells.items():
        if s["kind"] == "formula" and s["cached"] is None:
            qty = ORDER_ROWS[r - FIRST_ORDER_ROW][9]
            computed[(sheet, r, c)] = dict(s, cached=qty)
        else:
            computed[(sheet, r, c)] = s
    no_results = {k: dict(v, cached=None) if v["kind"] == "formula" else v for k, v in cells.items()}
    at = lambda name: os.path.join(HERE, name)

    if take("openpyxl.xlsx"):
        write_openpyxl(at("openpyxl.xlsx"), cells)
        # openpyxl keeps no formula results at all.
        files["openpyxl.xlsx"] = no_results
    if take("xlsxwriter.xlsx"):
        write_xlsxwriter(at("xlsxwriter.xlsx"), cells, inline=False)
        files["xlsxwriter.xlsx"] = cells
    if take("xlsxwriter_inline.xlsx"):
        write_xlsxwriter(at("xlsxwriter_inline.xlsx"), cells, inline=True)
        files["xlsxwriter_inline.xlsx"] = cells
    if take("exceljs.xlsx"):
        write_exceljs(at("exceljs.xlsx"), cells)
        files["exceljs.xlsx"] = cells
    if take("xlwt.xls"):
        write_xlwt(at("xlwt.xls"), cells, [ORDERS, SECOND])
        # xlwt keeps an empty text as every formula's result.
        files["xlwt.xls"] = {k: dict(v, cached="") if v["kind"] == "formula" else v for k, v in cells.items()}
    for name, encoding in (("python.csv", "utf-8-sig"), ("python_cp949.csv", "cp949")):
        if take(name):
            files[name] = write_csv(at(name), cells, encoding)
    for ext in ("xlsx", "xls", "ods"):
        if take("libreoffice." + ext):
            convert_libreoffice(at("openpyxl.xlsx"), ext, at("libreoffice." + ext))
            files["libreoffice." + ext] = computed
    if take("zip64_infozip.xlsx"):
        repack_zip64(at("openpyxl.xlsx"), at("zip64_infozip.xlsx"))
        files["zip64_infozip.xlsx"] = no_results
    if take("strings_bomb.xlsx"):
        write_strings_bomb(at("openpyxl.xlsx"), at("strings_bomb.xlsx"))  # refused: no expectations

    for group, make, sheets in (("long", long_plan, [LONG]), ("formats", formats_plan, [FORMATS])):
        group_cells = make()
        source = at("%s_openpyxl.xlsx" % group)
        if take(os.path.basename(source)):
            write_openpyxl_plain(source, group_cells, sheets)
            files[os.path.basename(source)] = group_cells
        if take("%s_xlwt.xls" % group):
            write_xlwt(at("%s_xlwt.xls" % group), group_cells, sheets)
            files["%s_xlwt.xls" % group] = group_cells
        for ext in ("xlsx", "xls", "ods"):
            name = "%s_libreoffice.%s" % (group, ext)
            if take(name):
                convert_libreoffice(source, ext, at(name))
                files[name] = group_cells
    if take("rows3000_libreoffice.xls"):
        rows = rows3000_plan()
        source = os.path.join(tempfile.mkdtemp(), "rows3000_libreoffice.xlsx")
        write_openpyxl_plain(source, rows, [ROWS])
        convert_libreoffice(source, "xls", at("rows3000_libreoffice.xls"))
        shutil.rmtree(os.path.dirname(source), ignore_errors=True)
        files["rows3000_libreoffice.xls"] = rows

    with open(expected_path, "w", encoding="utf-8") as out:
        out.write("# file\tsheet\tcell\ttext (written by make_corpus.py)\n")
        lines = list(kept)
        for name in sorted(files):
            for (sheet, r, c), s in sorted(files[name].items(), key=lambda i: (i[0][0] != ORDERS, i[0][1:])):
                text = s.get("text") or expected_text(s)
                if text is None:
                    text = "<formula>"  # an empty formula cell
                elif len(text) > 200:  # a long text by its length and digest
                    text = "<%d chars, sha1 %s>" % (len(text), hashlib.sha1(text.encode("utf-8")).hexdigest())
                lines.append("%s\t%s\t%s\t%s" % (name, sheet, cell(c, r), text.replace("\n", "\\n")))
        # Files in name order, each file's cells as written.
        lines.sort(key=lambda l: l.split("\t")[0])
        out.write("".join(l + "\n" for l in lines))


if __name__ == "__main__":
    sys.exit(main())
