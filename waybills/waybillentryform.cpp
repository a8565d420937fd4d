#include "waybillentryform.h"

#include "addressrefinement.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/zipsearch.h"
#include "logging.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "waybillrules.h"

#include <QButtonGroup>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace waybills {

namespace {

// Enter in a telephone edit lays the number out with its dashes.
class TelFormatter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                auto *edit = static_cast<TkcEdit *>(watched);
                if (const std::optional<QString> formatted = gf_TelFormat(edit->text());
                    formatted && *formatted != edit->text())
                    edit->setText(*formatted);
            }
        }
        return false;
    }
};

} // namespace

WaybillEntryForm::WaybillEntryForm(const QString &formId, const QString &caption)
    : TSuperForm(formId, caption)
{
    RG_GUBUN = new QGroupBox(this);
    RG_GUBUN->setObjectName(u"RG_GUBUN"_s);
    auto *row = new QHBoxLayout(RG_GUBUN);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(new QLabel(u"송장구분"_s, RG_GUBUN));
    RG_GUBUNGroup = new QButtonGroup(RG_GUBUN);
    const QStringList items{u"일반"_s, u"착지변경"_s};
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), RG_GUBUN);
        RG_GUBUNGroup->addButton(button, i);
        row->addWidget(button);
    }
}

int WaybillEntryForm::gubunIndex() const
{
    return RG_GUBUNGroup->checkedId();
}

void WaybillEntryForm::setGubunIndex(int index)
{
    if (index < 0) {
        // A group without a choice: exclusive groups keep one checked.
        RG_GUBUNGroup->setExclusive(false);
        for (QAbstractButton *b : RG_GUBUNGroup->buttons())
            b->setChecked(false);
        RG_GUBUNGroup->setExclusive(true);
        return;
    }
    if (QAbstractButton *b = RG_GUBUNGroup->button(index))
        b->setChecked(true);
}

bool WaybillEntryForm::inBrowse() const
{
    return CA->GetCurStateMode() == smBrowse;
}

bool WaybillEntryForm::editing() const
{
    const TStateMode sm = CA->GetCurStateMode();
    return sm == smEdit || sm == smInsert;
}

void WaybillEntryForm::info(const QString &text, QWidget *focus)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
    if (focus && focus->isEnabled() && focus->isVisible())
        focus->setFocus(Qt::OtherFocusReason);
}

void WaybillEntryForm::confirm(const QString &text, const QString &caption, QWidget *focus)
{
    ShowMessageDlg(text, dkConfirmation, {dlgYes}, this, caption);
    if (focus && focus->isEnabled() && focus->isVisible())
        focus->setFocus(Qt::OtherFocusReason);
}

bool WaybillEntryForm::ask(const QString &text, const QString &caption)
{
    return ShowMessageDlg(text, dkConfirmation, {dlgYes, dlgNo}, this, caption) == mrYes;
}

void WaybillEntryForm::initCommon()
{
    CA->SetCurAreaMode(amSA);
    SA->clearData();
    MR->clearData();
    const QString today = QDate::currentDate().toString(u"yyyyMMdd"_s);
    ADDDAT_SA->setText(today);
    ADDDA1_SA->setText(today);
    if (gAgencyEmployee == u"대리점사원"_s || gUserClass == u"대리점"_s) {
        SABUNN_SA->setText(gSABUNN);
        KORNME_SA->setText(gKORNME);
        SABUNN_SA->setEnabled(false);
    }
}

void WaybillEntryForm::connectEntryHandlers()
{
    connect(OWNZIP_MR, &TkcPopEdit::PopBtnclick, this, [this] { zipPopup(true); });
    connect(SNDZIP_MR, &TkcPopEdit::PopBtnclick, this, [this] { zipPopup(false); });
    auto *formatter = new TelFormatter(this);
    for (TkcEdit *e : {SNDTEL_MR, SNDMOD_MR, OWNTEL_MR, MODTEL_MR})
        e->installEventFilter(formatter);
    connect(SNDNME_MR, &TkcEdit::OnExit, this, [this] { SNDNME_MRExit(); });
    connect(SNDAD1_MR, &TkcEdit::OnExit, this, [this] { SNDAD1_MRExit(); });
    for (TkcCustomEdit *e : std::initializer_list<TkcCustomEdit *>{MEMNME_MR, CUSCDE_MR, SNDNME_MR})
        connect(e, &TkcCustomEdit::OnEnter, this, [this] { CUSCDE_MREnter(); });
    connect(MR, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amMR); });
    connect(SA, &TkcPanel::OnEnter, this, [this] { SAEnter(); });
    connect(grd, &TktGrid::OnEnter, this, [this] { grdEnter(); });
}

