// The exports of the delivery rates and the shipment statements read back as
// a user's spreadsheet reads them: the summary workbook's figures are number
// cells in the grid's format, and the text file of a count's waybills keeps
// every row and column whatever quotes, line breaks and tabs their texts hold.

#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/session.h"
#include "platform/workbook/workbook.h"
#include "tests/rates/ratefixture.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/spreadsheettext.h"
#include "tests/tracking/trackingstub.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTest>

static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

namespace {

const QString kDay = u"19980707"_s, kAgency = u"RXAG0001"_s;

// What the waybill with the difficult texts holds, and what a spreadsheet must read.
const QString kItem = u"\"12인치 모니터"_s, kItemRead = u"12인치 모니터"_s;
const QString kAddress = u"서울 \"A동\"\r\n101호\t2층"_s, kAddressRead = u"서울 A동101호2층"_s;
const QString kRemark = u"끝에 \"따옴표\"\t탭\n줄"_s, kRemarkRead = u"끝에 따옴표탭줄"_s;

// The sheet column (from 1) of a summary column: the export writes the shown columns in order.
int sheetColumnOf(const framework::grid::BandedGrid *v, const QString &name)
{
    int k = 0;
    for (int c = 0; c < v->ColCount(); ++c) {
        if (!v->ColVisible(c) || v->columnWidth(c) <= 0)
            continue;
        ++k;
        if (v->columnName(c) == name)
            return k;
    }
    return -1;
}

} // namespace

