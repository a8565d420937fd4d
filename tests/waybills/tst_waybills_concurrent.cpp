// Two windows of a waybill screen on one stored row: each lists the row, the
// first saves an edit, then the second (which read the row before that save)
// saves its own. Edits of different fields are both kept; an edit of the same
// field is refused with the conflict text, nothing of it is written, and a new
// search shows the stored row. Every column of every table the screen writes is
// compared with its picture taken before the first save: only the columns the
// row names may differ. The completion screens' fixtures hold the rows other
// programs leave: an old entry stamp, a dispatch employee shown for want of a
// delivery one, and a waybill row holding a delivery result its progress row
// lacks. One window saving the row twice without a new search is guarded the
// second time by what it wrote the first. An unregistered waybill completed in
// two windows: the second completion is refused.

#include "addrcheck/adrilobinding.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "shell/tfkdm.h"
#include "tests/addrcheck/adrilotestconfig.h"
#include "tests/support/commands.h"
#include "tests/support/fakehttpservice.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/writesweep.h"
#include "waybills/tfle5162.h"
#include "waybills/tfle5163.h"
#include "waybills/tfle5227.h"
#include "waybills/tfte5014.h"
#include "waybills/tfte5017.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kConflict = u"다른 사용자가 먼저 수정한 자료입니다. 다시 조회한 후 저장해 주세요."_s;

// A screen, the search that lists the row, and the rows of the tables it writes.
struct Screen
{
    std::function<TSuperForm *(ScreenFixture &)> open;
    std::function<void(TSuperForm *)> find;
    std::function<TktGrid *(TSuperForm *)> grid;
    QString keyField;
    QString key;
    QList<std::pair<QString, QString>> tables; // table, the row's key as SQL
};

template <class S> Screen completion(const QString &number, const QString &day, const QStringList &tables)
{
    Screen s{.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<S>(); },
             .find =
                 [day](TSuperForm *screen) {
                     auto *c = static_cast<S *>(screen);
                     c->DAESAB_SA->setText(u"22600006"_s);
                     c->FRMDAT_SA->setText(day);
                     c->TOODAT_SA->setText(day);
                     QVERIFY(clickInto(c->FRMDAT_SA));
                     QVERIFY(pressCommand(c, FindB));
                 },
             .grid = [](TSuperForm *screen) { return static_cast<S *>(screen)->grd; },
             .keyField = u"DUNCDE"_s,
             .key = number};
    for (const QString &table : tables)
        s.tables.append({table, u"DUNCDE = '"_s + number + u'\''});
    return s;
}

Screen screen(const QString &name)
{
    if (name == u"TE5014"_s)
        return completion<TfTE5014>(u"600000009101"_s, u"20250105"_s, {u"L222"_s, u"L111"_s});
    if (name == u"TE5014 legacy"_s)
        return completion<TfTE5014>(u"600000009102"_s, u"20250105"_s, {u"L222"_s, u"L111"_s});
    if (name == u"TE5017"_s)
        return completion<TfTE5017>(u"610000009101"_s, u"20250110"_s, {u"L222"_s, u"L111"_s, u"L117"_s});
    if (name == u"LE5162"_s)
        return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE5162>(); },
                .find =
                    [](TSuperForm *s) {
                        auto *r = static_cast<TfLE5162 *>(s);
                        writesweep::leaveEntryRow(r);
                        writesweep::retype(r->DUNCDE_SA, u"80000012345"_s);
                        QVERIFY(pressCommand(r, FindB));
                    },
                .grid = [](TSuperForm *s) { return static_cast<TfLE5162 *>(s)->grd; },
                .keyField = u"SLINEE"_s,
                .key = u"7"_s,
                .tables = {{u"J126"_s, u"SABUNN = '22600006' AND SLINEE = 7"_s}}};
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE5227>(); },
            .find =
                [](TSuperForm *s) {
                    auto *a = static_cast<TfLE5227 *>(s);
                    writesweep::leaveEntryRow(a);
                    writesweep::retype(a->BIZSAB_SA, u"22600008"_s);
                    writesweep::retype(a->DUNCDE_SA, u"555000009101"_s);
                    QVERIFY(pressCommand(a, FindB));
                },
            .grid = [](TSuperForm *s) { return static_cast<TfLE5227 *>(s)->grd; },
            .keyField = u"DUNCDE"_s,
            .key = u"555000009101"_s,
            .tables = {{u"M007"_s, u"TAKCUS = '03' AND DUNCDE = '555000009101'"_s}}};
}