void WaybillEntryForm::wf_Find_CA()
{
    wf_Display();
}

void WaybillEntryForm::SAEnter()
{
    if (editing())
        wf_Save_CA();
    if (inBrowse())
        CA->SetCurAreaMode(amSA);
}

void WaybillEntryForm::grdEnter()
{
    if (editing())
        wf_Save_CA();
    if (inBrowse())
        CA->SetCurAreaMode(amDG);
}

void WaybillEntryForm::CUSCDE_MREnter()
{
    if (grd->RecordCount() > 0 || !ADDDAT_MR->valueText().isEmpty())
        return;
    MR->clearData();
    if (inBrowse()) {
        CA->SetCurStateMode(smInsert);
        ADDDAT_MR->setText(fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s));
    }
}

void WaybillEntryForm::zipPopup(bool receiver)
{
    Busy busy(this);
    if (!busy)
        return;
    framework::ZipSearchRequest request;
    request.owner = this;
    const std::optional<framework::ZipAddress> found = framework::askZipAddress(request);
    if (!found)
        return;
    if (receiver) {
        OWNZIP_MR->setText(found->zip);
        OWNAD1_MR->setText(removeBracket(found->address));
        OWNAD2_MR->setText(found->detail);
    } else {
        SNDZIP_MR->setText(found->zip);
        SNDAD1_MR->setText(removeBracket(found->address) + u' ' + found->detail);
    }
    MR->markDirty();
}

void WaybillEntryForm::SNDNME_MRExit()
{
    if (gubunIndex() != 0 && !RG_GUBUN->isHidden())
        return;
    if (CUSCDE_MR->text().isEmpty() || SNDNME_MR->text().isEmpty())
        return;
    if (!SNDZIP_MR->text().isEmpty() || !SNDAD1_MR->text().isEmpty() || !SNDTEL_MR->text().isEmpty())
        return;
    Busy busy(this);
    if (!busy)
        return;
    TXDataset qry(fKDM->db);
    qry.setSQL(u"SELECT SNDZIP, SNDAD1, SNDADD, SNDTEL, SNDMOD FROM L111 "
               u"WHERE CUSCDE = :CUSCDE AND SNDNME = :SNDNME LIMIT 1"_s);
    qry.setParam(u"CUSCDE"_s, CUSCDE_MR->text());
    qry.setParam(u"SNDNME"_s, SNDNME_MR->text());
    if (!qry.Open()) {
        qCWarning(lcWaybills) << "sender look-up failed";
        return;
    }
    const bool found = !qry.IsEmpty();
    const auto field = [&](const QString &name) {
        return found ? qry.FieldByName(name).AsString() : QString();
    };
    SNDZIP_MR->setText(field(u"SNDZIP"_s));
    SNDAD1_MR->setText(field(u"SNDAD1"_s));
    SNDADD_MR->setText(field(u"SNDADD"_s));
    SNDTEL_MR->setText(field(u"SNDTEL"_s));
    SNDMOD_MR->setText(field(u"SNDMOD"_s));
}

void WaybillEntryForm::SNDAD1_MRExit()
{
    if (SNDAD1_MR->text().isEmpty())
        return;
    Busy busy(this);
    if (!busy)
        return;
    if (!wf_compare_add(SNDZIP_MR->text(), SNDAD1_MR->text()))
        confirm(u" 우편번호에 해당하는 주소가 맞지 않습니다. 우편번호를  조회하여 다시 입력해주세요..  "_s,
                u"확인"_s, SNDZIP_MR);
}

bool WaybillEntryForm::wf_compare_add(const QString &zip, const QString &address)
{
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT DOONME, DONGNM, CONCAT(DOONME, ' ', GUNNME, ' ', DONGNM) AS wAddres FROM J701 "
             u"WHERE ZIPCDE = :ZIPCDE ORDER BY ZIPCDE"_s);
    q.setParam(u"ZIPCDE"_s, zip);
    if (!q.Open()) {
        qCWarning(lcWaybills) << "zip places not read";
        return false;
    }
    QStringList candidates;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString doonme = q.FieldByName(u"DOONME"_s).AsString();
        candidates << (doonme.contains(u"세종"_s) ? doonme + u' ' + q.FieldByName(u"DONGNM"_s).AsString()
                                                  : q.FieldByName(u"wAddres"_s).AsString());
    }
    return addressMatchesZip(address, candidates);
}

