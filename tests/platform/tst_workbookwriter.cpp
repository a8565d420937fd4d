/*
 * Saves small workbooks into one temporary folder and checks what comes out. The cells are read
 * back through Workbook::open, the styling is looked up in the raw parts of the xlsx, and the
 * folder is searched for anything left behind. The writing calls return no result that is checked
 * here: a failure shows when save() returns false and errorText() holds the message. The tests
 * share the folder, so they keep apart by file name.
 */
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbookwriter.h"
#include "tests/support/spreadsheettext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;
using namespace workbook;

class tst_WorkbookWriter : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Hidden files are included, so a temporary file whose name starts with a dot is found too.
    // Any name containing ".tmp" counts.
    QStringList leftovers() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(u".tmp"_s);
    }

private slots:
    void writesWhatTheReaderReads()
    {
        const QString file = path(u"반송요청.xlsx"_s);
        {
            // The inner block destroys the writer before the folder is searched and the file is
            // opened.
            WorkbookWriter w(file);
            const int list = w.addSheet(u"Sheet2H_V4"_s);
            const int other = w.addSheet(u"둘째"_s);
            // Sheets are numbered from 0, rows and columns from 1.
            QCOMPARE(list, 0);
            QCOMPARE(other, 1);
            w.writeRow(list, 1, {u"송장번호"_s, u"접수일자"_s, u"금액"_s, u"수량"_s}, true);
            // Digits written as text must stay text; as a number, 007123 would lose its zeros.
            w.writeText(list, 2, 1, u"007123"_s);
            w.writeDate(list, 2, 2, QDate(2024, 3, 5));
            // The format shows no decimals, but the stored value must keep them: 12345.5 is
            // expected back.
            w.writeNumber(list, 2, 3, 12345.5, u"#,##0"_s);
            w.writeNumber(list, 2, 4, 3);
            w.writeDateTime(list, 3, 2, QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
            // Column 1 comes after column 2 of the same row, and its text is null; neither may
            // make save() fail.
            w.writeText(list, 3, 1, QString());
            w.setColumnWidth(list, 1, 20);
            w.writeText(other, 1, 1, u"다른 시트"_s);
            QVERIFY2(w.save(), qPrintable(w.errorText()));
        }
        QVERIFY(leftovers().isEmpty());

        const ReadResult r = Workbook::open(file);
        QVERIFY2(r, qPrintable(r.error.message));
        QCOMPARE(r.workbook->sheetNames(), QStringList({u"Sheet2H_V4"_s, u"둘째"_s}));
        const Sheet &s = r.workbook->sheet(0);
        QCOMPARE(s.text(1, 1), u"송장번호"_s);
        QCOMPARE(s.cell(2, 1).type(), CellType::Text);
        QCOMPARE(s.text(2, 1), u"007123"_s);
        QCOMPARE(s.cell(2, 2).type(), CellType::DateTime);
        // A date without a time is also read as a DateTime cell, but its text has no time part.
        QCOMPARE(s.text(2, 2), u"2024-03-05"_s);
        QCOMPARE(s.cell(2, 3).type(), CellType::Number);
        QCOMPARE(s.cell(2, 3).numberValue(), 12345.5);
        QCOMPARE(s.text(2, 4), u"3"_s);
        QCOMPARE(s.displayText(3, 2), u"2024-03-05 14:30:00"_s);
        QCOMPARE(r.workbook->sheet(1).text(1, 1), u"다른 시트"_s);

        // The header is bold, the column as wide as asked.
        QVERIFY(xlsxPart(file, "xl/styles.xml").contains("<b/>"));
        // The point after 20 lets the writer add a fraction to the width asked for.
        QVERIFY(xlsxPart(file, "xl/worksheets/sheet1.xml").contains("width=\"20."));
    }

    void replacesAnOlderFileWhole()
    {
        const QString file = path(u"목록.xlsx"_s);
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        WorkbookWriter w(file);
        w.writeRow(w.addSheet(u"목록"_s), 1, {u"새 내용"_s});
        // Written aside, the workbook is not yet under the name: the older file is still whole.
        QVERIFY2(w.saveAside(), qPrintable(w.errorText()));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        // Closed before save(), since on Windows an open handle can block replacing the file.
        old.close();
        QVERIFY2(w.save(), qPrintable(w.errorText()));
        QCOMPARE(Workbook::open(file).workbook->sheet(0).text(1, 1), u"새 내용"_s);
        QVERIFY(leftovers().isEmpty());
    }

#ifdef Q_OS_UNIX
    // A saved workbook is as readable as any file the user makes, not private like a temporary one.
    void modeFollowsTheCreationMask_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<uint>("mode");
        // The mode is 0666 without the bits of the mask: 0666 & ~022 = 0644.
        QTest::newRow("022") << 022u << 0644u;
        QTest::newRow("002") << 002u << 0664u;
        QTest::newRow("077") << 077u << 0600u;
    }
    void modeFollowsTheCreationMask()
    {
        QFETCH(uint, mask);
        QFETCH(uint, mode);
        // The mask belongs to the whole process. It is put back before the first QVERIFY2, which
        // leaves the function when it fails, so the result of save() is kept in a variable until
        // then.
        const mode_t before = ::umask(mode_t(mask));
        const QString file = path(u"권한_%1.xlsx"_s.arg(mask, 3, 8, QChar(u'0')));
        WorkbookWriter w(file);
        w.writeRow(w.addSheet(u"목록"_s), 1, {u"내용"_s});
        const bool saved = w.save();
        ::umask(before);
        QVERIFY2(saved, qPrintable(w.errorText()));
        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        QCOMPARE(uint(st.st_mode & 0777), mode);
    }