QStringList fixture()
{
    const QString today = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    return {
        // A delivery of 강남대리점 picked up on 2025-01-05 without a result yet,
        // with an old entry stamp from an earlier remark; its dispatch
        // employee is shown, no delivery employee is set.
        u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, GIPDAT, MEMNME, OWNADD, REVCON, REMARK, DATETM) "
        u"VALUES ('20250105', '600000009101', 'PX00001', '1', '20250105', '김수신', '서울 강남구 1', '01', "
        u"'이전', '20250106 1010')"_s,
        u"INSERT INTO L222 (ADDDAT, DUNCDE, SABUNN, GIPDAT, WIPDAT, SACSAB, SACDAE, REVCON, REMARK, DATETM) "
        u"VALUES ('20250105', '600000009101', '22600006', '20250105', '20250106', '32600001', '22600006', "
        u"'01', '이전', '20250106 1010')"_s,
        // A delivery whose result only its waybill row holds, as the program
        // before this one wrote it.
        u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, GIPDAT, MEMNME, OWNADD, BAECDE, BAEDAT, REVCON, "
        u"REVMAN, REMARK, DATETM) VALUES ('20250105', '600000009102', 'PX00001', '1', '20250105', '이수신', "
        u"'서울 강남구 2', '01', '20261201', '02', '김경비', '이전', '20261201 0930')"_s,
        u"INSERT INTO L222 (ADDDAT, DUNCDE, SABUNN, GIPDAT, WIPDAT, BAESAB, BAEDAE, REMARK) VALUES "
        u"('20250105', '600000009102', '22600006', '20250105', '20250106', '32600001', '22600006', '이전')"_s,
        // A return request taken by 강남대리점 on 2025-01-10, not picked up;
        // the dispatch employee shown, one dispatch scan.
        u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, SNDNME, SNDADD) VALUES ('20250105', "
        u"'610000009101', 'PX00002', '2', '박반품', '서울 강남구 역삼로 2')"_s,
        u"INSERT INTO L222 (ADDDAT, DUNCDE, YEADAT, YEADAE, GICSAB, REMAR2) VALUES ('20250105', "
        u"'610000009101', '20250110', '22600006', '32600001', '이전')"_s,
        u"INSERT INTO L117 (DUNCDE, DUNSLN, JNGNUM, JNGDAT, POSTSA) VALUES "
        u"('610000009101', 1, '12', '20250111', '32600001')"_s,
        // A manual number range, and a return arrival of today.
        u"INSERT INTO J126 (SABUNN, SLINEE, FRMSLN, TOOSLN, BULDAT, ENDCHK, FR1SLN, TO1SLN) VALUES "
        u"('22600006', 7, 80000000000, 80000099999, '20260101', '사', 0, 0)"_s,
        u"INSERT INTO M007 (TAKCUS, DUNCDE, GIPDAT, WIPGBN, CUSCDE, YOOGUM, SNDNME, ENTTME) VALUES ('03', "
        u"'555000009101', '%1', '1', 'PX00001', 500.50, '김보냄', '%1 09:00:00')"_s.arg(today)};
}

using Picture = QList<writesweep::Row>;

Picture picture(const Screen &s)
{
    Picture rows;
    for (const auto &[table, where] : s.tables)
        rows << writesweep::storedRow(table, where);
    return rows;
}

// The edit "FIELD=value" typed into the row's cell, then F4 in its editor.
void typeAndSave(const Screen &s, TSuperForm *screen, const QString &edit)
{
    TktGrid *grid = s.grid(screen);
    QVERIFY(clickInto(grid));
    writesweep::typeInRow(grid, s.keyField, s.key, edit.section(u'=', 0, 0), edit.section(u'=', 1));
    pressKey(Qt::Key_F4);
}

