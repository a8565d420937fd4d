/*
 * Loads a waybill with its scans and lays them out as a printable report. loadHistory() turns each
 * joined row into a HistoryRow whose dates and contact telephone are already display text, so the
 * painters only place strings. historyReport() shares that list with its painters: the page header
 * draws the waybill's data from one row, the detail band draws one scan a row, and the footer
 * closes the table's side rules. Positions are in report units, which historyReport() derives from
 * the page body's height.
 */
#include "historyreport.h"

#include "framework/fonts.h"
#include "framework/report/bandpainter.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"

using namespace Qt::StringLiterals;
using framework::report::BandContext;
using framework::report::BandPainter;

namespace tracking::history {

// The first matching case decides, so the order matters. A point starting with "3", scan "17" and
// a scanner of department "601" gives the scanner's telephone even when agency staff was found.
// Points that match no case get the call centre.
QString contactTelephone(const ScanContact &s, const QString &callCentre)
{
    const bool agencyPoint = s.postsa.startsWith(u'3');
    const bool branchPoint = s.postsa.startsWith(u'2');
    if (agencyPoint && (s.jngnum == u"17"_s || s.jngnum == u"58"_s || s.jngnum == u"59"_s) && s.hasScanner &&
        s.scannerDptcde == u"601"_s)
        return s.scannerSabtel;
    // Both codes start with "2", so this test has to come before the branch case, which would
    // prefer postte whenever it is filled.
    if (s.postsa == u"21000260"_s || s.postsa == u"21000319"_s)
        return s.scannerSabtel;
    // An agency point without a staff row skips this and the branch case and ends at the call
    // centre.
    if (agencyPoint && s.hasAgencyStaff)
        return s.agencyStaffModtel.isEmpty() ? s.postte : s.agencyStaffModtel;
    // When both numbers are empty the result is empty; the call centre does not step in for a
    // branch.
    if (branchPoint)
        return s.postte.isEmpty() ? s.scannerSabtel : s.postte;
    return callCentre;
}

namespace {

// "20261201" as "2026-12-01"; an unset date as "--".
QString dashedDate(const QString &d)
{
    return d.mid(0, 4) + u'-' + d.mid(4, 2) + u'-' + d.mid(6, 2);
}

// "20261201" and "093015" give "2026.12.01 09:30"; seconds are dropped. An empty date, as on a
// waybill without scans, gives an empty text instead of bare separators.
QString scanTime(const QString &date, const QString &time)
{
    if (date.isEmpty())
        return {};
    return date.mid(0, 4) + u'.' + date.mid(4, 2) + u'.' + date.mid(6, 2) + u' ' + time.mid(0, 2) + u':' +
           time.mid(2, 2);
}

} // namespace

// The waybill's own fields are repeated on every scan's row, which lets the page header use
// whichever row it is given. The outer joins keep a waybill without scans as one row with empty
// scan fields; an unknown number gives an empty list, not a failure.
platform::Result<QList<HistoryRow>> loadHistory(TRemoteDBDatabase *db, const QString &duncde,
                                                const QString &callCentre)
{
    QList<HistoryRow> rows;
    TXDataset q(db);
    // In the subqueries the comparison in ORDER BY yields 1 or 0, so DESC puts the scanning agency
    // first and LIMIT 1 takes it. For a staff number filed under agencies A and B, a scan by B
    // picks B, while a scan by C falls back to A, the lowest. The final ORDER BY gives the order
    // in which scans are printed.
    q.setSQL(u"SELECT A.DUNCDE, A.BUNRUU,"
             u" IF(A.WIPGBN='3','신용', IF(A.WIPGBN='2','착불','선불')) AS WIPGBN,"
             u" IF(A.PIKCHK='1','일반', IF(A.PIKCHK='2','반품','맞교환')) AS PIKCHK,"
             u" IF(C.CDENME = '','배송중', C.CDENME) AS BAECDE, A.CHNCDE,"
             u" A.SNDNME, A.SNDADD, A.SNDTEL, A.MEMNME, A.OWNTEL, A.MODTEL, Concat(A.OWNADD) AS OWNADD,"
             u" E.KORNME AS TLRNME, A.GIPDAT, A.BAEDAT, F.CDENME AS TAKCDE, G.KORNME AS GIPNME,"
             u" A.ITMLST, A.ADMEMO, B.JNGDAT, B.JNGTIM, B.JNGCDE, H.KORNME AS POSTNM,"
             u" IF(B.JNGNUM IN('19'),B.JNGSAA,'') AS JNGSAA1,"
             u" B.POSTSA, B.JNGNUM, B.POSTTE, J.SABUNN AS SCNSAB, J.DPTCDE AS SCNDPT, J.SABTEL AS SCNTEL,"
             u" K.SABUN1 AS STFSAB, K.MODTEL AS STFMOD"
             u" FROM L111 A"
             u" LEFT OUTER JOIN L117 B ON (A.DUNCDE = B.DUNCDE)"
             u" LEFT OUTER JOIN J104 C ON (C.JOBCDE = 'C-001' AND C.CDEKEY = A.BAECDE)"
             u" LEFT OUTER JOIN L003 D ON (A.CUSCDE = D.CUSCDE)"
             u" LEFT OUTER JOIN L101 E ON (A.GIPSAB = E.SABUNN)"
             u" LEFT OUTER JOIN J104 F ON (F.JOBCDE = 'C-025' AND F.CDEKEY = A.TAKCDE)"
             u" LEFT OUTER JOIN L101 G ON (D.GIPSAB = G.SABUNN)"
             // A staff number may be filed under several agencies: one row a scan, the
             // scanning agency's where it has one.
             u" LEFT OUTER JOIN V101 H ON (H.SABUNN = SUBSTRING(B.POSTSA,1,8) AND H.DAESAB = (SELECT"
             u" H2.DAESAB FROM V101 H2 WHERE H2.SABUNN = H.SABUNN ORDER BY H2.DAESAB = B.SABUNN DESC,"
             u" H2.DAESAB LIMIT 1))"
             u" LEFT OUTER JOIN L101 J ON (B.SABUNN = J.SABUNN)"
             u" LEFT OUTER JOIN G101 K ON (K.SABUN1 = B.POSTSA AND K.SABUNN = (SELECT K2.SABUNN FROM G101 K2"
             u" WHERE K2.SABUN1 = B.POSTSA ORDER BY K2.SABUNN = B.SABUNN DESC, K2.SABUNN LIMIT 1))"
             u" WHERE A.DUNCDE = :DUNCDE"
             u" ORDER BY B.JNGDAT, B.JNGTIM"_s);
    q.setParam(u"DUNCDE"_s, duncde);
    if (!q.Open())
        return platform::failure(q.lastError());
    // Reads from the row the cursor is on, so it is valid only inside the loop below.
    const auto f = [&q](const char *name) { return q.FieldByName(QString::fromLatin1(name)).AsString(); };
    for (q.First(); !q.Eof(); q.Next()) {
        HistoryRow r;
        r.DUNCDE = f("DUNCDE");
        r.BUNRUU = f("BUNRUU");
        r.WIPGBN = f("WIPGBN");
        r.PIKCHK = f("PIKCHK");
        r.BAECDE = f("BAECDE");
        r.CHNCDE = f("CHNCDE");
        r.SNDNME = f("SNDNME");
        r.SNDADD = f("SNDADD");
        r.SNDTEL = f("SNDTEL");
        r.MEMNME = f("MEMNME");
        r.OWNTEL = f("OWNTEL");
        r.MODTEL = f("MODTEL");
        r.OWNADD = f("OWNADD");
        r.TLRNME = f("TLRNME");
        r.GIPDAT = dashedDate(f("GIPDAT"));
        r.BAEDAT = dashedDate(f("BAEDAT"));
        r.TAKCDE = f("TAKCDE");
        r.GIPNME = f("GIPNME");
        r.ITMLST = f("ITMLST");
        r.ADMEMO = f("ADMEMO");
        r.JNGDAT1 = scanTime(f("JNGDAT"), f("JNGTIM"));
        r.JNGCDE = f("JNGCDE");
        r.POSTNM = f("POSTNM");
        r.JNGSAA1 = f("JNGSAA1");
        // The joined staff numbers tell whether the outer joins found a row: without a match they
        // read as empty, and the has flags become false.
        r.POSTTE1 = contactTelephone({.postsa = f("POSTSA"),
                                      .jngnum = f("JNGNUM"),
                                      .postte = f("POSTTE"),
                                      .hasScanner = !f("SCNSAB").isEmpty(),
                                      .scannerDptcde = f("SCNDPT"),
                                      .scannerSabtel = f("SCNTEL"),
                                      .hasAgencyStaff = !f("STFSAB").isEmpty(),
                                      .agencyStaffModtel = f("STFMOD")},
                                     callCentre);
        rows.append(r);
    }
    return rows;
}

namespace {

// The page is 1040 units high and about 714 wide; the scan table's columns.
constexpr double kScanCols[] = {0, 130, 270, 420, 560};
constexpr double kTableTop = 75;
constexpr double kLine = 24;
constexpr double kInfoRight = 490; // the rule between the waybill data and the barcode

// Draws the whole page header in absolute positions from its top left corner. Only the waybill's
// fields of r are used, none of its scan fields.
void paintHeader(BandPainter &p, const HistoryRow &r, const QString &printed)
{
    const double w = p.width();
    QFont title = framework::fonts::bold(framework::fonts::report(18));
    title.setUnderline(true);
    p.setFont(title);
    p.text({0, 0, w, 50}, u"운송장히스토리 상세내역서"_s, Qt::AlignCenter);
    p.setFont(framework::fonts::report(9));
    p.text({w - 260, 50, 260, 20}, u"출력일시: "_s + printed, Qt::AlignRight | Qt::AlignVCenter);

    // The waybill's data: label and value pairs in rows of kLine.
    const auto cell = [&](double x, double y, double lw, double vw, const QString &label,
                          const QString &value) {
        p.box({x, y, lw, kLine});
        p.box({x + lw, y, vw, kLine});
        p.text({x + 2, y, lw - 4, kLine}, label, Qt::AlignCenter);
        p.text({x + lw + 4, y, vw - 8, kLine}, value);
    };
    const double y0 = kTableTop;
    const double lw = 70;
    // Two label and value pairs fill the width up to the rule exactly: (490 - 140) / 2 = 175, and
    // 70 + 175 + 70 + 175 = 490.
    const double vw = (kInfoRight - 2 * lw) / 2;
    cell(0, y0, lw, vw, u"운송장번호"_s, r.DUNCDE);
    cell(lw + vw, y0, lw, vw, u"운임구분"_s, r.WIPGBN);
    cell(0, y0 + kLine, lw, vw, u"연결송장"_s, r.CHNCDE);
    cell(lw + vw, y0 + kLine, lw, vw, u"집하구분"_s, r.PIKCHK);
    cell(0, y0 + 2 * kLine, lw, vw, u"배송현황"_s, r.BAECDE);
    cell(lw + vw, y0 + 2 * kLine, lw, vw, u"터미널"_s, r.TLRNME);
    cell(0, y0 + 3 * kLine, lw, vw, u"분 류 지"_s, r.BUNRUU);
    cell(lw + vw, y0 + 3 * kLine, lw, vw, u"출 고 지"_s, r.TAKCDE);
    cell(0, y0 + 4 * kLine, lw, vw, u"집하일자"_s, r.GIPDAT);
    cell(lw + vw, y0 + 4 * kLine, lw, vw, u"집하사원"_s, r.GIPNME);
    cell(0, y0 + 5 * kLine, lw, vw, u"배송일자"_s, r.BAEDAT);
    // An empty pair still draws its two boxes, so the sixth row has no hole on its right.
    cell(lw + vw, y0 + 5 * kLine, lw, vw, QString(), QString());

    // The barcode beside them, 20 units right of the rule.
    p.box({kInfoRight, y0, w - kInfoRight, 6 * kLine});
    // The bars end at y0 + 82, which leaves 6 units before the printed number at y0 + 88. Both
    // stay inside the box, 6 * 24 = 144 units high.
    p.barcode128({kInfoRight + 20, y0 + 12, w - kInfoRight - 40, 70}, r.DUNCDE, 1.3);
    p.text({kInfoRight, y0 + 88, w - kInfoRight, 24}, r.DUNCDE, Qt::AlignCenter);

    // Sender and receiver blocks, each under a side title in three characters.
    const double side = 30;
    // Spreads three characters evenly over the block's height: a step is 16 units for two lines
    // and 24 for three. Characters after the third would not be drawn.
    const auto block = [&](double y, int lines, const QString &chars) {
        p.box({0, y, side, lines * kLine});
        const double step = lines * kLine / 3.0;
        for (int i = 0; i < 3; ++i)
            p.text({0, y + i * step, side, step}, chars.mid(i, 1), Qt::AlignCenter);
    };
    const double rest = w - side;
    // Each half holds a label of lw and a value of half - lw. On a page 714 wide, half is 342 and
    // the value 272.
    const double half = rest / 2;
    // Runs down the page from here: the sender starts at 75 + 144 = 219, the receiver at 267 and
    // the item row at 339, so the memo row ends at 387.
    double y = y0 + 6 * kLine;
    block(y, 2, u"송화인"_s);
    cell(side, y, lw, half - lw, u"이름"_s, r.SNDNME);
    cell(side + half, y, lw, half - lw, u"전화번호"_s, r.SNDTEL);
    cell(side, y + kLine, lw, rest - lw, u"주소"_s, r.SNDADD);
    y += 2 * kLine;
    block(y, 3, u"수화인"_s);
    cell(side, y, lw, half - lw, u"이름"_s, r.MEMNME);
    cell(side + half, y, lw, half - lw, u"전화번호"_s, r.OWNTEL);
    cell(side, y + kLine, lw, half - lw, u"핸 드 폰"_s, r.MODTEL);
    cell(side + half, y + kLine, lw, half - lw, QString(), QString());
    cell(side, y + 2 * kLine, lw, rest - lw, u"주소"_s, r.OWNADD);
    y += 3 * kLine;
    // These two rows have no side title, so the label takes over its width: 100 for the label and
    // rest - lw for the value again reach the right edge.
    cell(0, y, lw + side, rest - lw, u"품     목"_s, r.ITMLST);
    cell(0, y + kLine, lw + side, rest - lw, u"배송메모"_s, r.ADMEMO);

    QFont section = framework::fonts::bold(framework::fonts::report(11));
    section.setUnderline(true);
    p.setFont(section);
    // Placed from the foot of the header upwards: the heading ends 4 units above the column
    // titles, whatever the height of the space above it.
    p.text({0, kHeaderUnits - 25 - 32, w, 28}, u"스캔 조회"_s, Qt::AlignCenter);
    p.setFont(framework::fonts::bold(framework::fonts::report(9)));
    const QString titles[] = {u"처리일시"_s, u"배송구분"_s, u"처리점소"_s, u"연락처"_s, u"비   고"_s};
    // The titles are 25 units high and end exactly at the header's foot, so the first scan row
    // joins them without a gap.
    const double top = kHeaderUnits - 25;
    for (int i = 0; i < 5; ++i) {
        // kScanCols holds left edges only; the last column has no successor and runs to the page
        // width.
        const double right = i + 1 < 5 ? kScanCols[i + 1] : w;
        p.box({kScanCols[i], top, right - kScanCols[i], 25});
        p.text({kScanCols[i], top, right - kScanCols[i], 25}, titles[i], Qt::AlignCenter);
    }
}

// Each scan is a band of its own, so every row draws its piece of the vertical rules over its full
// height; stacked, the pieces form unbroken lines under the column titles. The values must stay in
// the order of the titles in paintHeader().
void paintScan(BandPainter &p, const HistoryRow &r)
{
    const double w = p.width();
    p.setFont(framework::fonts::report(8.5));
    const QString values[] = {r.JNGDAT1, r.JNGCDE, r.POSTNM, r.POSTTE1, r.JNGSAA1};
    for (int i = 0; i < 5; ++i) {
        const double right = i + 1 < 5 ? kScanCols[i + 1] : w;
        p.text({kScanCols[i] + 4, 0, right - kScanCols[i] - 8, kRowUnits}, values[i],
               i == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        p.line({kScanCols[i], 0}, {kScanCols[i], kRowUnits});
    }
    p.line({w, 0}, {w, kRowUnits});
    p.line({0, kRowUnits}, {w, kRowUnits}, 0.1);
}

// The side rules of the scan table down to its closing rule, 11 units above
// the foot (directly under the last row when less room is left).
void paintFooter(BandPainter &p)
{
    const double w = p.width();
    // A footer of 100 units closes at 89; one of the minimum 0.5 would give a negative position
    // and closes at 0 instead.
    const double close = qMax(0.0, p.height() - 11);
    p.line({0, 0}, {0, close});
    p.line({w, 0}, {w, close});
    p.line({0, close}, {w, close}, 0.4);
}

} // namespace

// rows must not be null. The painters run after this function has returned, so they capture the
// shared pointer by value, which keeps the list alive as long as they exist.
framework::report::Report historyReport(std::shared_ptr<const QList<HistoryRow>> rows,
                                        const QDateTime &printedAt)
{
    framework::report::Report r;
    // Makes the page body kPageUnits high whatever the paper, so the fixed positions in the
    // painters scale with it.
    r.setUnit(r.bodySize().height() / kPageUnits);
    r.setTitle(u"운송장히스토리 상세내역서"_s);
    // Formatted once, so every page carries the same print time.
    const QString printed = printedAt.toString(u"yyyy-MM-dd:hh:mm"_s);
    // The row is raised to 0 when the context gives a negative one. With an empty list there is no
    // row to read, and the header stays blank.
    r.setPageHeader({.height = kHeaderUnits, .paint = [rows, printed](BandPainter &p, const BandContext &c) {
                         if (!rows->isEmpty())
                             paintHeader(p, rows->at(qMax(0, c.row)), printed);
                     }});
    // The number of rows is fixed here while the painter reads the list later, so the list must
    // not shrink in between.
    r.setDetail(int(rows->size()),
                {.height = kRowUnits,
                 .paint = [rows](BandPainter &p, const BandContext &c) { paintScan(p, rows->at(c.row)); }});
    // Half a unit at least, so that 24 rows and the header fill a page exactly.
    r.setPageFooter({.height = 0.5, .paint = [](BandPainter &p, const BandContext &) { paintFooter(p); }},
                    framework::report::FooterHeight::FillPage);
    return r;
}

} // namespace tracking::history
