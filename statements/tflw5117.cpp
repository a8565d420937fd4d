#include "tflw5117.h"

#include "framework/areas/tkcnumedit.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "statements/tfli5117.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLW5117>(u"TfLW5117"_s);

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
        {u"DOOAMT"_s, u"도선료"_s, 80, alRight, true, true},
        {u"AIRAMT"_s, u"항공료"_s, 80, alRight, true, true},
        {u"AIRGBNDSC"_s, u"항공선착불"_s, 60},
        {u"LAYNME"_s, u"레이아웃"_s, 70},
        {u"ORDNME"_s, u"주문처"_s, 120},
        {u"DUNCDE"_s, u"송장번호"_s, 100, alCenter},
        {u"ORDCDE"_s, u"주문번호"_s, 100},
        {u"ITMLST"_s, u"품목"_s, 150, alCenter},
        {u"ITMOPT"_s, u"옵션1"_s, 150, alCenter},
        {u"ITMOP1"_s, u"옵션2"_s, 150, alCenter},
        {u"ORDQTY"_s, u"주문수량"_s, 80, alRight, true, true},
        {u"ORDAMT"_s, u"주문금액"_s, 80, alRight, true, true},
        {u"SNDNME"_s, u"송화인"_s, 120, alCenter},
        {u"SNDZIP"_s, u"송화인우편번호"_s, 80, alLeft, false},
        {u"SNDAD1"_s, u"송화인주소1"_s, 200, alLeft, false},
        {u"SNDAD2"_s, u"송화인주소2"_s, 200, alLeft, false},
        {u"SNDADD"_s, u"송화인주소"_s, 200},
        {u"SNDTEL"_s, u"송화인자택전화"_s, 120, alLeft, false},
        {u"SNDMOD"_s, u"송화인휴대폰"_s, 120, alLeft, false},
        {u"MEMNME"_s, u"수화인"_s, 120, alCenter},
        {u"OWNZIP"_s, u"우편번호"_s, 200, alLeft, false},
        {u"OWNAD1"_s, u"주소1"_s, 200},
        {u"OWNAD2"_s, u"주소2"_s, 200},
        {u"OWNADD"_s, u"주소"_s, 200, alLeft, false},
        {u"OWNTEL"_s, u"자택전화"_s, 120},
        {u"MODTEL"_s, u"휴대폰"_s, 120},
    };
}

TkcNumEdit *countEdit(QWidget *parent, QHBoxLayout *row, const QString &name, const QString &caption)
{
    row->addWidget(new QLabel(caption, parent));
    auto *edit = new TkcNumEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setMaximumWidth(100);
    row->addWidget(edit);
    return edit;
}

} // namespace

TfLW5117::TfLW5117() : DailyDetail(u"LW5117"_s, u"일별내역서상세조회"_s, {Nick1B, CloseB}, columns())
{
    CA->SetBtnCaption(Nick1B, u"엑셀 저장"_s);
    auto *counts = new QWidget(this);
    auto *row = new QHBoxLayout(counts);
    row->setContentsMargins(4, 2, 4, 2);
    SINQTY_MR = countEdit(counts, row, u"SINQTY_MR"_s, u"신용수량 :"_s);
    CHKQTY_MR = countEdit(counts, row, u"CHKQTY_MR"_s, u"착불수량 :"_s);
    row->addStretch(1);
    body()->insertWidget(0, counts);
    loaded();
}

QString TfLW5117::detailSql() const
{
    return u"SELECT A.CUSCDE, A.ADDDAT, A.ADMCHH, A.ADMSER, A.MEMNME, A.OWNAD1, A.OWNAD2, A.OWNADD, A.OWNTEL, "
           u"A.MODTEL, A.AIRAMT, A.DOOAMT, A.DUNCDE, A.ORDCDE, A.ORDNME, A.ORDQTY, A.ORDAMT, A.ITMLST, "
           u"A.ITMOPT, A.ITMOP1, A.SNDNME, A.SNDZIP, A.SNDAD1, A.SNDAD2, A.SNDADD, A.SNDTEL, A.SNDMOD, "
           u"IF(A.INNEND = '', '미등록', '등록') AS INNENDDSC, E.CDENME AS WIPGBNDSC, F.CDENME AS PIKCHKDSC, "
           u"G.CDENME AS AIRGBNDSC, C.CUSNME AS CUSNME, D.LAYNME AS LAYNME FROM L111 A "
           u"LEFT OUTER JOIN L003 AS C ON (A.CUSCDE = C.CUSCDE) "
           u"LEFT OUTER JOIN J117 AS D ON (A.CUSCDE = D.CUSCDE AND A.CUSSLN = D.CUSSLN) "
           u"LEFT OUTER JOIN J104 AS E ON (E.JOBCDE = 'C-010' AND A.WIPGBN = E.CDEKEY) "
           u"LEFT OUTER JOIN J104 AS F ON (F.JOBCDE = 'C-008' AND A.PIKCHK = F.CDEKEY) "
           u"LEFT OUTER JOIN J104 AS G ON (G.JOBCDE = 'C-010' AND A.AIRGBN = G.CDEKEY) "
           u"WHERE A.CUSCDE = :CUSCDE AND (A.GIPDAT = :DAY OR A.ADDDAT = :DAY) "
           u"ORDER BY A.CUSCDE, A.ADDDAT, A.ADMCHH, A.ADMSER"_s;
}

void TfLW5117::wf_InitForm()
{
    QString cuscde, day;
    if (OwnForm && ownerRow(OwnForm->grd, cuscde, day))
        wf_Display(cuscde, day);
}

void TfLW5117::wf_Nick1_CA()
{
    wf_Open_Save();
}

void TfLW5117::loaded()
{
    int credit = 0, collect = 0;
    const int c = grd1->FindCi(u"WIPGBNDSC"_s);
    for (int r = 0; r < grd1->RecordCount(); ++r) {
        const QString fare = grd1->GetCellOfTextArray(c, r).toString();
        credit += fare == u"신용"_s;
        collect += fare == u"착불"_s;
    }
    SINQTY_MR->setValue(credit);
    CHKQTY_MR->setValue(collect);
}
