/*
 * Collects typed waybill numbers into the list of the scan screen that opened it. Each number is
 * checked against the owner's list, looked up, and appended if found. OwnForm must be set before a
 * number is entered.
 */
#include "tfle5113.h"

#include "framework/formclasses.h"
#include "framework/session.h"
#include "platform/check.h"
#include "scanform.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLE5113>(u"TfLE5113"_s);

TfLE5113::TfLE5113(QWidget *owner) : WaybillCollectDialog(u"LE5113"_s, owner, false) {}

void TfLE5113::wf_InitForm()
{
    // Its owner reads workbooks only.
    Panel1->hide();
    PageControl1->setCurrentIndex(0);
    kcEdit1->setFocus();
}

void TfLE5113::wf_addBarCode()
{
    PARVEX_CHECK(OwnForm, return ); // collects into the scan screen that opened it
    const QString number = kcEdit1->text();
    if (!number.isEmpty()) {
        // A number already listed is refused with a beep, so a waybill typed twice gives one row.
        if (OwnForm->listHas(number)) {
            QApplication::beep();
            kcEdit1->clear();
        } else {
            const Lookup found = lookup(number, true);
            if (!found.ok) {
                // A failed lookup keeps the typed number for another try, whereas an unknown
                // number is cleared with a beep.
                lookupFailed();
            } else if (!found.found) {
                QApplication::beep();
                kcEdit1->clear();
            } else {
                appendRow(number, found, false);
                OwnForm->showList(true);
                showCount();
                kcEdit1->clear();
            }
        }
    }
    kcEdit1->setFocus();
}