QString shown(const Screen &s, TSuperForm *screen, const QString &field)
{
    TktGrid *grid = s.grid(screen);
    const int row = grid->GetFindRow(grid->FindCi(s.keyField), s.key);
    return row < 1 ? u"(not listed)"_s : grid->GetCellOfTextArray(grid->FindCi(field), row - 1).toString();
}

// Every column of every table the screen writes against its picture: only the
// columns named differ, and hold their values.
void compare(const Screen &s, const Picture &before, const QString &changed)
{
    const QString today = TestDatabase::scalar(u"SELECT DATE_FORMAT(NOW(), '%Y%m%d')"_s);
    const Picture after = picture(s);
    for (int i = 0; i < before.size(); ++i) {
        const QString table = s.tables.at(i).first;
        QStringList expected;
        for (const QString &item : changed.split(u' ', Qt::SkipEmptyParts)) {
            if (item.section(u'.', 0, 0) != table)
                continue;
            const QString column = item.section(u'.', 1).section(u'=', 0, 0);
            const QString value = item.section(u'=', 1);
            expected << column;
            if (value != u"*"_s)
                QCOMPARE(table + u'.' + column + u'=' + after.at(i).value(column),
                         table + u'.' + column + u'=' + (value == u"today"_s ? today : value));
        }
        QStringList differ = TestDatabase::changedColumns(before.at(i), after.at(i));
        differ.sort();
        expected.sort();
        QCOMPARE(table + u": "_s + differ.join(u','), table + u": "_s + expected.join(u','));
    }
}

} // namespace

class tst_WaybillsConcurrent : public QObject
{
    Q_OBJECT
    FakeHttpService fake;
    std::unique_ptr<AdriloTestConfig> adrilo;
    ScreenFixture f;

private slots:
    void initTestCase()
    {
        // The receiver's address refinement of the unregistered waybills' completion.
        adrilo = std::make_unique<AdriloTestConfig>(fake);
        fake.on("POST", AdriloTestConfig::gtxHanjinPath, [](const FakeHttpService::Request &) {
            const QJsonObject e{
                {u"result"_s, u"ok"_s},     {u"message"_s, QString()}, {u"bunruu"_s, u"B"_s},
                {u"dlvcde"_s, u"D"_s},      {u"kgtrcd"_s, u"K"_s},     {u"arvcde"_s, u"A"_s},
                {u"gudong"_s, u"강남구"_s}, {u"zipcde"_s, u"06236"_s}, {u"newzip"_s, u"06236"_s},
                {u"airamt"_s, u"0"_s},      {u"dooamt"_s, u"0"_s},     {u"ukey"_s, u"1"_s}};
            const QJsonObject o{{u"status"_s, u"ok"_s}, {u"list"_s, QJsonArray{e}}};
            return FakeHttpService::Answer::text(QJsonDocument(o).toJson(QJsonDocument::Compact),
                                                 "application/json;charset=utf-8");
        });
        QString error;
        QVERIFY2(adrilo::Binding::bind(&error, QStringLiteral(ADRILO_FILE)), qPrintable(error));
        QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
    }
    void init()
    {
        gUserClass = u"사원"_s;
        gAgencyEmployee.clear();
        gDPTCDE.clear();
        gSABUNN = u"22600002"_s;
        gKORNME = u"이수진"_s;
        for (const QString &table : {u"L111"_s, u"L222"_s, u"L117"_s})
            QVERIFY(
                TestDatabase::exec(u"DELETE FROM "_s + table +
                                   u" WHERE DUNCDE IN ('600000009101', '600000009102', '610000009101')"_s));
        QVERIFY(TestDatabase::exec(u"DELETE FROM J126 WHERE SABUNN = '22600006' AND SLINEE = 7"_s));
        QVERIFY(TestDatabase::exec(u"DELETE FROM M007 WHERE DUNCDE = '555000009101'"_s));
        for (const QString &statement : fixture())
            QVERIFY2(TestDatabase::exec(statement), qPrintable(statement));
    }
    void cleanup() { f.closeScreens(); }

