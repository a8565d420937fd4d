#pragma once

// Waybills of the rate tests, written straight into L111, L222 and L117, and
// what the tests read back from a rate screen.

#include "framework/areas/tkccaledit.h"
#include "framework/grid/bandedgrid.h"
#include "framework/grid/tktgrid.h"
#include "platform/sqlquote.h"
#include "rates/ratescreen.h"
#include "tests/support/commands.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/recordclicks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

struct Waybill
{
    QString duncde;
    QString date; // pickup date of the waybill and of its progress row
    double sooyoo = 0;
    QString wipdat, sabdat, baedat, baecde;
    QString hancde, wipgbn = u"1"_s, cuscde = u"RT00001"_s, pikchk = u"1"_s;
    QString sabunn = u"RTAG0001"_s, gipdat = u"="_s, gipsab;
    QString miigbn, sacsab, sacdae;
    QString gipdae; // the pickup employee's agency
    bool residual = false, noWaybill = false;
};

inline bool insert(const Waybill &w)
{
    const QString gip = w.gipdat == u"="_s ? w.date : w.gipdat;
    if (!w.noWaybill &&
        !TestDatabase::exec(
            u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, HANCDE, WIPGBN, GIPDAT, MEMNME, OWNTEL, "
            u"MODTEL, SNDNME, SNDTEL, SNDMOD) VALUES (%1, %2, %3, %4, %5, %6, %1, '홍길동', "
            u"'0212345678', '01098765432', '김보냄', '0311112222', '01011112222')"_s.arg(
                sqlQuote(w.date), sqlQuote(w.duncde), sqlQuote(w.cuscde), sqlQuote(w.pikchk),
                sqlQuote(w.hancde), sqlQuote(w.wipgbn))))
        return false;
    const QStringList progress = {
        sqlQuote(w.date),          sqlQuote(w.duncde), sqlQuote(w.sabunn), sqlQuote(gip),
        sqlQuote(w.gipsab),        sqlQuote(w.wipdat), sqlQuote(w.sabdat), sqlQuote(w.baedat),
        sqlQuote(w.baecde),        sqlQuote(w.miigbn), sqlQuote(w.sacsab), sqlQuote(w.sacdae),
        QString::number(w.sooyoo), sqlQuote(w.gipdae)};
    if (!TestDatabase::exec(
            u"INSERT INTO L222 (ADDDAT, DUNCDE, SABUNN, GIPDAT, GIPSAB, WIPDAT, SABDAT, BAEDAT, "
            u"BAECDE, MIIGBN, SACSAB, SACDAE, SOOYOO, GIPDAE) VALUES ("_s +
            progress.join(u", "_s) + u')'))
        return false;
    return !w.residual ||
           TestDatabase::exec(
               u"INSERT INTO L117 (DUNCDE, DUNSLN, JNGNUM, JNGDAT, JNGSAA) VALUES (%1, 1, '61', %2, "
               u"'주소불명:재방문')"_s.arg(sqlQuote(w.duncde), sqlQuote(w.date)));
}

// N waybills of one pickup date, numbered from prefix + 000001.
inline QString bulk(const QString &date, const QString &prefix, int n)
{
    const QString digits =
        u"(SELECT 0 D UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 "
        u"UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL "
        u"SELECT 9)"_s;
    const QString numbers =
        u"(SELECT A.D + 10 * B.D + 100 * C.D + 1000 * E.D + 10000 * F.D + 1 AS N FROM %1 A "
        u"CROSS JOIN %1 B CROSS JOIN %1 C CROSS JOIN %1 E CROSS JOIN %1 F) X WHERE N <= %2"_s.arg(digits)
            .arg(n);
    return u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, GIPDAT, MEMNME) SELECT %1, CONCAT(%2, LPAD(N, "
           u"6, '0')), "
           u"'RT00001', '1', %1, '같은이름' FROM %3;"
           u"INSERT INTO L222 (ADDDAT, DUNCDE, SABUNN, GIPDAT) SELECT %1, CONCAT(%2, LPAD(N, 6, '0')), "
           u"'RTAG0001', %1 "
           u"FROM %3"_s.arg(sqlQuote(date), sqlQuote(prefix), numbers);
}

inline int recordWith(RateScreen *s, const QString &column, const QString &value)
{
    auto *v = s->cxGrid1BandedTableView1;
    for (int r = 0; r < v->RecordCount(); ++r)
        if (v->text(r, column) == value)
            return r;
    return -1;
}

inline QString cell(RateScreen *s, int record, const QString &column)
{
    return s->cxGrid1BandedTableView1->text(record, column);
}

inline QStringList listColumn(RateScreen *s, const QString &field)
{
    QStringList values;
    const int c = s->grd2->FindCi(field);
    for (int r = 0; r < s->grd2->RecordCount(); ++r)
        values << s->grd2->GetCellOfTextArray(c, r).toString();
    return values;
}

// A double click on a cell of the summary, as the mouse gives it.
// The summary's tab is clicked first when the list is showing.
inline bool doubleClickSummary(RateScreen *s, int record, const QString &column)
{
    if (s->PC->currentIndex() != 0 && !clickTab(s->PC, 0))
        return false;
    return doubleClickRecord(s->cxGrid1BandedTableView1, record, column);
}

// A double click on the waybill list's row (from 1), in its first shown column.
inline bool doubleClickListRow(RateScreen *s, int gridRow)
{
    return doubleClickCell(s->grd2, s->grd2->model()->index(gridRow - 1, 1));
}

// Double-clicks every count of the records and compares the waybills listed
// (each once) with the count; the mismatches found, empty when none.
inline QString listMismatches(RateScreen *s, const QList<int> &records, const QStringList &columns)
{
    QStringList found;
    for (int record : records) {
        for (const QString &c : columns) {
            // A column of a hidden band takes no click.
            if (!s->cxGrid1BandedTableView1->columnShown(s->cxGrid1BandedTableView1->FindCi(c)))
                continue;
            const int count = cell(s, record, c).remove(u',').toInt();
            if (!doubleClickSummary(s, record, c))
                found << u"%1 of record %2 not shown"_s.arg(c).arg(record);
            const QStringList numbers = listColumn(s, u"DUNCDE"_s);
            const int listed = count == 0 ? 0 : int(QSet<QString>(numbers.cbegin(), numbers.cend()).size());
            if (listed != count || (count > 0 && numbers.size() != count))
                found << u"%1 of record %2 counts %3, lists %4"_s.arg(c).arg(record).arg(count).arg(
                    numbers.size());
        }
    }
    return found.join(u"; "_s);
}

// A new screen of class T searched over the dates from..to.
template <class T> T *searched(ScreenFixture &f, const QString &from, const QString &to)
{
    auto *s = f.open<T>();
    s->FRMDAT_SA->setText(from);
    s->TOODAT_SA->setText(to);
    return clickCommand(s, FindB) ? s : nullptr;
}

// ---- As the user works the screen ----

// Replaces what an edit holds by text typed into it, the edit's text selected first.
inline bool typeInto(QWidget *edit, const QString &text)
{
    if (!focusByTab(edit))
        return false;
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    typeText(edit, text);
    return true;
}

// The dates typed, then F2.
inline bool findAsUser(RateScreen *s, const QString &from, const QString &to)
{
    return typeInto(s->FRMDAT_SA, from) && typeInto(s->TOODAT_SA, to) && pressCommand(s, FindB);
}
