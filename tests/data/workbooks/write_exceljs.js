// Writes the corpus file of exceljs from the plan make_corpus.py hands over.
const fs = require('fs');
const ExcelJS = require('exceljs');

const plan = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const book = new ExcelJS.Workbook();
const sheets = {};
for (const name of plan.sheets) sheets[name] = book.addWorksheet(name);
for (const c of plan.cells) {
  const cell = sheets[c.sheet].getCell(c.row, c.col);
  if (c.kind === 'date') cell.value = new Date(c.value + 'T00:00:00Z');
  else if (c.kind === 'time') cell.value = new Date('1899-12-30T' + c.value + 'Z');
  else if (c.kind === 'formula')
    cell.value = c.cached === null ? { formula: c.value } : { formula: c.value, result: c.cached };
  else cell.value = c.value;
  if (c.format) cell.numFmt = c.format;
}
for (const r of plan.styledRows)
  for (let col = 1; col <= 11; ++col)
    sheets[plan.sheets[0]].getCell(r, col).fill = { type: 'pattern', pattern: 'solid', fgColor: { argb: 'FFFFFF00' } };
book.xlsx.writeFile(plan.path).then(() => {}, (e) => { console.error(e); process.exit(1); });
