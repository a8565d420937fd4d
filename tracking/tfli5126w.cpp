/*
 * Lists the waybill numbers that the history file holds for one day and gives out the number of
 * the current row. Showing the popup sets today's date and runs wf_Display, and the search button
 * runs it again for whatever date is then entered. The grid is filled through its text array
 * instead of a query, and chosenNumber reads from that same array.
 */
#include "tfli5126w.h"

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "platform/registrykeys.h"
#include "platform/registrysetting.h"
#include "shell/waybillhistoryfile.h"

#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfLI5126W::TfLI5126W(QWidget *parent) : PopupWindow(u"LI5126W"_s, u"[LI5126W]-운송장번호 검색"_s, parent)
{
    addSearchStrip(SA);
    ADDDAT_SA = SA->addCalEdit({.FieldName = u"ADDDAT"_s, .TransactionType = ttNone, .IsModeChange = false},
                               {.inGrid = false});
    BitBtn1 = new QPushButton(u"검  색"_s, SA);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    BitBtn1->setAutoDefault(false);
    using namespace framework::layout;
    Row{ADDDAT_SA, BitBtn1, Stretch{}}.margins(4).attachTo(SA);
    connect(BitBtn1, &QPushButton::clicked, this, &TfLI5126W::wf_Display);

    TkcGridColAttrs cols;
    cols.add({.Title = u"운송장번호"_s, .Width = 184, .ReadOnly = true, .FieldName = u"DUNCDE"_s});
    grd = addList(DG, cols);
    chooseFrom(grd);
    resize(247, 317);
}

void TfLI5126W::FormShow(QObject *)
{
    ADDDAT_SA->setText(QDate::currentDate().toString(u"yyyyMMdd"_s));
    wf_Display();
}

void TfLI5126W::wf_Display()
{
    const QString home = platform::RegistrySetting(SettingsKey, u"HomeDir"_s).read();
    // Text that is not a real date, such as 20260231, gives an invalid QDate, and the file is then
    // not looked for.
    const QDate date = QDate::fromString(ADDDAT_SA->valueText(), u"yyyyMMdd"_s);
    // No file, or none readable, is an empty list.
    const QStringList numbers = date.isValid() ? shell::WaybillHistoryFile::load(home, date) : QStringList();
    grd->ClearAll();
    const int col = grd->FindCi(u"DUNCDE"_s);
    for (int r = 0; r < numbers.size(); ++r) {
        grd->NewRowTextArray();
        grd->SetCellOfTextArray(numbers.at(r), col, r);
    }
    // Called for an empty array as well, so a day without numbers replaces the list of the day
    // before.
    grd->SelectFromSelf();
}

QString TfLI5126W::chosenNumber() const
{
    // Grid rows count from 1 and the text array from 0, so row 1 reads entry 0. With no current
    // row the result is an empty string.
    const int row = grd->CurrentDataRow();
    if (row < 1 || row > grd->RecordCount())
        return {};
    return grd->GetCellOfTextArray(grd->FindCi(u"DUNCDE"_s), row - 1).toString();
}
