/*
 * Opens the code-search windows and the calendar for single edit controls and writes the choice
 * back into them. Both search openers take the same path: they prepare the query text, describe
 * the result columns from its bracket captions and the target controls, hand the window its search
 * text and database, and run the first search while it is still hidden. Result cells are read only
 * after ShowModal() has returned mrOk. install() registers these functions and the grid openers as
 * callbacks.
 */
#include "lib_editpopup.h"

#include "framework/areas/editpopuphook.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/gridpopuphook.h"
#include "framework/libmessage.h"
#include "framework/waitcursor.h"
#include "lib_gridpopup_xe.h"
#include "platform/check.h"
#include "platform/sysutils.h"
#include "platform/tremotedbdatabase.h"
#include "tcalendar1.h"
#include "tfpopcalendar.h"
#include "tfpopcustom_xe.h"
#include "tfpopdefault_xe.h"

#include <memory>

using namespace Qt::StringLiterals;
using framework::popups::openerColumn;
using framework::popups::preparePopupQuery;

namespace {

QString fieldNameOf(const QWidget *control)
{
    const auto *edit = qobject_cast<const TkcCustomEdit *>(control);
    return edit ? edit->areaField().fieldName : QString();
}

// A returned cell into a listed control: text, or a number for a numeric edit.
void putValue(QWidget *control, const QString &value)
{
    if (auto *num = qobject_cast<TkcNumEdit *>(control))
        num->setValue(value.toDouble());
    else if (qobject_cast<TkcPopEdit *>(control) || qobject_cast<TkcEdit *>(control))
        static_cast<QLineEdit *>(control)->setText(value);
}

int controlWidth(const QWidget *control)
{
    const bool edit = qobject_cast<const TkcNumEdit *>(control) || qobject_cast<const TkcEdit *>(control) ||
                      qobject_cast<const TkcPopEdit *>(control);
    return edit ? control->width() : 0;
}

} // namespace

void gf_EditPopupDefault(QObject *database, const QString &query, TkcPopEdit *edit, const QString &title,
                         TkcEdit *returnControl)
{
    PARVEX_CHECK(edit && returnControl, return );
    if (!qobject_cast<TRemoteDBDatabase *>(database))
        return;
    // Taken from the query as passed, so captions keep their letter case; gf_EditPopupCustom reads
    // them after the upper-casing.
    const QStringList captions = gf_BracketCaptions(query);
    TkcGridColAttrs columns;
    columns.add(openerColumn(captions.value(0), edit->width(), fieldNameOf(edit)));
    columns.add(openerColumn(captions.value(1), returnControl->width(), fieldNameOf(returnControl)));

    framework::WaitCursor wait;
    // rewritePopupQuery() cuts the statement at the caret: what follows it joins the first search
    // only, so searches typed later run without the limit.
    const QString sql = preparePopupQuery(query) + u"^ limit 1000 "_s;
    auto popup = std::make_unique<TfPopDefault_xe>(edit);
    popup->setWindowTitle(title);
    // When searching by name, a name left beside an emptied code is ignored, so no row is looked
    // up from it.
    const QString searchText = popup->searchOption() == 1
                                   ? (edit->text().isEmpty() ? QString() : returnControl->text())
                                   : edit->text();
    popup->setSearchText(searchText);
    popup->PopDB = database;
    popup->wf_search_MG(sql, 1, columns);
    wait.restore();

    if (popup->ShowModal() != mrOk)
        return;
    if (popup->resultCount() > 0) {
        edit->setText(popup->currentCell(1));
        returnControl->setText(popup->currentCell(2));
    } else {
        returnControl->clear();
    }
    popup->closeQuery();
}

