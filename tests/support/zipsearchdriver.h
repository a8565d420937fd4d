#pragma once

// The user of the next zip-code search dialog (customers/tfas1000x.h), for
// the tests of screens that open it: searches a keyword, double-clicks a
// match and confirms it with a detail address. The address-search service is
// a FakeHttpService that gFIXIP2 points at, answering GET
// "/apijuso/jusoApi.asp" with {"status":"정상","result":[{"zipcde":..,
// "rAddr":..,"jAddr":..}, ...]}. Tests that use it link the customers library.
//
//   bool ran = false;
//   answerZipSearch(u"종로 1"_s, 0, u"5층"_s, &ran);
//   QTest::keyClick(screen->OWNZIP_MR, Qt::Key_F1);   // the screen opens the dialog
//   QVERIFY(ran);

#include "customers/tfas1000x.h"
#include "framework/grid/tktgrid.h"
#include "tests/support/modaldriver.h"
#include "tests/support/typetext.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

// A user's double click on the match (data row from 0) of the dialog's list.
inline void chooseZipMatch(TfAS1000X *d, int row)
{
    TktGrid *list = d->cxGrid2TableView1;
    const QRect cell = list->visualRect(list->model()->index(row, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

// An empty keyword searches what the opener put into the keyword field.
inline void answerZipSearch(const QString &keyword, int row, const QString &detail, bool *ran = nullptr)
{
    whenShown<TfAS1000X>([=](TfAS1000X *d) {
        const auto closing = qScopeGuard([d] {
            if (d->isVisible())
                d->close(); // nothing confirmed: the opener gets no address
        });
        if (ran)
            *ran = true;
        if (!keyword.isEmpty()) {
            d->JUUSOO_SA->clear();
            typeText(d->JUUSOO_SA, keyword);
        }
        QTest::keyClick(d->JUUSOO_SA, Qt::Key_Return);
        chooseZipMatch(d, row);
        typeText(d->CUSTA2_MR, detail);
        QTest::keyClick(d->CUSTA2_MR, Qt::Key_Return);
    });
}