#endif

    // A write that fails, or is given up, leaves no file and no half file under the name.
    void failuresLeaveNoHalfFile_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("text too long") << 0 << u"A2 셀의 내용이 너무 깁니다(40,000자)"_s;
        QTest::newRow("sheet name with slash") << 1 << u"시트 이름으로 쓸 수 없습니다: 'a/b'"_s;
        QTest::newRow("sheet name twice") << 2 << u"시트 이름으로 쓸 수 없습니다: '목록'"_s;
        // An xlsx sheet ends at row 1,048,576, so this is the first row past it.
        QTest::newRow("row beyond the sheet") << 3 << u"시트의 범위를 벗어난 셀입니다(1,048,577행 1열)."_s;
        QTest::newRow("no sheet") << 4 << u"저장할 시트가 없습니다."_s;
        // The last two rows never call save(), so their message stays empty and is not compared.
        QTest::newRow("given up") << 5 << QString();
        QTest::newRow("given up after writing aside") << 6 << QString();
    }
    void failuresLeaveNoHalfFile()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        const QString file = path(u"실패.xlsx"_s);
        // The data rows share one file name, so each starts without the file.
        QFile::remove(file);
        {
            WorkbookWriter w(file);
            // With -1 the writes are skipped and save() meets a workbook without sheets.
            const int sheet = fault == 4 ? -1 : w.addSheet(u"목록"_s);
            if (sheet >= 0) {
                w.writeText(sheet, 1, 1, u"머리"_s, true);
                switch (fault) {
                case 0:
                    w.writeText(sheet, 2, 1, QString(40'000, u'가'));
                    break;
                case 1:
                    w.addSheet(u"a/b"_s);
                    break;
                case 2:
                    w.addSheet(u"목록"_s);
                    break;
                case 3:
                    w.writeNumber(sheet, 1'048'577, 1, 1);
                    break;
                default:
                    break;
                }
                // The message checked below must still be that of the first failure.
                w.writeText(sheet, 3, 1, u"이후"_s); // after a failure: nothing more is done
            }
            // Fault 6 writes the workbook aside and then drops the writer without save(); its
            // destruction must clear the temporary file.
            if (fault == 6) {
                QVERIFY2(w.saveAside(), qPrintable(w.errorText()));
            } else if (fault != 5) {
                QVERIFY(!w.save());
                QVERIFY2(w.errorText().contains(message), qPrintable(w.errorText()));
            }
        }
        QVERIFY(!QFile::exists(file));
        QVERIFY(leftovers().isEmpty());
    }

    // The missing folder is reported by save(), and the message gives the file name without its
    // folder.
    void folderThatCannotBeWritten()
    {
        WorkbookWriter w(path(u"없는폴더/목록.xlsx"_s));
        w.writeText(w.addSheet(u"목록"_s), 1, 1, u"x"_s);
        QVERIFY(!w.save());
        QVERIFY2(w.errorText().contains(u"파일을 저장할 수 없습니다: 목록.xlsx"_s),
                 qPrintable(w.errorText()));
    }
};

QTEST_GUILESS_MAIN(tst_WorkbookWriter)
#include "tst_workbookwriter.moc"
