/*
 * Shows the fares of customers as a read-only grid with one line per customer and three amounts
 * for each of five box types. A search merges two sources in one query, the customer master L003
 * and the further box types in HJCHKAMT, and folds the sorted rows into m_results. The grid is
 * then filled from that list, with grid row and list index the same. Column names are built from
 * an amount kind and a box letter, both when the columns are added and when they are filled, so
 * the two places must agree.
 */
#include "tfli5022.h"

#include "customers/customerfield.h"
#include "customers/logging.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/libmessage.h"
#include "framework/popups/popupquery.h"
#include "framework/session.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "shell/unboundview.h"

#include <QSet>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Runs during static initialisation and makes the form known under its class name.
static const bool registered = framework::formclasses::add<TfLI5022>(u"TfLI5022"_s);

namespace {

// In the order of the bands.
const QString kBoxTypes = u"SABCD"_s;
// The first half of a column name; the box letter follows, so "SINDA" and 'S' give the column
// SINDAS. The order matches the second index of TReca::amounts and the captions below.
const char *const kAmountKinds[] = {"SINDA", "BANDA", "CHKDA"};
const QString kAmountCaptions[] = {u"신용"_s, u"반품"_s, u"착불"_s};

} // namespace

TfLI5022::TfLI5022() : TSuperForm(u"LI5022"_s, u"거래처 운임설정 조회"_s)
{
    CA = addNavigator(framework::InquiryButtons);
    CA->setDataSource(fKDM->db);

    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atWorkROnly, .Navigator = CA, .TableName = u"L111"_s});
    const auto customer = customers::addCustomerField(SA, ttNone, ftNone, /*byLevel=*/false);
    CUSCDE_SA = customer.code;
    CUSNME_SA = customer.name;
    body()->addWidget(SA);

    using Kind = shell::UnboundView::Kind;
    auto *v = new shell::UnboundView(this);
    cxGrid1BandedTableView1 = v;
    v->setObjectName(u"cxGrid1BandedTableView1"_s);
    v->addColumn({u"COLCNT"_s, u"행번"_s, 60, Kind::Text, Qt::AlignCenter});
    v->addColumn({u"CUSNME"_s, u"거래처코드"_s, 90, Kind::Text, Qt::AlignCenter});
    // Adds 5 x 3 = 15 amount columns, three under each band. The position in kBoxTypes is also the
    // first index of TReca::amounts, so a further letter needs a larger array.
    for (const QChar type : kBoxTypes) {
        for (int k = 0; k < 3; ++k) {
            const int col = v->addColumn({QLatin1String(kAmountKinds[k]) + type, kAmountCaptions[k], 66,
                                          Kind::Amount, Qt::AlignCenter, u"#,##0"_s});
            v->setBand(col, u"운임타입("_s + type + u')');
        }
    }
    body()->addWidget(v, 1);
    move(0, 0);
    resize(1000, 600);
}

void TfLI5022::wf_InitForm()
{
    SA->clearData();
    if (gUserClass == u"거래처"_s) {
        // A customer user sees its own prices only.
        CUSCDE_SA->setText(gCUSCDE);
        CUSNME_SA->setText(gCUSNME);
        CUSCDE_SA->hide();
        CUSNME_SA->hide();
        if (TkcLabel *label = CUSCDE_SA->GetAttribute()->LabelControl)
            label->hide();
    }
}

void TfLI5022::wf_Find_CA()
{
    wf_Fare_Display();
}

// Linear search by exact code; -1 tells wf_Fare_Display to append a new entry.
int TfLI5022::wf_Find_Reca(const QString &cuscde) const
{
    for (int i = 0; i < m_results.size(); ++i) {
        if (m_results.at(i).CUSCDE == cuscde)
            return i;
    }
    return -1;
}

int TfLI5022::wf_Find_Column(const QString &name) const
{
    return cxGrid1BandedTableView1->FindColumn(name);
}

