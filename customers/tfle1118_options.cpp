// The layout's import options on the matching screen: the upload condition,
// the waybill and extra-fare columns, the item separator and the two check
// boxes that act at once.

#include "customers/tfle1118.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/libmessage.h"
#include "platform/rowchange.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"

#include <QCheckBox>
#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {

const QString kNoKey = u" 레이아웃 타입 또는 거래처 코드를 지정해 주세요.."_s;

// The upload condition's entries and the columns (name, address 1, address 2,
// telephone, order number) each one stores in TYPE02, TYPE03, TYPE04, TYPE05, TYPE07.
struct UploadCondition
{
    QString entry;
    bool name, address1, address2, telephone, order;
};

// The position of an entry is its index in ComboBox2: wf_combox2 adds the entries in this order,
// conditionOf returns an index into it and layoutOptions reads the chosen row back by it.
// Reordering or inserting entries therefore also means changing the literal 4 in conditionOf.
const UploadCondition kConditions[] = {
    {u"주문번호"_s, false, false, false, false, true},
    {u"수취인+ 전화번호"_s, true, false, false, true, false},
    {u"수취인+주소1+ 전화번호"_s, true, true, false, true, false},
    {u"수취인+주소1+ 주소2 + 전화번호"_s, true, true, true, true, false},
    {u"주문번호+수취인+ 전화번호"_s, true, false, false, true, true},
};

// The entry whose columns are exactly the ones set; -1 for any other
// combination. Entry 4 does not look at the two addresses.
int conditionOf(bool name, bool address1, bool address2, bool telephone, bool order)
{
    // Tested ahead of the loop, which covers only entries 0 to 3. A layout with name, address 1,
    // telephone and order number set thus still shows entry 4.
    if (name && telephone && order)
        return 4;
    // Name and telephone alone give 1, the order number alone gives 0. With no column set the
    // result is -1, because each entry stores at least one column.
    for (int i = 0; i < 4; ++i) {
        const UploadCondition &c = kConditions[i];
        if (c.name == name && c.address1 == address1 && c.address2 == address2 && c.telephone == telephone &&
            c.order == order)
            return i;
    }
    return -1;
}

} // namespace

void TfLE1118::wf_combox2()
{
    TXDataset q(fKDM->db);
    q.setSQL(
        u" SELECT TYPE01, TYPE02, TYPE03, TYPE04, TYPE05, TYPE06, TYPE07, PGAROO, GUUMSK, JNGBOK FROM J117 "
        u"WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN "_s);
    q.setParam(u"CUSCDE"_s, customer());
    q.setParam(u"CUSSLN"_s, layout().toInt());
    // An empty layout code skips the query. A failed query and a missing row count as not found
    // too, and value() then yields an empty string for each field.
    const bool found = !layout().isEmpty() && q.Open() && !q.IsEmpty();
    const auto value = [&](const QString &field) {
        return found ? q.FieldByName(field).AsString() : QString();
    };
    // These are the database values that BitBtn4Click passes as the old value of a changed column.
    // PGAROO and JNGBOK are left out because the check boxes write them directly.
    m_layoutRead.clear();
    for (const QString &field : {u"TYPE01"_s, u"TYPE02"_s, u"TYPE03"_s, u"TYPE04"_s, u"TYPE05"_s, u"TYPE06"_s,
                                 u"TYPE07"_s, u"GUUMSK"_s})
        m_layoutRead.insert(field, value(field));
    // A box whose state changes runs its handler, as a click would.
    chk_itmList->setChecked(value(u"PGAROO"_s) == u"Y"_s);
    chk_itmopt->setChecked(value(u"JNGBOK"_s) == u"Y"_s);
    ComboBox2->clear();
    for (const UploadCondition &c : kConditions)
        ComboBox2->addItem(c.entry);
    // Filling an empty combo box makes its first entry current. Without this reset a layout with
    // no condition would show the first entry, and layoutOptions would treat it as chosen.
    ComboBox2->setCurrentIndex(-1);
    if (!found) {
        keepLayoutShown();
        return;
    }
    SONOUT_MR->setText(value(u"TYPE01"_s));
    GUUMSK_MR->setText(value(u"GUUMSK"_s));
    ADDWUN_MR->setText(value(u"TYPE06"_s));
    const auto set = [&](const QString &field) { return !value(field).isEmpty(); };
    // A combination no entry covers, such as name and order number without telephone, leaves the
    // box unselected. layoutOptions then omits the five condition columns, so saving the other
    // options does not touch them.
    ComboBox2->setCurrentIndex(conditionOf(set(u"TYPE02"_s), set(u"TYPE03"_s), set(u"TYPE04"_s),
                                           set(u"TYPE05"_s), set(u"TYPE07"_s)));
    // Taken last, when the controls hold the layout's values; any earlier and the loaded values
    // would look like changes by the user. layoutOptions also reads grd1, so the layout's matches
    // must be in the grid before this point.
    keepLayoutShown();
}