    void twoWindowsOnOneRow_data();
    void twoWindowsOnOneRow();
    void savedAgainWithoutANewSearch_data();
    void savedAgainWithoutANewSearch();
    void unregisteredCompletedInTwoWindows();
};

void tst_WaybillsConcurrent::twoWindowsOnOneRow_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("first");  // FIELD=value, saved by the first window
    QTest::addColumn<QString>("second"); // then by the second
    QTest::addColumn<bool>("refused");
    // After both saves, every column that differs from the picture, with its
    // value ("today": the server's date; "*": any): TABLE.COLUMN=value, space-separated.
    QTest::addColumn<QString>("changed");
    QTest::newRow("TE5014 remark, then receiver: both kept; the old stamp and the dispatch employee stay")
        << u"TE5014"_s << u"REMARK=문앞"_s << u"REVMAN=김경비"_s << false
        << u"L222.REMARK=문앞 L222.REVMAN=김경비 L111.REMARK=문앞 L111.REVMAN=김경비"_s;
    QTest::newRow("TE5014 remark in both: the second refused")
        << u"TE5014"_s << u"REMARK=문앞"_s << u"REMARK=경비실"_s << true
        << u"L222.REMARK=문앞 L111.REMARK=문앞"_s;
    QTest::newRow("TE5014 a delivery, then a remark: both kept")
        << u"TE5014"_s << u"BAECDE=01"_s << u"REMARK=경비실"_s << false
        << u"L222.BAECDE=01 L222.BAEDAT=today L222.DATETM=* L222.BAESAB=32600001 L222.BAEDAE=22600006 "
           u"L222.REVMAN=본인 L222.REMARK=경비실 "
           u"L111.BAECDE=01 L111.BAEDAT=today L111.DATETM=* L111.REVMAN=본인 L111.REMARK=경비실"_s;
    QTest::newRow("TE5014 a result in both: the second refused")
        << u"TE5014"_s << u"BAECDE=01"_s << u"BAECDE=05"_s << true
        << u"L222.BAECDE=01 L222.BAEDAT=today L222.DATETM=* L222.BAESAB=32600001 L222.BAEDAE=22600006 "
           u"L222.REVMAN=본인 L111.BAECDE=01 L111.BAEDAT=today L111.DATETM=* L111.REVMAN=본인"_s;
    QTest::newRow("TE5014 remark, then receiver: the waybill row keeps the result only it holds")
        << u"TE5014 legacy"_s << u"REMARK=문앞"_s << u"REVMAN=이경비"_s << false
        << u"L222.REMARK=문앞 L222.REVMAN=이경비 L222.DATETM=* L111.REMARK=문앞 L111.REVMAN=이경비"_s;
    QTest::newRow("TE5017 remark, then a reason: both kept")
        << u"TE5017"_s << u"REMAR2=경비실"_s << u"MIGGBN=01"_s << false
        << u"L222.REMAR2=경비실 L222.MIGGBN=01 L222.MIGDAT=today L222.GIPSAB=32600001"_s;
    QTest::newRow("TE5017 remark in both: the second refused")
        << u"TE5017"_s << u"REMAR2=경비실"_s << u"REMAR2=문앞"_s << true << u"L222.REMAR2=경비실"_s;
    QTest::newRow("TE5017 a pickup, then a remark: both kept")
        << u"TE5017"_s << u"GIPDAT=20261215"_s << u"REMAR2=문앞"_s << false
        << u"L222.GIPDAT=20261215 L222.GIPDAE=22600006 L222.GIPSAB=32600001 L222.REMAR2=문앞 "
           u"L111.GIPDAT=20261215 L111.GIPSAB=22600006 L111.INNEND=Y"_s;
    QTest::newRow("TE5017 a pickup in both: the second refused")
        << u"TE5017"_s << u"GIPDAT=20261215"_s << u"GIPDAT=20261216"_s << true
        << u"L222.GIPDAT=20261215 L222.GIPDAE=22600006 L222.GIPSAB=32600001 "
           u"L111.GIPDAT=20261215 L111.GIPSAB=22600006 L111.INNEND=Y"_s;
    QTest::newRow("LE5162 end number, then use: both kept")
        << u"LE5162"_s << u"TOOSLN=80000088888"_s << u"ENDCHK=N"_s << false
        << u"J126.TOOSLN=80000088888 J126.ENDCHK=N"_s;
    QTest::newRow("LE5162 use in both: the second refused")
        << u"LE5162"_s << u"ENDCHK=N"_s << u"ENDCHK=Y"_s << true << u"J126.ENDCHK=N"_s;
    QTest::newRow("LE5227 sender, then fare class: both kept")
        << u"LE5227"_s << u"SNDNME=김보냄2"_s << u"WIPGBN=2"_s << false
        << u"M007.SNDNME=김보냄2 M007.WIPGBN=2"_s;
    QTest::newRow("LE5227 sender in both: the second refused")
        << u"LE5227"_s << u"SNDNME=김보냄2"_s << u"SNDNME=박보냄"_s << true << u"M007.SNDNME=김보냄2"_s;
}