void TfLI5022::wf_Fare_Display()
{
    // Emptied before the query runs, so a failed search leaves an empty grid and not the previous
    // customer's fares.
    m_results.clear();
    cxGrid1BandedTableView1->setRecordCount(0);
    // A customer user is held to its own code whatever the box holds.
    const QString cuscde = gUserClass == u"거래처"_s ? gCUSCDE : CUSCDE_SA->text().trimmed();
    // Both halves deliver the same column names. SRC is 0 for the master and 1 for HJCHKAMT, and
    // the sort relies on it to put the master's row first. The second half has no name to offer
    // and returns a blank.
    QString sql = u" SELECT C.CUSCDE, C.CUSNME, C.BOXTYP, C.SINDAN, C.BANDAN, C.CHKDAN FROM ( "
                  u"SELECT 0 AS SRC, CUSCDE, CUSNME, WUNTYP AS BOXTYP, CUSDAN AS SINDAN, BANDAN, PIKAMT AS "
                  u"CHKDAN FROM L003 "
                  u"WHERE WUNTYP <> '' UNION ALL "
                  u"SELECT 1 AS SRC, CUSCDE, ' ' AS CUSNME, HJBOXT AS BOXTYP, SINDAN, BANDAN, CHKAMT AS "
                  u"CHKDAN FROM HJCHKAMT "
                  u"WHERE CUSCDE <> '' ) C "_s;
    QStringList where;
    if (!cuscde.isEmpty())
        where << u"C.CUSCDE = :CUSCDE"_s;
    // An agency's user sees the fares of the customers its popup offers, also with the box empty.
    if (gUserClass != u"거래처"_s && TfKDM::gm_cuscdeauthority_ownOnly()) {
        const framework::popups::PopupStatements own = framework::popups::rewritePopupQuery(
            TfKDM::gm_cuscdeauthority_make(QString()), {u"CUSCDE"_s, u"CUSNME"_s}, false);
        where << u"C.CUSCDE IN (SELECT R.CUSCDE FROM ("_s + own.first + u") R)"_s;
    }
    if (!where.isEmpty())
        sql += u" WHERE "_s + where.join(u" AND "_s) + u' ';
    // One set per customer and box type: its own type's when a further type repeats it.
    sql += u" ORDER BY C.CUSCDE, C.SRC "_s;
    TXDataset q(fKDM->db);
    q.setSQL(sql);
    // Bound under the same condition that put :CUSCDE into the statement.
    if (!cuscde.isEmpty())
        q.setParam(u"CUSCDE"_s, cuscde);
    if (!q.Open()) {
        qCDebug(lcCustomers).noquote() << "fare settings:" << q.lastError();
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    // Holds customer and box type pairs already filled, such as "K01|A". If the master gives K01
    // type A at 3000 and HJCHKAMT gives A at 3200 and B at 4000, A stays 3000 and B becomes 4000.
    QSet<QString> taken;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString code = q.FieldByName(u"CUSCDE"_s).AsString();
        int i = wf_Find_Reca(code);
        // The entry is made before the box type is checked, so a customer whose type is not among
        // the five still gets a line, with zero amounts.
        if (i < 0) {
            m_results.append({.CUSCDE = code});
            i = int(m_results.size()) - 1;
        }
        // Taken anew for each row, since an append may move the list's elements.
        TReca &r = m_results[i];
        const QString name = q.FieldByName(u"CUSNME"_s).AsString();
        // Keeps the blank name of an HJCHKAMT row from overwriting the one the master delivered.
        if (!name.trimmed().isEmpty())
            r.CUSNME = name;
        const QString boxType = q.FieldByName(u"BOXTYP"_s).AsString();
        // The length test is needed because indexOf also matches substrings: "AB" would be found
        // at 1 and an empty text at 0, and both would land in a wrong box type.
        const qsizetype type = boxType.size() == 1 ? kBoxTypes.indexOf(boxType) : -1;
        if (type < 0 || taken.contains(code + u'|' + boxType))
            continue;
        taken.insert(code + u'|' + boxType);
        r.amounts[type][0] = q.FieldByName(u"SINDAN"_s).AsInteger();
        r.amounts[type][1] = q.FieldByName(u"BANDAN"_s).AsInteger();
        r.amounts[type][2] = q.FieldByName(u"CHKDAN"_s).AsInteger();
    }
    shell::UnboundView *v = cxGrid1BandedTableView1;
    v->setRecordCount(int(m_results.size()));
    for (int i = 0; i < m_results.size(); ++i) {
        const TReca &r = m_results.at(i);
        v->setText(i, wf_Find_Column(u"COLCNT"_s), QString::number(i + 1));
        v->setText(i, wf_Find_Column(u"CUSNME"_s), r.CUSNME);
        // Box types without a row are written as well, with the 0 that amounts starts from.
        for (int t = 0; t < kBoxTypes.size(); ++t) {
            for (int k = 0; k < 3; ++k)
                v->setAmount(i, wf_Find_Column(QLatin1String(kAmountKinds[k]) + kBoxTypes.at(t)),
                             r.amounts[t][k]);
        }
    }
}
