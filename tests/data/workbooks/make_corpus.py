#!/usr/bin/env python3
"""Writes the corpus of order workbooks by other programs, and expected.tsv.

The same orders of 누리쇼핑몰 (PX00002, layout 1) are written by openpyxl,
XlsxWriter (shared strings, and inline strings in its constant-memory mode),
exceljs, and LibreOffice (xlsx, xls and ods converted from the openpyxl file).
expected.tsv holds, per file, every cell that is not empty and the text the
reader must give for it (sheet, cell, text; "\\n" for a line feed).

Needs, only to regenerate: python3-openpyxl, python3-xlsxwriter, LibreOffice
(soffice) and node with exceljs (NODE_PATH pointing at its node_modules).
    ./make_corpus.py
"""
import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile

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
        return None if c is None else "%d" % c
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


def main():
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

    write_openpyxl(os.path.join(HERE, "openpyxl.xlsx"), cells)
    # openpyxl keeps no formula results at all.
    files["openpyxl.xlsx"] = {k: dict(v, cached=None) if v["kind"] == "formula" else v for k, v in cells.items()}
    write_xlsxwriter(os.path.join(HERE, "xlsxwriter.xlsx"), cells, inline=False)
    files["xlsxwriter.xlsx"] = cells
    write_xlsxwriter(os.path.join(HERE, "xlsxwriter_inline.xlsx"), cells, inline=True)
    files["xlsxwriter_inline.xlsx"] = cells
    write_exceljs(os.path.join(HERE, "exceljs.xlsx"), cells)
    files["exceljs.xlsx"] = cells
    for ext in ("xlsx", "xls", "ods"):
        convert_libreoffice(os.path.join(HERE, "openpyxl.xlsx"), ext, os.path.join(HERE, "libreoffice." + ext))
        files["libreoffice." + ext] = computed

    with open(os.path.join(HERE, "expected.tsv"), "w", encoding="utf-8") as out:
        out.write("# file\tsheet\tcell\ttext (written by make_corpus.py)\n")
        for name in sorted(files):
            for (sheet, r, c), s in sorted(files[name].items(), key=lambda i: (i[0][0] != ORDERS, i[0][1:])):
                text = expected_text(s)
                if text is None:
                    text = "<formula>"  # an empty formula cell
                out.write("%s\t%s\t%s\t%s\n" % (name, sheet, cell(c, r), text.replace("\n", "\\n")))


if __name__ == "__main__":
    sys.exit(main())