class tst_RateExports : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // The screen searched over the day as a user searches it.
    RateScreen *searched(const QString &screen)
    {
        // Through the menu's path, by the program id.
        auto *s = f.open<RateScreen>(screen);
        if (!s)
            return nullptr;
        if (auto *agency = s->findChild<TkcPopEdit *>(u"DAESAB_SA"_s); agency && agency->isEnabled()) {
            if (!typeInto(agency, kAgency))
                return nullptr;
            QTest::keyClick(agency, Qt::Key_Tab);
        }
        return findAsUser(s, kDay, kDay) ? s : nullptr;
    }

    static void screens()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QString>("proposed"); // the save dialog's name, before the day
        QTest::newRow("by date") << u"LI3001"_s << QByteArray("UTF-8") << u"일자별 배송률 조회"_s;
        QTest::newRow("by branch") << u"LI3005"_s << QByteArray("UTF-8") << u"지사별 배송률 조회"_s;
        QTest::newRow("by customer") << u"LI3006"_s << QByteArray("windows-949") << u"거래처별 배송률 조회"_s;
        QTest::newRow("by employee") << u"TI5102"_s << QByteArray("windows-949") << u"사원별 배송률 조회"_s;
        QTest::newRow("shipments by branch")
            << u"TI5103"_s << QByteArray("windows-949") << u"지점별 출고 조회"_s;
        QTest::newRow("shipments by employee")
            << u"TI5203"_s << QByteArray("windows-949") << u"지점별 배송사원출고 조회"_s;
        QTest::newRow("shipments by zone")
            << u"TI5204"_s << QByteArray("windows-949") << u"배송구역별 출고 조회"_s;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(), qPrintable(f.errorText()));
        QVERIFY(TestDatabase::exec(u"INSERT INTO L101 (SABUNN, KORNME, DPTCDE) VALUES ('RXAG0001', "
                                   u"'엑셀지점', '601')"_s));
        QVERIFY(TestDatabase::exec(u"INSERT INTO L003 (CUSCDE, CUSNME, CTCBAE, YAAGAN) VALUES ('RT00001', "
                                   u"'익일상사', 'G', 'N')"_s));
        // Three waybills of the day, all dispatched: one delivered within the day, one on its
        // way, one not yet at the branch.
        const QList<Waybill> rows = {
            {.duncde = u"RX000001"_s,
             .date = kDay,
             .sooyoo = 0.5,
             .wipdat = kDay,
             .sabdat = kDay,
             .baedat = kDay,
             .baecde = u"01"_s,
             .sabunn = kAgency},
            {.duncde = u"RX000002"_s, .date = kDay, .wipdat = kDay, .sabdat = kDay, .sabunn = kAgency},
            {.duncde = u"RX000003"_s, .date = kDay, .sabdat = kDay, .sabunn = kAgency},
        };
        for (const Waybill &w : rows)
            QVERIFY2(insert(w), qPrintable(w.duncde));
        QVERIFY(TestDatabase::exec(
            u"UPDATE L111 SET ITMLST = %1, OWNAD1 = %2, REMARK = %3 WHERE DUNCDE = 'RX000001'"_s.arg(
                sqlQuote(kItem), sqlQuote(kAddress), sqlQuote(kRemark))));
    }
    void init()
    {
        gUserClass = u"사원"_s;
        gDPTCDE = u"100"_s;
    }
    void cleanup() { f.closeScreens(); }

    void summaryFiguresAreNumbers_data() { screens(); }
    void summaryFiguresAreNumbers()
    {
        QFETCH(QString, screen);
        QFETCH(QString, proposed);
        QString opened;
        const auto kept = RateScreen::fileOpener();
        RateScreen::fileOpener() = [&opened](const QString &path) { opened = path; };
        const auto restore = qScopeGuard([&] { RateScreen::fileOpener() = kept; });
        RateScreen *s = searched(screen);
        QVERIFY(s);
        QCOMPARE(cell(s, 0, u"GIPCNT"_s), u"3"_s);
        QCOMPARE(cell(s, 0, u"D10RTO"_s), u"33.33%"_s);
        FileDialogSpy dialogs;
        const QString path = scratchFolder() + u"/summary-"_s + screen + u".xlsx"_s;
        QFile::remove(path);
        dialogs.answer(path);
        QVERIFY(pressCommand(s, Nick1B));
        // Proposed: the screen's name and the day, in an existing folder.
        QCOMPARE(dialogs.last().fileName,
                 proposed + u"_"_s + QDate::currentDate().toString(u"yyyyMMdd"_s) + u".xlsx"_s);
        QVERIFY2(QFileInfo(dialogs.last().directory).isDir(), qPrintable(dialogs.last().directory));
        QCOMPARE(opened, path);

        const workbook::ReadResult r = workbook::Workbook::open(path);
        QVERIFY2(r, qPrintable(r.error.message));
        const workbook::Sheet &sheet = r.workbook->sheet(0);
        const auto *v = s->cxGrid1BandedTableView1;
        // Under the two header rows, record 0, the total row, then the day's.
        for (int row : {3, 4}) {
            const int count = sheetColumnOf(v, u"GIPCNT"_s);
            QCOMPARE(sheet.cell(row, count).type(), workbook::CellType::Number);
            QCOMPARE(sheet.cell(row, count).numberValue(), 3.0);
            QCOMPARE(xlsxNumberFormat(path, row, count), u"#,##0"_s);
            const int rate = sheetColumnOf(v, u"D10RTO"_s);
            QCOMPARE(sheet.cell(row, rate).type(), workbook::CellType::Number);
            QCOMPARE(sheet.cell(row, rate).numberValue(), 0.3333);
            QCOMPARE(xlsxNumberFormat(path, row, rate), u"##0.00%"_s);
        }
        // The row number is no figure; the total row has none.
        QCOMPARE(sheet.cell(4, sheetColumnOf(v, u"COLCNT"_s)).type(), workbook::CellType::Text);
        QCOMPARE(sheet.cell(3, sheetColumnOf(v, u"COLCNT"_s)).type(), workbook::CellType::Empty);
    }

    void listTextKeepsRowsAndColumns_data() { screens(); }
    void listTextKeepsRowsAndColumns()
    {
        QFETCH(QString, screen);
        QFETCH(QByteArray, encoding);
        QFETCH(QString, proposed);
        RateScreen *s = searched(screen);
        QVERIFY(s);
        QVERIFY(doubleClickSummary(s, 0, u"GIPCNT"_s));
        QCOMPARE(s->PC->currentIndex(), 1);
        QCOMPARE(s->grd2->RecordCount(), 3);
        FileDialogSpy dialogs;
        const QString path = scratchFolder() + u"/list-"_s + screen + u".txt"_s;
        QFile::remove(path);
        dialogs.answer(path);
        QVERIFY(pressCommand(s, Nick1B));
        QCOMPARE(dialogs.last().fileName,
                 proposed + u"_"_s + QDate::currentDate().toString(u"yyyyMMdd"_s) + u".txt"_s);
        QCOMPARE(f.messages().last().text, u"엑셀파일 생성완료."_s);

        QStringDecoder decoder(encoding.constData());
        const QList<QStringList> rows = readTabSeparated(decoder.decode(readWholeFile(path)));
        QCOMPARE(rows.size(), 4);
        const QStringList header = rows.first();
        for (const QStringList &row : rows)
            QCOMPARE(row.size(), header.size());
        const auto captionOf = [s](const QString &field) {
            return s->grd2->getGridColAttr(s->grd2->FindCi(field) + 1)->Title;
        };
        const int waybill = header.indexOf(captionOf(u"DUNCDE"_s));
        QVERIFY(waybill >= 0);
        QStringList found;
        for (const QStringList &row : rows.mid(1)) {
            if (row.at(waybill) == u"RX000001"_s)
                found = row;
        }
        QVERIFY(!found.isEmpty());
        QCOMPARE(found.at(header.indexOf(captionOf(u"ITMLST"_s))), kItemRead);
        QCOMPARE(found.at(header.indexOf(captionOf(u"OWNAD1"_s))), kAddressRead);
        // The remark is the last column the list shows.
        QCOMPARE(header.last(), captionOf(u"REMARK"_s));
        QCOMPARE(found.last(), kRemarkRead);
    }
};

QTEST_MAIN(tst_RateExports)
#include "tst_rateexports.moc"
