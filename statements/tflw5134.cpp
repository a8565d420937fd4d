#include "tflw5134.h"

#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLW5134>(u"TfLW5134"_s);

namespace {

QList<DailyDetail::Column> columns()
{
    const bool customerUser = gUserClass == u"거래처"_s;
    return {
        {u"CUSCDE"_s, u"거래처"_s, 60, alCenter, false},
        {u"CUSNME"_s, u"거래처"_s, 100, alCenter, !customerUser},
        {u"ADDDAT"_s, u"접수일자"_s, 70, alCenter},
        {u"ADMCHH"_s, u"관리차수"_s, 40, alCenter},
        {u"ADMSER"_s, u"관리번호"_s, 40, alCenter},
        {u"INNENDDSC"_s, u"등록구분"_s, 60},
        {u"WIPGBNDSC"_s, u"정산구분"_s, 60},
        {u"PIKCHKDSC"_s, u"픽업구분"_s, 60},
        {u"AIRGBNDSC"_s, u"항공선착불"_s, 60},
        {u"LAYNME"_s, u"레이아웃"_s, 70},
        {u"ORDNME"_s, u"주문처"_s, 120},
        {u"DUNCDE"_s, u"송장번호"_s, 100, alCenter},
        {u"ORDCDE"_s, u"주문번호"_s, 100},
        {u"ITMLST"_s, u"품목"_s, 150, alCenter},
        {u"ITMOPT"_s, u"옵션"_s, 150, alCenter},
        {u"ORDQTY"_s, u"주문수량"_s, 80, alRight, true, true},
        {u"ORDAMT"_s, u"주문금액"_s, 80, alRight, true, true},
        {u"MEMNME"_s, u"수화인"_s, 120, alCenter},
        {u"OWNZIP"_s, u"우편번호"_s, 200, alLeft, false},
        {u"OWNAD1"_s, u"주소1"_s, 200},
        {u"OWNAD2"_s, u"주소2"_s, 200},
        {u"OWNADD"_s, u"주소"_s, 200, alLeft, false},
        {u"OWNTEL"_s, u"자택전화"_s, 120},
        {u"MODTEL"_s, u"휴대폰"_s, 120},
        {u"GIPSABDSC"_s, u"집하사원"_s, 90},
    };
}

} // namespace

TfLW5134::TfLW5134() : DailyDetail(u"LW5134"_s, u"일별내역서상세조회"_s, {CloseB}, columns())
{
    RbButton1 = new QPushButton(u"엑셀저장"_s, this);
    RbButton1->setObjectName(u"RbButton1"_s);
    barRow()->insertWidget(0, RbButton1);
    connect(RbButton1, &QPushButton::clicked, this, &TfLW5134::wf_Open_Save);
}

QString TfLW5134::detailSql() const
{
    return u"SELECT A.CUSCDE, A.ADDDAT, A.ADMCHH, A.ADMSER, A.MEMNME, A.OWNAD1, A.OWNAD2, A.OWNADD, A.OWNTEL, "
           u"A.MODTEL, A.DUNCDE, A.ORDCDE, A.ORDNME, A.ORDQTY, A.ORDAMT, A.ITMLST, A.ITMOPT, "
           u"IF(A.INNEND = '', '미등록', '등록') AS INNENDDSC, E.CDENME AS WIPGBNDSC, F.CDENME AS PIKCHKDSC, "
           u"G.CDENME AS AIRGBNDSC, C.CUSNME AS CUSNME, D.LAYNME AS LAYNME, H.KORNME AS GIPSABDSC FROM L111 A "
           u"LEFT OUTER JOIN L003 AS C ON (A.CUSCDE = C.CUSCDE) "
           u"LEFT OUTER JOIN J117 AS D ON (A.CUSCDE = D.CUSCDE AND A.CUSSLN = D.CUSSLN) "
           u"LEFT OUTER JOIN J104 AS E ON (E.JOBCDE = 'C-010' AND A.WIPGBN = E.CDEKEY) "
           u"LEFT OUTER JOIN J104 AS F ON (F.JOBCDE = 'C-008' AND A.PIKCHK = F.CDEKEY) "
           u"LEFT OUTER JOIN J104 AS G ON (G.JOBCDE = 'C-010' AND A.AIRGBN = G.CDEKEY) "
           u"LEFT OUTER JOIN L101 AS H ON (A.GIPSAB = H.SABUNN) "
           u"WHERE A.CUSCDE = :CUSCDE AND (A.CUSCDE <> :AGENCYCUS OR A.GIPSAB = :SABUNN) "
           u"AND A.GIPDAT = :DAY AND A.PIKCHK = '1' ORDER BY A.CUSCDE, A.ADDDAT, A.ADMCHH, A.ADMSER"_s;
}

QVariantHash TfLW5134::detailParams(const QString &cuscde, const QString &day) const
{
    QVariantHash params = DailyDetail::detailParams(cuscde, day);
    params.insert(u"AGENCYCUS"_s, kAgencyCustomer.toString());
    params.insert(u"SABUNN"_s, gSABUNN);
    return params;
}

void TfLW5134::wf_Find_CA()
{
    wf_Display();
}

void TfLW5134::wf_Display()
{
    QString cuscde, day;
    if (OwnForm && ownerRow(OwnForm->findChild<TktGrid *>(u"grd"_s), cuscde, day))
        DailyDetail::wf_Display(cuscde, day);
}