void gf_EditPopupCustom(QObject *database, const QString &query, TkcPopEdit *edit, const QString &title)
{
    PARVEX_CHECK(edit, return );
    if (!qobject_cast<TRemoteDBDatabase *>(database))
        return;
    framework::WaitCursor wait;
    QString sql = preparePopupQuery(query);
    // SELECT A*[X], B*[Y], C[Z] gives 2 returned and 3 displayed columns. Any star counts, so one
    // in an expression would raise the first number.
    const int aRtnC = gf_CharCount(sql, u"*"_s);
    const int aDisC = gf_CharCount(sql, u"["_s);
    const QStringList captions = gf_BracketCaptions(sql);
    TkcGridColAttrs columns;
    for (int k = 0; k < aRtnC; ++k) {
        QWidget *control = edit->displayControl(k);
        // A missing control still gets its column, with width 0 and no field name, so that column
        // k + 1 stays matched to control k.
        columns.add(openerColumn(captions.value(k), controlWidth(control),
                                 control ? control->objectName() : QString()));
    }

    auto popup = std::make_unique<TfPopCustom_xe>(edit);
    popup->setWindowTitle(title);
    popup->setTag(aRtnC);
    sql += u"^ limit 1000 "_s;
    QWidget *nameControl = edit->displayControl(1);
    const QString shownName = qobject_cast<QLineEdit *>(nameControl) && !edit->text().isEmpty()
                                  ? static_cast<QLineEdit *>(nameControl)->text()
                                  : QString();
    popup->setSearchText(popup->searchOption() == 1 ? shownName : edit->text());
    popup->PopDB = database;
    popup->wf_search_MG(sql, 1, columns, aRtnC, aDisC);
    wait.restore();

    if (popup->ShowModal() != mrOk)
        return;
    const bool found = popup->resultCount() > 0;
    // Cell 0 is the row number, so control 0 takes cell 1. With an empty list each listed edit is
    // emptied, numeric ones to 0.
    for (int k = 0; k < popup->Tag(); ++k) {
        if (QWidget *control = edit->displayControl(k))
            putValue(control, found ? popup->currentCell(k + 1) : QString());
    }
    popup->closeQuery();
}

namespace framework::popups {

bool popupCalendarForEdit(TkcCalEdit *edit)
{
    PARVEX_CHECK(edit, return false);
    if (!edit->isEnabled())
        return false;
    // ModalLoop gives the focus back to the control that had it, so the edit takes it before the
    // calendar opens.
    if (!edit->hasFocus())
        edit->setFocus(Qt::OtherFocusReason);
    auto popup = std::make_unique<TfPopCalendar>(edit);
    if (!edit->valueText().isEmpty()) {
        QDate shown;
        if (TryStrToDate(edit->displayText(), shown))
            popup->MSCal->setCalendarDate(shown);
    }
    if (popup->ShowModal() != mrOk)
        return false;
    edit->setText(cellDateText(popup->MSCal->CalendarDate(), false));
    return true;
}

void install()
{
    setGridPopupOpeners({.defaultPopup = gf_GridPopupDefault,
                         .customPopup = gf_GridPopupCustom,
                         .calendar = popupCalendarForCell});
    // The result says that the kind of popup is known, not that a value was chosen: a cancelled
    // popup or an edit of the wrong class also returns true.
    setEditPopupOpener([](const EditPopupRequest &r) {
        switch (r.kind) {
        case ptDefault:
            if (auto *edit = qobject_cast<TkcPopEdit *>(r.edit))
                gf_EditPopupDefault(r.database, r.query, edit, r.title,
                                    qobject_cast<TkcEdit *>(r.returnControl));
            return true;
        case ptCustom:
            if (auto *edit = qobject_cast<TkcPopEdit *>(r.edit))
                gf_EditPopupCustom(r.database, r.query, edit, r.title);
            return true;
        case ptCalendar:
            if (auto *edit = qobject_cast<TkcCalEdit *>(r.edit))
                popupCalendarForEdit(edit);
            return true;
        case ptNone:
            break;
        }
        return false;
    });
}

} // namespace framework::popups