void TfLE1118::BitBtn4Click()
{
    const QString separator = GUUMSK_MR->text().trimmed();
    if (!separator.isEmpty()) {
        if (chk_itmopt->isChecked()) {
            info(u"품목구분자 사용시에는 옵션개행 기능을 사용 할 수 없습니다."_s);
            return;
        }
        // These messages only inform: the save carries on after them.
        for (const QString &option : {u"상품옵션"_s, u"상품옵션2"_s}) {
            const int row = wf_find_grd1name(option);
            if (row > 0 && !cell(grd1, u"EXLCDE"_s, row).isEmpty())
                info(u"품목구분자 사용시에는 "_s + option + u"  매칭값어 적용되지 않습니다."_s);
        }
    }
    const QString waybill = SONOUT_MR->text();
    const QString extraFare = ADDWUN_MR->text();
    // Blanks around the text and letter case do not count, so " ab" and "AB" clash. Two empty
    // columns are allowed.
    if (!waybill.trimmed().isEmpty() && !extraFare.trimmed().isEmpty() &&
        waybill.trimmed().compare(extraFare.trimmed(), Qt::CaseInsensitive) == 0) {
        info(u"송장표시열과 추가운임표시열은 동일할 수 없습니다."_s);
        return;
    }
    bool number = false;
    // An empty or non-numeric layout code leaves number false, so the one flag covers both cases.
    const int layoutNumber = layout().toInt(&number);
    if (customer().isEmpty() || !number) {
        info(kNoKey);
        return;
    }
    // Only what the user changed since the layout was read, each guarded by its value as read.
    const QList<std::pair<QString, QString>> values = layoutOptions();
    sql::RowChange header(u"J117"_s);
    header.key(u"CUSCDE"_s, customer()).key(u"CUSSLN"_s, layoutNumber);
    for (const auto &[field, value] : values) {
        // The comparison is with what was shown, not with what was read, since the two can differ
        // without any edit. A GUUMSK stored as " $" has the trimmed baseline "$": left alone it is
        // not written, and changed to "#" it is sent with " $" as its old value.
        if (value != m_layoutShown.value(field))
            header.set(field, m_layoutRead.value(field), value);
    }
    if (const sql::RowWrite w = sql::writeRow(fKDM->db, header); !w) {
        ShowMessageDlg(w.error, dkError, {dlgOK}, this, windowTitle());
        return;
    }
    // Reached only after a successful write, so a failed save can be repeated against the old
    // baseline. Without this step the next change of a saved field would be guarded by a value
    // that this save has already replaced.
    for (const auto &[field, value] : values) {
        m_layoutRead.insert(field, value);
        m_layoutShown.insert(field, value);
    }
    info(u"완료 하였습니다.."_s);
}

QList<std::pair<QString, QString>> TfLE1118::layoutOptions() const
{
    // A later row of the same field wins.
    QString name, address1, address2, telephone, order;
    for (int row = 0; row < grd1->RecordCount(); ++row) {
        const QString field = cell(grd1, u"EXLNME1"_s, row);
        const QString letters = cell(grd1, u"EXLCDE"_s, row);
        if (field == u"수화인명"_s)
            name = letters;
        else if (field == u"수화인주소1"_s)
            address1 = letters;
        else if (field == u"수화인주소2"_s)
            address2 = letters;
        else if (field == u"수화인전화번호"_s)
            telephone = letters;
        else if (field == u"주문번호"_s)
            order = letters;
    }
    QList<std::pair<QString, QString>> values{{u"TYPE01"_s, SONOUT_MR->text()},
                                              {u"TYPE06"_s, ADDWUN_MR->text()},
                                              {u"GUUMSK"_s, GUUMSK_MR->text().trimmed()}};
    const int chosen = ComboBox2->currentIndex();
    // With a condition chosen, all five columns are returned, and those outside the condition are
    // empty so that they get cleared. Entry 1 with name in B and telephone in D gives TYPE02 = B,
    // TYPE05 = D and empty TYPE03, TYPE04 and TYPE07.
    if (chosen >= 0 && chosen < int(std::size(kConditions))) {
        const UploadCondition &c = kConditions[chosen];
        values.append({u"TYPE02"_s, c.name ? name : QString()});
        values.append({u"TYPE03"_s, c.address1 ? address1 : QString()});
        values.append({u"TYPE04"_s, c.address2 ? address2 : QString()});
        values.append({u"TYPE05"_s, c.telephone ? telephone : QString()});
        values.append({u"TYPE07"_s, c.order ? order : QString()});
    }
    return values;
}

