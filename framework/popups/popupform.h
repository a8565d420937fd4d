#pragma once

#include "framework/tsuperform.h"
#include "modalloop.h"
#include "platform/result.h"
#include "popupquery.h"

#include <QPointer>

#include <memory>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TkcPanel;
class TktGrid;
class TXDataset;

namespace framework::popups {

// What the two code-search windows (TfPopDefault_xe, TfPopCustom_xe) share: a
// title bar " ▣ 코드조회" to drag the borderless window by, the search bar
// (search by code or by name, the search text, choose and cancel), the result
// grid, and a hidden command bar that carries the database. The first search
// runs before the window shows; Enter in the search box searches again (codes
// that begin with the text, names that contain it); Enter or a double click in
// the grid, or the choose button, ends with mrOk; Esc in the grid goes back to
// the search box, Esc there, F9, the cancel button or clicking outside cancel.
class PopupForm : public TSuperForm
{
    Q_OBJECT
public:
    // owner: the code edit or the grid the window opens for and under.
    PopupForm(const QString &id, QWidget *owner);
    ~PopupForm() override;

    // Shows the window modally: mrOk when a row was chosen (also from an empty
    // list), else mrCancel.
    int ShowModal();
    int ModalResult() const { return m_modal.result(); }
    void setModalResult(int result) { m_modal.done(result); }

    // The search option: 0 by code ("코드로"), 1 by name ("이름으로 ").
    int searchOption() const;
    void setSearchOption(int index);
    void setSearchText(const QString &text);

    // Rows the search found, and the text of a cell of the current row
    // (column 1 the code, 2 the name, 0 the row number).
    int resultCount() const;
    QString currentCell(int col) const;
    // Closes the dataset of the last search.
    void closeQuery();

    // The opener's database (the command bar's DataSource).
    QPointer<QObject> PopDB;

    TkcPanel *Title_CB = nullptr;
    QWidget *SA = nullptr;
    QLabel *Label1 = nullptr;
    QGroupBox *opt_Select = nullptr;
    QLineEdit *CDENME_SA = nullptr;
    QPushButton *search_AB = nullptr;
    QPushButton *edt_Exit = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    TkcNavigator *CA = nullptr;

protected:
    // Lays the grid out for these columns (the area DG and the grid's
    // attributes); false when they are refused.
    bool displayGrid(const TkcGridColAttrs &columns);
    // The first search: rewrites query for the grid's columns, runs it, loads
    // the grid and makes the row whose code or name is the search text
    // current. A database error is shown in a plain box; the window still opens.
    void searchFirst(const QString &query, bool removeStars);
    // Hangul input for typed names (the multi-column window); Latin otherwise.
    virtual bool hangulForNames() const { return false; }

    void FormShow(QObject *Sender) override;
    void FormActivate(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;
    void wf_Close_CA() override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    void CDENME_SAEnter();
    void CDENME_SAKeyDown(int &Key);
    void search_ABClick();
    void edt_ExitClick();
    void grdKeyDown(int &Key);
    void grdDblClick();

private:
    // Runs sql into the grid; else the database's error text.
    platform::Result<> runSearch(const QString &sql);
    void typedSearch();
    void choose();
    bool inGrid(QObject *receiver) const;
    void showError(const QString &text);

    QWidget *m_owner;
    QButtonGroup *m_options = nullptr;
    QRadioButton *m_byCode = nullptr;
    QRadioButton *m_byName = nullptr;
    PopupStatements m_statements;
    std::unique_ptr<TXDataset> popQR7x;
    ModalLoop m_modal;
    bool m_activated = false;
    bool m_showingMessage = false;
};

} // namespace framework::popups
