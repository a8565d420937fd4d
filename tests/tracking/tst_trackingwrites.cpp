// Every tracking screen that writes data, as a row of the two checks of
// tests/support/writesweep.h: a second edit of a saved C/S record keeps what
// the first saved and every value the grid does not show, and the waybill
// keeps its first-C/S date; a command pressed twice writes what one press
// writes (a record, a reception).

#include "framework/areas/tkcedit.h"
#include "framework/session.h"
#include "shell/tfkdm.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/writesweep.h"
#include "tracking/tfli5126.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace writesweep;

namespace {

const QString kWaybill = u"555000009001"_s;

// A waybill with an open record of today by the user, whose text has quotes
// and a line break, and whose columns the grid does not all show.
QStringList fixture()
{
    const QString today = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    return {
        u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, MEMNME, OWNADD, SNDNME, ITMLST, CSSDAT) VALUES "
        u"('%1', '555000009001', 'PX00001', '김수령', '서울특별시 중구 세종대로 1', '한빛상사', "
        u"'주방용품', '%1'), ('%1', '555000009002', 'PX00001', '이수령', '서울', '한빛상사', '', ''), "
        u"('%1', '555000009003', 'PX00001', '박수령', '서울', '한빛상사', '', '')"_s.arg(today),
        u"INSERT INTO L222 (ADDDAT, DUNCDE, GIPSAB, GIPDAE) VALUES ('%1', '555000009001', '22600006', "
        u"'22600006'), ('%1', '555000009002', '22600006', '22600006'), ('%1', '555000009003', '22600006', "
        u"'22600006')"_s.arg(today),
        u"INSERT INTO L114 (DUNCDE, SLINEE, ORDCDE, SABUNN, CSSDAT, CSSTIM, INSTAD, INSTAT, CUSRMK, REQSAB, "
        u"CHURII, RESRMK, KGISAA, REQTIM, CSSGBN, CSSCDD) VALUES ('555000009001', 1, 'ORD-1', '22600001', "
        u"'%1', '09:30', '1', '02', '배송 \"언제\"\r\n되나요', '22600006', '1', '', 'K', '내일', '1', "
        u"'01')"_s.arg(today)};
}

TfLI5126 *tracked(TSuperForm *s, const QString &number)
{
    auto *t = static_cast<TfLI5126 *>(s);
    retype(t->DUNCDE_SA, number);
    if (!pressCommand(t, FindB))
        return nullptr;
    return t;
}

// The record grid's own bar, as the user clicks it.
void clickRecordBar(TSuperForm *s, TNickName button, bool twice = false)
{
    QAbstractButton *b = static_cast<TfLI5126 *>(s)->CA1->button(button);
    QVERIFY2(b->isVisible() && b->isEnabled(), "the record bar does not offer it");
    if (twice)
        doubleClick(b);
    else
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

StoredRow csRecords()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLI5126>(); },
            .find = [](TSuperForm *s) { QVERIFY(tracked(s, kWaybill)); },
            .table = u"L114"_s,
            .where = u"DUNCDE = '555000009001' AND SLINEE = 1"_s,
            .first = cellEdit(&TfLI5126::grd1, u"SLINEE"_s, u"1"_s, u"CUSRMK"_s, u"주소 확인 부탁"_s),
            .second = cellEdit(&TfLI5126::grd1, u"SLINEE"_s, u"1"_s, u"RESRMK"_s, u"확인함"_s),
            .alsoKept = {{u"L111"_s, u"DUNCDE = '555000009001'"_s}},
            .save = [](TSuperForm *s) { clickRecordBar(s, SaveB); }};
}

Press newCsRecord()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLI5126>(); },
            .prepare =
                [](TSuperForm *s, int round) {
                    auto *t = tracked(s, u"55500000900"_s + QString::number(round + 1));
                    QVERIFY(t);
                    typeInField(t->grd1, u"CUSRMK"_s, 1, u"문의 %1"_s.arg(round));
                    typeInField(t->grd1, u"CSSGBN"_s, 1, u"1"_s);
                },
            .press = [](TSuperForm *s, bool twice) { clickRecordBar(s, SaveB, twice); }};
}

Press accidentReception()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLI5126>(); },
            .prepare = [](TSuperForm *s,
                          int round) { QVERIFY(tracked(s, u"55500000900"_s + QString::number(round + 1))); },
            .press =
                [](TSuperForm *s, bool twice) {
                    auto *t = static_cast<TfLI5126 *>(s);
                    if (twice)
                        doubleClick(t->Button2);
                    else
                        QTest::mouseClick(t->Button2, Qt::LeftButton);
                }};
}

QHash<QString, StoredRow> storedRows()
{
    return {{u"LI5126 C/S records"_s, csRecords()}};
}

QHash<QString, Press> presses()
{
    return {{u"LI5126 new C/S record"_s, newCsRecord()},
            {u"LI5126 accident reception"_s, accidentReception()}};
}

} // namespace

class tst_TrackingWrites : public Suite
{
    Q_OBJECT

    QHash<QString, StoredRow> storedRows() const override { return ::storedRows(); }
    QHash<QString, Press> presses() const override { return ::presses(); }
    QStringList fixture() const override { return ::fixture(); }
    QList<TwoWindows> twoWindowRows() const override
    {
        return {{u"LI5126 C/S records"_s, u"배송 시간 문의"_s, u"다른 창 답변"_s, u"반송 문의"_s,
                 u"다른 창 문의"_s}};
    }
    void session() override
    {
        Suite::session();
        gSABUNN = u"22600001"_s;
        gKORNME = u"본사C/S"_s; // a new record's C/S staff name
        gDPTCDE = u"104"_s;     // the head office's C/S team receives accidents
    }
};

QTEST_MAIN(tst_TrackingWrites)
#include "tst_trackingwrites.moc"
