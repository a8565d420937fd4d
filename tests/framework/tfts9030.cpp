/*
 * Builds a screen of three areas on one navigator: search edits, an entry grid of fares and a list
 * of couriers. The constructor works from the outside in, since each panel's init takes the
 * navigator and each grid's init takes its panel. wf_InitForm then fills the fare grid from
 * constant rows that need no table, and wf_Find_CA fills the courier list from J104. Both read
 * through fKDM->db, so fKDM must exist before the screen is constructed.
 */
#include "tfts9030.h"

#include "framework/libmessage.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The row-number column of both grids; it stays in order when a list is sorted.
TkcGridColAttr rowNumber()
{
    return {.Title = u"행번"_s,
            .Width = 40,
            .Align = alCenter,
            .ReadOnly = true,
            .InputType = itAutoRowCount,
            .FieldName = u"COLCNT"_s,
            .TransactionType = ttNone,
            .IsPrimarySort = true,
            .DataType = dttNumeric};
}

} // namespace

TfTS9030::TfTS9030() : TSuperForm(u"TS9030"_s, u"코드 조회"_s)
{
    CA = addNavigator(framework::EntryButtons);
    CA->setDataSource(fKDM->db);

    SA = new TkcPanel(this);
    // An edit on a panel is named after its field and the panel, so WIPNME here becomes WIPNME_SA.
    // The DisplayControlList further down finds its edits by these names.
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = CA});
    SA->setFieldColumns(2);
    // The code group stands twice, in Query and in the three Join fields. Change both together, or
    // the popup and the name lookup would use different groups.
    const auto courier =
        SA->addCodeEdit({.FieldName = u"TAKCDE"_s,
                         .Title = u"택배사"_s,
                         .TransactionType = ttNone,
                         .Length = 4,
                         .Query = u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-025' "_s,
                         .JoinTable = u"J104"_s,
                         .JoinField = u"JOBCDE"_s,
                         .JoinCritiriaValue = u"C-025"_s},
                        {.FieldName = u"TAKNME"_s, .Length = 20});
    TAKCDE_SA = courier.code;
    TAKNME_SA = courier.name;
    BASDAT_SA = SA->addCalEdit({.FieldName = u"BASDAT"_s, .Title = u"기준일자"_s, .TransactionType = ttNone});
    // Code, name and group of a fare class into three edits.
    WIPGBN_SA = SA->addPopEdit(
        {.FieldName = u"WIPGBN"_s,
         .Title = u"운임구분"_s,
         .TransactionType = ttNone,
         .Length = 1,
         .PopupType = ptCustom,
         .Query = u"select *CDEKEY[코드], *CDENME[코드명], *JOBNME[구분] from J104 WHERE JOBCDE = 'C-010' "_s,
         .JoinTable = u"J104"_s,
         .JoinField = u"JOBCDE"_s,
         .JoinCritiriaValue = u"C-010"_s,
         .IsChkValidation = false,
         .DisplayControlList = u"WIPGBN_SA,WIPNME_SA,WIPRMK_SA"_s});
    WIPNME_SA = SA->addEdit(
        {.FieldName = u"WIPNME"_s, .Title = u"운임명"_s, .TransactionType = ttNone, .Length = 20});
    WIPRMK_SA =
        SA->addEdit({.FieldName = u"WIPRMK"_s, .Title = u"구분"_s, .TransactionType = ttNone, .Length = 20});

    DG = new TkcPanel(this);
    DG->setObjectName(u"DG"_s);
    DG->init({.AreaMode = amMG, .AreaType = atGridOnly, .AreaModeIndex = 2, .Navigator = CA});
    grd = new TktGrid(DG);
    grd->setObjectName(u"grd"_s);
    TkcGridColAttrs fares;
    fares.add(rowNumber());
    fares.add({.Title = u"운임"_s,
               .Width = 50,
               .Align = alCenter,
               .InputType = itPopup,
               .PopupType = ptDefault,
               .FieldName = u"WIPGBN"_s,
               .Length = 1,
               .Query = u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-010' "_s,
               .JoinTable = u"J104"_s,
               .JoinField = u"JOBCDE"_s,
               .JoinCritiriaValue = u"C-010"_s,
               .IsChkValidation = true});
    fares.add({.Title = u"운임명"_s,
               .Width = 100,
               .ReadOnly = true,
               .FieldName = u"WIPNME"_s,
               .FieldType = ftForeignKeyName});
    // Ten characters hold a date with its dashes, such as 2024-03-05.
    fares.add({.Title = u"일자"_s,
               .Width = 90,
               .Align = alCenter,
               .InputType = itPopup,
               .PopupType = ptCalendar,
               .FieldName = u"GIPDAT"_s,
               .DataType = dttDate,
               .Length = 10});
    fares.add({.Title = u"금액"_s,
               .Width = 90,
               .Align = alRight,
               .FieldName = u"AMOUNT"_s,
               .DataType = dttNumeric,
               .Length = 10,
               .MaskDefsPicture = u"#,##0"_s});
    grd->init({.ParentArea = DG, .GridType = gtEntry, .EntryType = etInARec}, fares);

    LG = new TkcPanel(this);
    LG->setObjectName(u"LG"_s);
    LG->init({.AreaMode = amDG, .AreaType = atGridOnly, .AreaModeIndex = 3, .Navigator = CA});
    lst = new TktGrid(LG);
    lst->setObjectName(u"lst"_s);
    TkcGridColAttrs couriers;
    couriers.add(rowNumber());
    couriers.add({.Title = u"코드"_s, .Width = 50, .Align = alCenter, .FieldName = u"CDEKEY"_s});
    couriers.add({.Title = u"택배사명"_s, .Width = 130, .FieldName = u"CDENME"_s});
    couriers.add({.Title = u"순서"_s,
                  .Width = 60,
                  .Align = alRight,
                  .FieldName = u"SORTNO"_s,
                  .DataType = dttNumeric,
                  .MaskDefsPicture = u"#,##0"_s});
    lst->init({.ParentArea = LG, .GridType = gtListBox, .EntryType = etNone}, couriers);

    body()->addWidget(SA);
    // Equal stretch factors share the spare room evenly between the two grids.
    body()->addWidget(DG, 1);
    body()->addWidget(LG, 1);
}

