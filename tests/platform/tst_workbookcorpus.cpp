// Order workbooks written by other programs (tests/data/workbooks) read cell by
// cell as their writers wrote them, and stored values the reader cannot take
// reported where they are.

#include "platform/workbook/workbook.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/workbookcorpus.h"
#include "tests/support/xlsxpackage.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace workbook;

namespace {

// What the reader gives of a cell, in the corpus record's terms: a long text by its length and digest.
QString readAs(const Cell &cell)
{
    // A formula stored without a result has nothing to compare, so a fixed word stands for it. One
    // with a result is compared by that result.
    if (cell.isFormula() && cell.type() == CellType::Empty)
        return u"<formula>"_s;
    const QString text = cell.text();
    // The length counts UTF-16 units, while the digest is taken over the UTF-8 bytes. Both have to
    // match the way the record was made.
    if (text.size() > 200)
        return u"<%1 chars, sha1 %2>"_s.arg(text.size())
            .arg(QString::fromLatin1(
                QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex()));
    return text;
}

} // namespace

class tst_WorkbookCorpus : public QObject
{
    Q_OBJECT
private slots:
    void everyCellAsWritten_data()
    {
        QTest::addColumn<QString>("file");
        const QMap<QString, CorpusCells> all = allCorpusExpectations();
        // Keeps the test from passing on next to nothing when the corpus is missing or cut short.
        QVERIFY(all.size() >= 20);
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key();
    }
    void everyCellAsWritten()
    {
        QFETCH(QString, file);
        const CorpusCells expected = allCorpusExpectations().value(file);
        const ReadResult r = Workbook::open(corpusPath(file));
        QVERIFY2(r, qPrintable(r.error.message));
        // Sheet names are compared sorted: which sheets exist is tested here, not their order.
        QStringList names = r.workbook->sheetNames(), wantNames = expected.keys();
        names.sort();
        wantNames.sort();
        QCOMPARE(names, wantNames);
        for (int i = 0; i < r.workbook->sheetCount(); ++i) {
            const Sheet &sheet = r.workbook->sheet(i);
            QVERIFY2(sheet.unreadableCells().empty(), qPrintable(sheet.name()));
            // Cells without text are left out, so an empty cell that the reader lists for its
            // style is not taken for an extra one.
            QMap<QString, QString> read;
            for (const Sheet::Entry &e : sheet.cells()) {
                const QString text = readAs(e.cell);
                if (!text.isEmpty())
                    read.insert(cellName(e.row, e.column), text);
            }
            const QMap<QString, QString> &want = expected.value(sheet.name());
            // Two passes are needed. This one finds cells that are missing or differ; the next
            // finds cells the reader gives but the record does not have.
            for (auto it = want.cbegin(); it != want.cend(); ++it)
                QVERIFY2(read.value(it.key()) == it.value(),
                         qPrintable(u"%1!%2: %3 instead of %4"_s.arg(sheet.name(), it.key(),
                                                                     read.value(it.key()), it.value())));
            for (auto it = read.cbegin(); it != read.cend(); ++it)
                QVERIFY2(want.contains(it.key()),
                         qPrintable(u"%1!%2 reads %3"_s.arg(sheet.name(), it.key(), it.value())));
            // Styled rows without values are no used rows.
            int lastRow = 0;
            // The row is the number after the column letters: "B12" has its first digit at index 1
            // and gives 12. A sheet without recorded cells keeps 0, which lastRow() has to return
            // too.
            for (auto it = want.cbegin(); it != want.cend(); ++it) {
                const qsizetype digits = it.key().indexOf(QRegularExpression(u"[0-9]"_s));
                lastRow = std::max(lastRow, it.key().mid(digits).toInt());
            }
            QCOMPARE(sheet.lastRow(), lastRow);
        }
    }

    // Variants of the one cell B2. A value that does not fit its type must give no text and be
    // listed as unreadable, not be guessed at.
    void storedValues_data()
    {
        QTest::addColumn<QByteArray>("cellXml");
        QTest::addColumn<QString>("readAs");
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("formula, empty result")
            << QByteArray("<c r=\"B2\"><f>A1*2</f><v></v></c>") << u"<formula>"_s << false;
        QTest::newRow("formula, no result")
            << QByteArray("<c r=\"B2\"><f>A1*2</f></c>") << u"<formula>"_s << false;
        // A stored 0 is a result, unlike the empty or absent value of the two rows before.
        QTest::newRow("formula, result 0")
            << QByteArray("<c r=\"B2\"><f>A1*2</f><v>0</v></c>") << u"0"_s << false;
        // Blanks around a number do not count, but a decimal comma, as in the next row, makes it
        // no number.
        QTest::newRow("number") << QByteArray("<c r=\"B2\"><v> 12.5 </v></c>") << u"12.5"_s << false;
        QTest::newRow("number that is none")
            << QByteArray("<c r=\"B2\"><v>12,5</v></c>") << QString() << true;
        QTest::newRow("date that is none")
            << QByteArray("<c r=\"B2\" t=\"d\"><v>5 March</v></c>") << QString() << true;
        QTest::newRow("boolean that is none")
            << QByteArray("<c r=\"B2\" t=\"b\"><v>yes</v></c>") << QString() << true;
        QTest::newRow("unknown type") << QByteArray("<c r=\"B2\" t=\"x\"><v>1</v></c>") << QString() << true;
    }
    void storedValues()
    {
        QFETCH(QByteArray, cellXml);
        QFETCH(QString, readAs);
        QFETCH(bool, unreadable);
        XlsxPackage p;
        // The cell sits in row 2 and column 2, so a mistaken or default position of 1 would be
        // noticed.
        p.sheets = {{u"주문"_s, XlsxPackage::worksheet("<row r=\"2\">" + cellXml + "</row>")}};
        const ReadResult r = Workbook::open(writeScratchFile(u"stored.xlsx"_s, p.build()));
        QVERIFY2(r, qPrintable(r.error.message));
        const Sheet &s = r.workbook->activeSheet();
        // The leading colons are needed: the fetched variable of the same name hides the function.
        QCOMPARE(::readAs(s.cell(2, 2)), readAs);
        // An unreadable cell must be listed exactly once, with its place, so that the caller can
        // name it to the user.
        QCOMPARE(s.unreadableCells().size(), std::size_t(unreadable ? 1 : 0));
        if (unreadable) {
            QCOMPARE(s.unreadableCells().front().row, 2);
            QCOMPARE(s.unreadableCells().front().column, 2);
        }
    }
};

QTEST_GUILESS_MAIN(tst_WorkbookCorpus)
#include "tst_workbookcorpus.moc"
