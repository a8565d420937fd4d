#pragma once

#include "framework/areas/fwd.h"
#include "framework/areas/tkcgridcolattrs.h"
#include "framework/tsuperform.h"
#include "platform/result.h"

#include <QHash>
#include <QVariant>

#include <functional>

class PagedListBar;
class QButtonGroup;
class QTabWidget;

namespace sql {
class RowChange;
}

namespace waybills {

// The frame the delivery and return completion screens share: the search tab
// with its representative agency, dates and employee, an edit-only grid over
// the progress rows whose rows are written by the screen when the cursor
// leaves them (or with F4), 5,000-row pages with their counters, and the
// tracking screen on a double click.
//
// A caller that opens the screen and fills its search itself runs prepare()
// first: the start state is set once, so the screen's first show does not
// empty what the caller wrote.
class CompletionForm : public TSuperForm
{
    Q_OBJECT
public:
    CompletionForm(const QString &id, const QString &title);

    // The start state, once: search emptied, both dates today, the agency's
    // own code for agency users (hidden or disabled as the screen asks).
    void wf_InitForm() override;
    Q_INVOKABLE void prepare();
    Q_INVOKABLE virtual void wf_Display() = 0;
    void wf_Find_CA() override { wf_Display(); }
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    virtual void grdEndRowEdit(int DataRow, bool &Cancel) = 0;

    // An agency or an agency employee: limited to the agency's own work.
    static bool isAgencyUser();

    TkcNavigator *CA = nullptr;
    QTabWidget *PC = nullptr;
    QWidget *TS1 = nullptr;
    TkcPanel *SA = nullptr;
    TkcPopEdit *DAESAB_SA = nullptr;
    TkcEdit *DAESABDSC_SA = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    TkcPopEdit *SABUNN_SA = nullptr;
    TkcEdit *KORNME_SA = nullptr;
    QButtonGroup *rg1 = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    framework::grid::GridPager *pager = nullptr;
    PagedListBar *bar = nullptr;

protected:
    enum class AgencyField { Hidden, Disabled };
    void setAgencyField(AgencyField how) { m_agencyField = how; }
    void FormShow(QObject *Sender) override;

    // A further tab of PC with its search panel.
    TkcPanel *addSearchTab(const QString &tabName, const QString &caption, const QString &panelName,
                           QWidget **tab);
    // The search panel's pieces, in the order the screen wants them.
    void addAgency();
    void addDates(const QString &caption, QWidget *leading = nullptr);
    void addStaff(const QString &caption, QWidget *trailing = nullptr);
    void addChoice(const QString &caption, const QStringList &items);
    // The grid over the columns; staffField names the employee column whose
    // popup follows the agency typed in the search.
    void addGrid(const TkcGridColAttrs &cols, const QString &staffField);

    // Counts and loads the first page; the message when nothing was found.
    void openList(const QString &list, const QString &count, const QHash<QString, QVariant> &params);
    // The same with a page statement of its own.
    void openList(const std::function<QString(int offset, int size)> &page, const QString &count,
                  const QHash<QString, QVariant> &params);

    // Cells of the data row (1-based) and their values when the row's edit began.
    QString cell(const QString &field, int DataRow) const;
    QString atStart(const QString &field) const;
    // A value as the row was read, untrimmed: what a save's guard must find stored.
    QString asRead(const QString &field) const;
    void put(const QString &field, int DataRow, const QString &value);
    // The code and its name back as they were when the edit began.
    void restore(const QString &codeField, int DataRow);
    // A refused row: the message, the cursor on the field's cell, the edit kept.
    void refuse(const QString &text, bool &Cancel, const QString &field = {}, int DataRow = 0);
    void notice(const QString &text);

    // The server's "YYYYMMDD HHNN"; empty after the message when it cannot be read.
    QString serverStamp();
    // True (after its message) when the date lies in the closed month or the
    // closing month could not be read.
    bool closedFor(const QString &date);
    // The row's statements in one transaction: all or nothing. A failure is
    // reported with the save message (the refusal when another user changed
    // the row first), the cursor on failField, and the grid keeps the row in edit.
    bool writeRow(int DataRow, const QString &failField,
                  const std::function<platform::Result<>()> &statements, bool &Cancel);
    // A column of the change: its value as read from readField (a kept column
    // where the list shows another value) and its value now, a change only when
    // their trimmed texts differ. Once the transaction commits, readField takes
    // the new value, so a later edit of the row is guarded by what it wrote.
    // True when the column changes.
    bool setColumn(sql::RowChange &change, int DataRow, const QString &column, const QString &readField,
                   const QString &now);
    // Runs the change; the reason when it failed or was refused.
    static platform::Result<> write(const sql::RowChange &change);

    // Grid columns, none written by the grid (the screens write their rows):
    // the row number and the waybill key; read-only ones; an editable code
    // with its popup followed by its read-only name ("<field>DSC" unless
    // named); typed text; a date with the calendar.
    static void addKeys(TkcGridColAttrs &cols);
    static void addShown(TkcGridColAttrs &cols, const QString &field, const QString &title, int width,
                         bool visible = true);
    struct CodeColumn
    {
        QString field;
        QString title;
        int width = 60;
        QString query;
        QString joinTable = QStringLiteral("J104");
        QString group; // the J104 group; empty for other tables
        QString nameTitle;
        int nameWidth = 60;
        QString nameField;
    };
    static void addCode(TkcGridColAttrs &cols, const CodeColumn &c);
    static void addTyped(TkcGridColAttrs &cols, const QString &field, const QString &title, int width,
                         int length);
    static void addDate(TkcGridColAttrs &cols, const QString &field, const QString &title);
    // A stored value the list does not show as it is, kept for the save's guard.
    static void addAsRead(TkcGridColAttrs &cols, const QString &field);

    // The employee popups by user kind: the search panel's and the grid's.
    static QString searchStaffQuery();
    static QString gridStaffQuery(const QString &agency);

private:
    AgencyField m_agencyField = AgencyField::Hidden;
    bool m_initialised = false;
    QString m_staffField;
};

} // namespace waybills
