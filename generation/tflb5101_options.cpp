// The generation screen's options: what a change of each control does, and
// which of them are remembered for the Windows user.

#include "framework/libmessage.h"
#include "generationoptions.h"
#include "logging.h"
#include "platform/txdataset.h"
#include "tflb5101.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

void TfLB5101::juso_chk2Click()
{
    // The tick is read once, so the message and the stored value agree. A failed write is only
    // logged; the box stays as the user set it.
    const bool ticked = juso_chk2->isChecked();
    ShowMessageDlg(ticked ? u"주문서를 불러오기 전에 체크해 주세요."_s
                          : u"우편번호 정제 로직을 이용하지 않습니다. "_s,
                   dkInformation, {dlgOK}, this, windowTitle());
    if (!generation::rememberZipRefine(ticked))
        qCWarning(lcGeneration) << "jusochk2 not written";
}

void TfLB5101::juso_chkClick()
{
    if (!generation::rememberAddressHistory(juso_chk->isChecked()))
        qCWarning(lcGeneration) << "jusochk not written";
}

void TfLB5101::post_dochkClick()
{
    const bool ticked = post_dochk->isChecked();
    if (!ticked)
        ShowMessageDlg(u"에러처리를 하지 않습니다. "_s, dkInformation, {dlgOK}, this, windowTitle());
    if (!generation::rememberNextDayErrors(ticked))
        qCWarning(lcGeneration) << "post_dochk not written";
}

void TfLB5101::rememberListChoice(QComboBox *list)
{
    // Changes made while m_settingUp is set must not replace the remembered choice. Index -1 means
    // the list has no current entry, so there is nothing to store.
    if (m_settingUp || list->currentIndex() < 0)
        return;
    // Whatever list is not cxcombo1 is stored as the volume, so a third list would need its own
    // case here.
    const bool written = list == cxcombo1
                             ? generation::rememberWeight(list->currentIndex(), list->currentText())
                             : generation::rememberVolume(list->currentIndex(), list->currentText());
    if (!written)
        qCWarning(lcGeneration) << "postal class not written";
}

void TfLB5101::cxcombo1PropertiesChange()
{
    rememberListChoice(cxcombo1);
}

void TfLB5101::cxcombo2PropertiesChange()
{
    rememberListChoice(cxcombo2);
}

void TfLB5101::pikgbnPropertiesChange()
{
    // Only pikgbnReturn brings up a notice; the choice itself is not stored here.
    if (pikgbnReturn->isChecked())
        ShowMessageDlg(generation::returnBatchNotice(), dkInformation, {dlgOK}, this, windowTitle());
}

void TfLB5101::mukgbn_chkClick()
{
    // The mute holds for one click and is cleared at once. A ticked box then keeps its caption,
    // while an unticked one goes on and gets it worked out below.
    if (state.gMukClickMute) {
        state.gMukClickMute = false;
        // The screen has just set the box and its caption itself.
        if (mukgbn_chk->isChecked())
            return;
    }
    // Without the L004 query the key is empty, and the caption depends on the tick alone.
    const QString key = qry_L004 ? qry_L004->FieldByName(u"MUKFIL"_s).AsString() : QString();
    mukgbn_chk->setText(generation::bundlingCaption(mukgbn_chk->isChecked(), key));
}
