#include "terminalcolumns.h"

#include "shell/listcolumns.h"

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

} // namespace waybills::terminal
