#pragma once

#include "framework/layoutbuilder.h"
#include "framework/tsuperform.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TkcPanel;
class TktGrid;

// The notice board: staff post notices, with an optional attached file, and
// everybody reads them, 25 posts a page, newest first. The main form opens it
// as the first screen of every session. Customer users read only.
class TfLE5401 : public TSuperForm
{
    Q_OBJECT
public:
    TfLE5401();

    // Columns of the list (0-based, as the grid's text array counts them).
    enum Column { COLCNT, BBSSER, USRTTL, SABUNN, KORNME, ADFILE, REGDAT, SCHCNT, ColumnCount };
    static constexpr int PageSize = 25;

    void wf_grd4_show();
    void wf_New_CA() override;
    void wf_Delete_CA() override;
    void Button1Click();   // 재갱신
    void RbButton7Click(); // <<
    void RbButton5Click(); // >>
    void grd4DblClick();

    int page() const { return m_page < 1 ? 1 : m_page; }
    int lastPage() const { return m_lastPage; }
    int total() const { return m_total; }
    // The focused post's data row (0-based), or -1.
    int focusedRow() const;
    // The text of a list cell (data row, column).
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QVariant &value);

    // The file to attach, chosen in the open dialog from the desktop; empty when cancelled.
    static QString chooseAttachment(QWidget *owner);
    // A failed statement of the board and its dialogs.
    static void saveFailed(QWidget *owner, const QString &caption, const QString &error);
    // A named button of the board and its dialogs; Enter never presses it.
    static QPushButton *button(QWidget *parent, const QString &name, const QString &text);
    // The dialogs' read-only field "Edit2" of a chosen file with its button beside it.
    static framework::layout::Row fileField(QWidget *parent, QLineEdit *&edit, QPushButton *&chooser,
                                            const QString &chooserName, const QString &chooserText);

    TkcNavigator *CA = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd4 = nullptr;
    QLabel *LblTotMsg = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *RbButton7 = nullptr;
    QPushButton *RbButton5 = nullptr;

protected:
    void FormShow(QObject *Sender) override;

private:
    void countReading(int row);

    int m_page = 0;
    int m_total = 0;
    int m_lastPage = 0;
};
