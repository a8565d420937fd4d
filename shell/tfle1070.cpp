#include "tfle1070.h"

#include "framework/areas/tkccaledit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridcommands.h"
#include "framework/libmessage.h"
#include "screenmessages.h"
#include "tfkdm.h"

#include <QApplication>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLE1070>(u"TfLE1070"_s);

TfLE1070::TfLE1070(QWidget *parent) : TSuperForm(u"LE1070"_s, u"휴일 등록"_s, parent)
{
    CA = addNavigator({FindB, SaveB, CancelB, DeleteB, CloseB});
    CA->setDataSource(fKDM->db);

    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA,
              .AreaType = atWorkRWithGrid,
              .AreaModeIndex = 1,
              .Navigator = CA,
              .TableName = u"J107"_s});
    CALDAT_SA = SA->addCalEdit({.FieldName = u"CALDAT"_s,
                                .Title = u"달력생성년"_s,
                                .FieldType = ftPrimaryKey,
                                .IsModeChange = false,
                                .IsChkPilsoo = true},
                               {.maxLength = 4, .chars = 6, .mask = u"####;0;_"_s});
    body()->addWidget(SA);

    constexpr TColor generated = 0x80FFFF;
    TkcGridColAttrs cols;
    cols.add({.Title = u"행번"_s,
              .Width = 40,
              .Align = alCenter,
              .ReadOnly = true,
              .BackColor = 0xFFF4F0,
              .InputType = itNone,
              .FieldName = u"COLCNT"_s,
              .TransactionType = ttNone,
              .IsPrimarySort = true,
              .DataType = dttNumeric,
              .Length = 3});
    cols.add({.Title = u"일    자"_s,
              .Width = 80,
              .Align = alCenter,
              .ReadOnly = true,
              .BackColor = generated,
              .InputType = itNone,
              .FieldName = u"CALDAT"_s,
              .FieldType = ftPrimaryKey,
              .Length = 8});
    cols.add({.Title = u"요일수"_s,
              .Width = 60,
              .Align = alCenter,
              .ReadOnly = true,
              .BackColor = generated,
              .InputType = itNone,
              .IsKeyAutoSearch = true,
              .FieldName = u"YOILCD"_s,
              .TransactionType = ttNone,
              .DataType = dttNumeric,
              .Length = 1,
              .IsChkPilsoo = true,
              .IsChkValidation = true});
    cols.add({.Title = u"한글요일명"_s,
              .Width = 60,
              .ReadOnly = true,
              .BackColor = generated,
              .InputType = itNone,
              .FieldName = u"KSYOIL"_s,
              .TransactionType = ttNone,
              .Length = 10});
    cols.add({.Title = u"영문요일명"_s,
              .Width = 60,
              .ReadOnly = true,
              .BackColor = generated,
              .InputType = itNone,
              .FieldName = u"USYOIL"_s,
              .TransactionType = ttNone,
              .Length = 10});
    cols.add({.Title = u"쥴리안일수"_s,
              .Width = 60,
              .Align = alRight,
              .ReadOnly = true,
              .BackColor = generated,
              .InputType = itNone,
              .FieldName = u"JULDAT"_s,
              .TransactionType = ttNone,
              .DataType = dttNumeric,
              .Length = 10});
    cols.add({.Title = u"생산력일수"_s,
              .Width = 60,
              .Align = alRight,
              .ReadOnly = true,
              .BackColor = generated,
              .InputType = itNone,
              .FieldName = u"JULPRD"_s,
              .TransactionType = ttNone,
              .DataType = dttNumeric,
              .Length = 10});
    cols.add({.Title = u"휴일구분"_s,
              .Width = 60,
              .Align = alCenter,
              .InputType = itNone,
              .FieldName = u"SUMTYP"_s,
              .Length = 2,
              .IsChkPilsoo = true,
              .IsChkValidation = true});
    cols.add({.Title = u"휴일구분명"_s,
              .Width = 100,
              .InputType = itNone,
              .FieldName = u"SUMNME"_s,
              .Length = 20});
    cols.add({.Title = u"계산구분"_s,
              .Width = 40,
              .Align = alRight,
              .InputType = itNone,
              .FieldName = u"SUMNUM"_s,
              .DataType = dttNumeric,
              .Length = 30});
    framework::grid::addGridArea(
        DG, grd, this,
        {.modeIndex = 3,
         .navigator = CA,
         .table = u"J107"_s,
         .grid = {.GridType = gtEditOnly, .EntryType = etInARec},
         .endRowEdit = [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); }},
        cols);
    // The grid's own entry event stays away while it is empty, which is when entering it lists.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        const auto inGrid = [this](QWidget *w) { return w && (w == grd || grd->isAncestorOf(w)); };
        if (inGrid(now) && !inGrid(old))
            grdEnter();
    });
    body()->addWidget(DG, 1);

    resize(800, 750);
}

void TfLE1070::wf_Find_CA()
{
    wf_Display();
}

void TfLE1070::wf_Display()
{
    const QString year = CALDAT_SA->text().trimmed();
    if (year.isEmpty()) {
        ShowMessageDlg(u"생성년을 입력하여 주세요..."_s, dkInformation, {dlgOK}, this, windowTitle());
        CALDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT 0 as COLCNT,A.*  FROM J107 A where substring(CALDAT,1,4) = :YEAR "_s);
    q.setParam(u"YEAR"_s, year);
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    grd->SelectFromDB2(&q);
    if (q.IsEmpty())
        return;
    const int col = grd->FindCi(u"COLCNT"_s);
    for (int r = 0; r < grd->TextArrayRows(); ++r)
        grd->SetCellOfTextArray(r + 1, col, r);
    grd->SelectFromSelf();
}

void TfLE1070::grdEnter()
{
    CA->SetCurAreaMode(amDG);
    if (grd->RecordCount() == 0)
        wf_Display();
}

void TfLE1070::grdEndRowEdit(int DataRow, bool &Cancel)
{
    if (!framework::grid::rowSaveApplies(grd))
        return;
    shell::writeCheckedRow(this, grd, u"SUMNME"_s, DataRow, Cancel);
}

void TfLE1070::wf_Save_CA()
{
    // On to the column right of the current one.
    framework::grid::saveCurrentRow(grd, grd->CurrentDataCol(),
                                    [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); });
}

void TfLE1070::wf_Cancel_CA()
{
    framework::grid::cancelRow(grd);
}

void TfLE1070::wf_Delete_CA()
{
    if (ShowMessageDlg(u"자료를 삭제 하시겠습니까..?"_s, dkConfirmation, {dlgYes, dlgNo}, parentWidget(),
                       u"삭제"_s) != mrYes)
        return;
    grd->DeleteRecord();
}