void tst_WaybillsConcurrent::twoWindowsOnOneRow()
{
    QFETCH(QString, screen);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, refused);
    QFETCH(QString, changed);
    const Screen s = ::screen(screen);
    const Picture before = picture(s);
    for (int i = 0; i < before.size(); ++i)
        QVERIFY2(!before.at(i).isEmpty(), qPrintable(s.tables.at(i).first + u" row missing"_s));

    // Both windows list the row.
    TSuperForm *a = s.open(f);
    s.find(a);
    TSuperForm *b = s.open(f);
    QVERIFY(a && b && a != b);
    s.find(b);
    QCOMPARE(shown(s, b, s.keyField), s.key);
    f.messages().clear();

    typeAndSave(s, a, first);
    QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
    QVERIFY(s.grid(a)->GetCurStateMode() != smEdit);
    typeAndSave(s, b, second);
    if (refused) {
        QCOMPARE(f.messages().count() ? f.messages().last().text : QString(), kConflict);
        QCOMPARE(f.messages().count(), 1);
    } else {
        QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
        QVERIFY(s.grid(b)->GetCurStateMode() != smEdit);
    }

    compare(s, before, changed);
    if (QTest::currentTestFailed())
        return;

    if (refused) {
        // A new search shows the stored row (the refused edit taken back with 취소 where the bar has it).
        QCoreApplication::processEvents();
        if (s.grid(b)->GetCurStateMode() == smEdit)
            pressKey(Qt::Key_Escape);
        s.find(b);
        const QString field = second.section(u'=', 0, 0);
        QCOMPARE(shown(s, b, field), shown(s, a, field));
        QCOMPARE(shown(s, b, field), first.section(u'=', 1));
    }
}

void tst_WaybillsConcurrent::savedAgainWithoutANewSearch_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("changed"); // as in twoWindowsOnOneRow
    // The kept values as read follow each save: the next one is guarded by what this window wrote.
    QTest::newRow("TE5014 a result, then another: both rows")
        << u"TE5014"_s << u"BAECDE=05"_s << u"BAECDE=01"_s
        << u"L222.BAECDE=01 L222.BAEDAT=today L222.MIIDAT=today L222.DATETM=* L222.BAESAB=32600001 "
           u"L222.BAEDAE=22600006 L222.REVMAN=본인 "
           u"L111.BAECDE=01 L111.BAEDAT=today L111.DATETM=* L111.REVMAN=본인"_s;
    QTest::newRow("TE5014 a remark twice on a result only the waybill row holds")
        << u"TE5014 legacy"_s << u"REMARK=문앞"_s << u"REMARK=경비실"_s
        << u"L222.REMARK=경비실 L222.DATETM=* L111.REMARK=경비실"_s;
    QTest::newRow("TE5017 a pickup, then its date moved")
        << u"TE5017"_s << u"GIPDAT=20261215"_s << u"GIPDAT=20261216"_s
        << u"L222.GIPDAT=20261216 L222.GIPDAE=22600006 L222.GIPSAB=32600001 "
           u"L111.GIPDAT=20261216 L111.GIPSAB=22600006 L111.INNEND=Y"_s;
}

