/*
 * Collects typed waybill numbers for the trunk screen and attaches a customer to each row. The
 * lookup fills the customer fields, and a row is appended to OwnForm only with a registered
 * customer. OwnForm and gTLRCDE must be set by the opener before numbers are entered.
 */
#include "tfle5113w.h"

#include "framework/formclasses.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "platform/check.h"
#include "scanform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace framework::layout;

static const bool registered = framework::formclasses::add<TfLE5113W>(u"TfLE5113W"_s);

TfLE5113W::TfLE5113W(QWidget *owner) : WaybillCollectDialog(u"LE5113W"_s, owner, true)
{
    QWidget *page = PageControl1->widget(0);
    CUSCDE_SA = new QLineEdit(page);
    CUSCDE_SA->setObjectName(u"CUSCDE_SA"_s);
    // The code is shown but cannot be typed; it is filled from the lookup in wf_addBarCode.
    CUSCDE_SA->setEnabled(false);
    CUSNME_SA = new QLineEdit(page);
    CUSNME_SA->setObjectName(u"CUSNME_SA"_s);
    // Under the number and the total of the single page.
    Grid{{u"거래처코드:"_s, CUSCDE_SA}, {u"거래처명:"_s, span(2, CUSNME_SA)}}
        .rowStretch(3, 0)
        .rowStretch(4, 1)
        .addTo(page->layout());
}

void TfLE5113W::wf_InitForm()
{
    PageControl1->setCurrentIndex(0);
    kcEdit1->setFocus();
}

void TfLE5113W::wf_addBarCode()
{
    PARVEX_CHECK(OwnForm, return ); // collects into the scan screen that opened it
    const QString number = kcEdit1->text();
    if (number.isEmpty())
        return;
    if (OwnForm->listHas(number)) {
        QApplication::beep();
        kcEdit1->clear();
        kcEdit1->setFocus();
        return;
    }
    // Without a terminal, only users of class 슈퍼 may go on.
    if (gTLRCDE.isEmpty() && gUserClass != u"슈퍼"_s) {
        ShowMessageDlg(u" 터미널을 등록해 주세요 ."_s, dkInformation, {dlgOK}, this, windowTitle());
        return;
    }
    const Lookup found = lookup(number, false);
    if (!found.ok) {
        lookupFailed();
        return;
    }
    if (CUSCDE_SA->text().isEmpty()) {
        CUSCDE_SA->setText(found.value(u"CUSCDE"_s));
        CUSNME_SA->setText(found.value(u"CUSNME"_s));
    }
    const QString customer = CUSCDE_SA->text();
    // A customer of 미등록 adds no row, and the typed number stays in kcEdit1.
    if (!customer.isEmpty() && customer != u"미등록"_s) {
        const int row = appendRow(number, found, true);
        OwnForm->setListText(u"CUSCDE"_s, row, customer);
        OwnForm->setListText(u"CUSNME"_s, row, CUSNME_SA->text());
        OwnForm->showList(true);
        // Lets the new row be painted while holding back keyboard and mouse input, so the next
        // scan cannot enter this method before it has finished.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        showCount();
        kcEdit1->clear();
    }
    if (CUSCDE_SA->text().isEmpty()) {
        CUSNME_SA->setFocus();
    } else {
        kcEdit1->setFocus();
        // Emptied after each number, so that the next waybill takes its own customer from the
        // lookup instead of inheriting this one.
        CUSCDE_SA->clear();
        CUSNME_SA->clear();
    }
}
