#include "terminalcolumns.h"

#include "framework/libmessage.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace waybills::terminal {

TkcGridColAttr writtenRowNumberColumn()
{
    TkcGridColAttr a = shell::rowNumberColumn();
    a.InputType = itNone;
    a.IsPrimarySort = true;
    return a;
}

TkcGridColAttr countColumn(const QString &field, const QString &title, int width)
{
    TkcGridColAttr a = shell::listColumn(field, title, width, true, alRight);
    a.BackColor = 0xF0FFF0; // light green (BGR)
    a.DataType = dttNumeric;
    a.MaskDefsPicture = u"#,##0"_s;
    return a;
}

bool openSummary(TXDataset &q, QWidget *screen, QWidget *focusOnEmpty)
{
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, screen, screen->windowTitle());
        return false;
    }
    if (q.IsEmpty()) {
        ShowMessageDlg(u"조회된 결과가 없습니다..."_s, dkInformation, {dlgOK}, screen, screen->windowTitle());
        focusOnEmpty->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

} // namespace waybills::terminal
