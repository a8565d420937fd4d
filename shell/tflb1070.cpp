#include "tflb1070.h"

#include "calendarday.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/fonts.h"
#include "framework/formclasses.h"
#include "framework/keeppainted.h"
#include "framework/libmessage.h"
#include "platform/kdmtransaction.h"
#include "tfkdm.h"
#include "tfle1070.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLB1070>(u"TfLB1070"_s);

namespace {

QLabel *panelText(const QString &text, QWidget *parent, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setFont(bold ? framework::fonts::bold(framework::fonts::screen(10)) : framework::fonts::screen());
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

TfLB1070::TfLB1070() : TSuperForm(u"LB1070"_s, u"달력 생성"_s)
{
    CA = addNavigator({Nick1B, Nick2B, CloseB});
    CA->setDataSource(fKDM->db);
    CA->SetBtnCaption(Nick1B, u"실행"_s);
    CA->SetBtnCaption(Nick2B, u"달력수정"_s);

    body()->addWidget(panelText(u"◆ 달력 생성 ◆"_s, this, true));
    body()->addWidget(panelText(u"◈ 조건 ◈"_s, this));
    MR = new TkcPanel(this);
    MR->setObjectName(u"MR"_s);
    MR->init({.AreaMode = amMR, .AreaType = atNone, .Navigator = CA, .TableName = u"J107"_s});
    // The year is a condition: typing it changes no editing state.
    CALDAT_MR = MR->addCalEdit(
        {.FieldName = u"CALDAT"_s, .Title = u"생성년"_s, .TransactionType = ttNone, .IsModeChange = false},
        {.maxLength = 4, .chars = 6, .mask = u"####;0;_"_s});
    body()->addWidget(MR);
    body()->addWidget(panelText(u"작업 권한을 가진 사원 이외에는 사용할 수 없습니다."_s, this));
    body()->addWidget(panelText(u"진행상황"_s, this));
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(u"Gauge1"_s);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    body()->addWidget(Gauge1);
    body()->addStretch(1);

    resize(429, 442);
}

void TfLB1070::CAClick(TkcNavigator *Sender, TNickName Button)
{
    // The two commands are the bar's own: F6 and F7 do not run them.
    switch (Button) {
    case Nick1B:
        wf_nick1_CA();
        break;
    case Nick2B:
        wf_nick2_CA();
        break;
    default:
        TSuperForm::CAClick(Sender, Button);
        break;
    }
}

QString TfLB1070::yearText() const
{
    return CALDAT_MR->text().trimmed();
}

void TfLB1070::wf_nick1_CA()
{
    if (yearText().isEmpty()) {
        ShowMessageDlg(u"생성년을 입력하여 주세요..."_s, dkInformation, {dlgOK}, this, windowTitle());
        CALDAT_MR->setFocus(Qt::OtherFocusReason);
        return;
    }
    TXDataset q(fKDM->db);
    q.setSQL(u"select COUNT(*) AS ALLCNT FROM J107 WHERE SUBSTRING(CALDAT,1,4) = :YEAR "_s);
    q.setParam(u"YEAR"_s, yearText());
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    bool replace = false;
    if (q.FieldByName(u"ALLCNT"_s).AsInteger() != 0) {
        if (ShowMessageDlg(u"이미 생성된 데이타가 있습니다. 새로 생성하시겠습니까..?"_s, dkConfirmation,
                           {dlgYes, dlgNo}, parentWidget(), u"삭제"_s) != mrYes)
            return;
        replace = true;
    }
    if (!wf_BatchJob1(replace))
        ShowMessageDlg(u"달력 생성중 오류가 발생하였습니다.\r생성된 자료는 저장되지 않았습니다."_s, dkError,
                       {dlgOK}, this, windowTitle());
}

bool TfLB1070::wf_BatchJob1(bool replace)
{
    Gauge1->setValue(0);
    const QList<shell::CalendarDay> days = shell::calendarYear(yearText());
    // The old year and the new one in one transaction: a failure keeps the old year whole.
    KdmTransaction tx(fKDM->db);
    if (!tx)
        return false;
    TXDataset q(fKDM->db);
    if (replace) {
        q.setSQL(u"delete from J107 WHERE SUBSTRING(CALDAT,1,4) = :YEAR  "_s);
        q.setParam(u"YEAR"_s, yearText());
        if (!q.ExecSQL())
            return false;
    }
    q.setSQL(u"INSERT INTO J107(  CALDAT,  YOILCD,  KSYOIL,  USYOIL,  JULDAT,  JULPRD,  SUMTYP,  SUMNUM)  "
             u"Values (:CALDAT, :YOILCD, :KSYOIL, :USYOIL, :JULDAT, :JULPRD, :SUMTYP, :SUMNUM) "_s);
    const qsizetype total = days.size();
    for (qsizetype done = 0; done < total; ++done) {
        const shell::CalendarDay &d = days[done];
        q.setParams({{u"CALDAT"_s, d.CALDAT},
                     {u"YOILCD"_s, d.YOILCD},
                     {u"KSYOIL"_s, d.KSYOIL},
                     {u"USYOIL"_s, d.USYOIL},
                     {u"JULDAT"_s, d.JULDAT},
                     {u"JULPRD"_s, d.JULPRD},
                     {u"SUMTYP"_s, d.SUMTYP},
                     {u"SUMNUM"_s, d.SUMNUM}});
        if (!q.ExecSQL())
            return false;
        // Set before the row is counted: the last row shows 99.
        Gauge1->setValue(int(done * 100 / total));
        Gauge1->repaint();
        framework::keepPainted();
    }
    return tx.commit();
}

void TfLB1070::wf_nick2_CA()
{
    auto *calendar = new TfLE1070(this);
    calendar->CALDAT_SA->setText(yearText());
    calendar->wf_InitForm();
    calendar->ShowModal();
    calendar->deleteLater();
}