void tst_WaybillsConcurrent::savedAgainWithoutANewSearch()
{
    QFETCH(QString, screen);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, changed);
    const Screen s = ::screen(screen);
    const Picture before = picture(s);
    TSuperForm *w = s.open(f);
    s.find(w);
    f.messages().clear();
    typeAndSave(s, w, first);
    typeAndSave(s, w, second);
    QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
    QVERIFY(s.grid(w)->GetCurStateMode() != smEdit);
    compare(s, before, changed);
}

void tst_WaybillsConcurrent::unregisteredCompletedInTwoWindows()
{
    // An agency of department '601' completes an unregistered waybill of its range.
    gUserClass = u"대리점"_s;
    gDPTCDE = u"601"_s;
    gSABUNN = u"22600006"_s;
    gKORNME = u"강남대리점"_s;
    QVERIFY(TestDatabase::exec(u"DELETE FROM L111 WHERE DUNCDE = '400000001201'"_s));
    QVERIFY(TestDatabase::exec(u"DELETE FROM L222 WHERE DUNCDE = '400000001201'"_s));
    QVERIFY(TestDatabase::exec(u"DELETE FROM J126 WHERE SABUNN = '22600006' AND SLINEE = 19"_s));
    QVERIFY(TestDatabase::exec(u"INSERT INTO J126 (SABUNN, SLINEE, FRMSLN, TOOSLN, ENDCHK) VALUES "
                               u"('22600006', 19, 40000000100, 40000000200, '사')"_s));
    QVERIFY(
        TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, ADMCHH, ADMSER, GIPDAT, INNEND, "
                           u"PIKCHK) VALUES ('20261228', '400000001201', '미등록', 999, 4, '20261228', 'Y', "
                           u"'1')"_s));
    const auto list = [this] {
        auto *s = f.open<TfLE5163>();
        s->ADDDAT_SA->setText(u"20261201"_s);
        s->ADDDA1_SA->setText(u"20261231"_s);
        s->DUNCDE1_SA->setText(u"400000001201"_s);
        s->DUNCDE1_SA->setFocus();
        if (!pressCommand(s, FindB) || s->DUNCDE_MR->text() != u"400000001201"_s)
            qWarning("the waybill is not listed");
        return s;
    };
    const auto complete = [](TfLE5163 *s, const QString &receiver, const QString &tel) {
        s->CUSCDE_MR->setText(u"PX00001"_s);
        s->SNDNME_MR->setText(u"한빛상사"_s);
        s->MEMNME_MR->setText(receiver);
        s->OWNZIP_MR->setText(u"0623"_s);
        s->OWNAD1_MR->setText(u"서울특별시 강남구 테헤란로 152"_s);
        s->ITMAMT_MR->setValue(3100);
        retypeText(s->WIPGBN_MR, u"1"_s);
        QVERIFY(clickInto(s->OWNTEL_MR));
        typeText(s->OWNTEL_MR, tel);
        QVERIFY(pressCommand(s, SaveB));
    };
    TfLE5163 *a = list();
    TfLE5163 *b = list();
    QVERIFY(a != b);
    f.messages().clear();
    complete(a, u"홍길동"_s, u"02-555-1234"_s);
    QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
    const QString where = u"DUNCDE = '400000001201'"_s;
    const writesweep::Row waybill = writesweep::storedRow(u"L111"_s, where);
    const writesweep::Row progress = writesweep::storedRow(u"L222"_s, where);
    QCOMPARE(waybill.value(u"OWNTEL"_s), u"02-555-1234"_s);

    // The second window completes what it listed, already completed: refused, nothing of it written.
    complete(b, u"김철수"_s, u"02-777-0000"_s);
    QCOMPARE(f.messages().count() ? f.messages().last().text : QString(), kConflict);
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(TestDatabase::changedColumns(waybill, writesweep::storedRow(u"L111"_s, where)), QStringList());
    QCOMPARE(TestDatabase::changedColumns(progress, writesweep::storedRow(u"L222"_s, where)), QStringList());
}

QTEST_MAIN(tst_WaybillsConcurrent)
#include "tst_waybills_concurrent.moc"