bool WaybillEntryForm::wf_Input_Chk()
{
    bool ok = true;
    if (MEMNME_MR->text().isEmpty()) {
        confirm(u" 수취인 이름이 없습니다.  확인해 주세요.  "_s, u"확인"_s, MEMNME_MR);
        ok = false;
    }
    if (m_senderNameRequired && SNDNME_MR->text().isEmpty()) {
        confirm(u" 송화인 이름이 없습니다.  확인해 주세요.  "_s, u"확인"_s, SNDNME_MR);
        ok = false;
    }
    const std::pair<TkcEdit *, QString> phones[] = {
        {SNDTEL_MR, u"송화인 전화번호 형식이 맞지 않습니다. 확인해 주세요"_s},
        {SNDMOD_MR, u"송화인 핸드폰번호 형식이 맞지 않습니다. 확인해 주세요"_s},
        {OWNTEL_MR, u"수취인 전화번호 형식이 맞지 않습니다. 확인해 주세요"_s},
        {MODTEL_MR, u"수취인 핸드폰번호 형식이 맞지 않습니다. 확인해 주세요"_s},
    };
    for (const auto &[edit, message] : phones) {
        if (!telephoneOk(edit->text())) {
            info(message, edit);
            ok = false;
        }
    }
    return ok;
}

bool WaybillEntryForm::refineReceiver(const QString &takcde, bool checkZipForm)
{
    QString address = OWNAD1_MR->text();
    if (!OWNAD2_MR->text().isEmpty())
        address += u' ' + OWNAD2_MR->text();
    const Refinement answer = refineAddress(cleanRefinementAddress(address));
    if (answer.failed) {
        info(u"정제 시스템 오류"_s, OWNAD1_MR);
        return false;
    }
    if (answer.result.toUpper() == u"OK"_s) {
        OWNZIP_MR->setText(answer.zip);
        if (OWNAD1_MR->text().isEmpty() || OWNZIP_MR->text().isEmpty()) {
            info(u"주소 오류"_s, OWNAD1_MR);
            return false;
        }
    } else if (answer.message == u"배송불가"_s) {
        info(u"배송불가 권역입니다."_s, OWNAD1_MR);
        return false;
    } else if (fKDM->gm_takbae_gunyuk(takcde, OWNZIP_MR->text())) {
        if (!ask(
                u"해당주소로 우편번호를 찾지 못했습니다. 들록된 우편번호로 강제로 적용하시겠습니까 ..?\r"
                u"(우편번호에 맞지 않는 주소를  강제로적용시킬 경우 터미널 분류가 잘못되어 문제가 발생할수 있습니다.) "_s,
                u"삭제"_s)) {
            info(u"우편번호 및 주소오류."_s, OWNAD1_MR);
            return false;
        }
    }
    if (!checkZipForm) {
        applySurcharges(OWNZIP_MR->text());
        return true;
    }
    const QString zip = cleanZip(OWNZIP_MR->text());
    OWNZIP_MR->setText(zip);
    if (!zipLengthOk(zip)) {
        info(u"수화인 우편번호 형식이 잘못되었습니다."_s, OWNZIP_MR);
        return false;
    }
    applySurcharges(zip);
    return true;
}

void WaybillEntryForm::applySurcharges(const QString &zip)
{
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT AIRAMT, DOOAMT FROM J707 WHERE ZIPCDE = :ZIPCDE AND (AIRAMT <> 0 OR DOOAMT <> 0)"_s);
    q.setParam(u"ZIPCDE"_s, zip);
    if (!q.Open() || q.IsEmpty())
        return;
    if (const double doo = q.FieldByName(u"DOOAMT"_s).AsFloat(); doo != 0)
        DOOAMT_MR->setValue(doo);
    if (const double air = q.FieldByName(u"AIRAMT"_s).AsFloat(); air != 0)
        AIRAMT_MR->setValue(air);
}

void WaybillEntryForm::wf_Cancel_CA()
{
    const TAreaMode am = CA->GetCurAreaMode();
    if (am == amMR && editing()) {
        MR->CancelRecord();
        if (grd->RecordCount() > 0)
            grd->MoveToWorkR(grd->CurrentDataRow());
        CA->SetCurStateMode(smBrowse);
    } else if (am == amDG) {
        SNDNME_MR->setFocus();
        CA->SetCurStateMode(smBrowse);
    }
}

} // namespace waybills