void TfLE1118::keepLayoutShown()
{
    // What a save of the options would write before the user changes anything.
    m_layoutShown.clear();
    for (const auto &[field, value] : layoutOptions())
        m_layoutShown.insert(field, value);
}

void TfLE1118::chk_itmListClick()
{
    if (layout().isEmpty() || customer().isEmpty()) {
        info(kNoKey);
        return;
    }
    const QList<std::pair<QString, QVariant>> key{{u"CUSCDE"_s, customer()}, {u"CUSSLN"_s, layout().toInt()}};
    // Unticking resets PGAROO alone; the separator and the matches removed when the box was ticked
    // are not brought back.
    if (!chk_itmList->isChecked()) {
        run(u" UPDATE J117 SET PGAROO = '' WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN "_s, key);
        return;
    }
    // wf_combox2 sets this box before chk_itmopt, which may still show the previous layout's state
    // during a load, so the conflict is not tested then.
    if (chk_itmopt->isChecked() && !mLayoutLoading) {
        info(u" 가로나역방식 사용시에는 옵션 개행사용이 불가합니다."_s);
        return;
    }
    mProductCol = productColumn();
    // The product column has to be the rightmost match: product at 5 with another field at 7 is
    // refused, product at 7 with nothing beyond it passes. Zero means the product field is
    // unmatched, and there is nothing to compare.
    if (mProductCol != 0 && rightmostMatch() > mProductCol) {
        info(u" 가로나열방식을 사용할때 상품칼럼의 위치는  매칭된 다른 칼럼보다  아래여야 합니다. ."_s);
        // This changes the state, so the handler runs again and its unticked branch clears PGAROO.
        chk_itmList->setChecked(false);
        return;
    }
    // The statements run in order and the first failure skips the rest, along with the grid
    // changes below. The L004 update reaches all rows of the customer, not just this layout.
    if (!run(u" UPDATE L004 SET GUUMSK = '$' WHERE CUSCDE = :CUSCDE "_s, {{u"CUSCDE"_s, customer()}}) ||
        !run(u" UPDATE J117 SET PGAROO = 'Y' WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN "_s, key) ||
        !run(u"DELETE FROM J118 WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN AND MATCDE IN('23-1', '23-2') "_s,
             key))
        return;
    // The delete above changed the layout's J118 rows. Without renewing the remembered text,
    // layoutRowsAsRead would take this window's own change for another user's.
    keepLayoutRowsRead({u"J118"_s});
    for (int row = 0; row < grd1->RecordCount(); ++row) {
        const QString code = cell(grd1, u"MATCDE"_s, row);
        if (code == u"23-1"_s || code == u"23-2"_s) {
            putCell(grd1, u"EXLCDE"_s, row, {});
            putCell(grd1, u"EXLNME"_s, row, {});
        }
    }
    // Fills the edit only; J117 receives the separator through BitBtn4Click.
    GUUMSK_MR->setText(u"$"_s);
    info(u"가능한 묶음 갯수는 101 까지 입니다."_s);
}

void TfLE1118::chk_itmoptClick()
{
    if (layout().isEmpty() || customer().isEmpty()) {
        info(kNoKey);
        return;
    }
    const QList<std::pair<QString, QVariant>> key{{u"CUSCDE"_s, customer()}, {u"CUSSLN"_s, layout().toInt()}};
    if (!chk_itmopt->isChecked()) {
        // Off is stored as 'N' here and as an empty PGAROO for the other box; wf_combox2 tests
        // both for 'Y' only, so either reads as unticked.
        run(u" UPDATE J117 SET JNGBOK = 'N' WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN "_s, key);
        return;
    }
    // The same exclusion that BitBtn4Click applies from the other side, when a separator is saved
    // while this box is ticked.
    if (!GUUMSK_MR->text().trimmed().isEmpty()) {
        info(u"옵션개행 기능을 사용시에는 품목구분자를 등록  할 수 없습니다."_s);
        return;
    }
    if (chk_itmList->isChecked() && !mLayoutLoading) {
        info(u" 옵션 개행사용시에는  가로나역방식 사용이 불가합니다."_s);
        return;
    }
    run(u" UPDATE J117 SET JNGBOK = 'Y' WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN "_s, key);
}