// The two rows differ on purpose: a dashed date with a seven-digit amount, then a plain
// eight-digit date with 0. The second SELECT has no aliases because a UNION takes its column names
// from the first.
void TfTS9030::wf_InitForm()
{
    SA->clearData();
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT '1' AS WIPGBN, '선불' AS WIPNME, '2024-03-05' AS GIPDAT, 1234567 AS AMOUNT "
             u"UNION ALL SELECT '2', '착불', '20240131', 0"_s);
    if (q.Open())
        grd->SelectFromDB2(&q);
    // A search area does not make itself current on the bar when it is entered, so the screen sets
    // the mode here.
    CA->SetCurAreaMode(amSA);
    CA->SetCurStateMode(smBrowse);
}

// A failed query shows its error and returns before the list is touched.
void TfTS9030::wf_Find_CA()
{
    TXDataset q(fKDM->db);
    // The cast makes the sort key a number before it is multiplied: '12' gives 1200, shown as
    // 1,200. Rows are ordered by code, not by this number.
    q.setSQL(u"SELECT CDEKEY, CDENME, CAST(SORTKY AS UNSIGNED) * 100 AS SORTNO FROM J104 "
             u"WHERE JOBCDE = :JOBCDE AND JOBNME = :JOBNME ORDER BY CDEKEY"_s);
    q.setParam(u"JOBCDE"_s, u"C-025"_s);
    q.setParam(u"JOBNME"_s, u"택배사코드"_s);
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    lst->SelectFromDB2(&q);
}
