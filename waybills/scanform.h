#pragma once

#include "framework/areas/tkcgridcolattrs.h"
#include "framework/grid/tktgrid.h"
#include "framework/tsuperform.h"
#include "scanupload.h"

#include <QHash>
#include <QList>
#include <QString>

class QComboBox;
class QFrame;
class QProgressBar;
class QPushButton;
class QWidget;
class TkcCalEdit;
class TkcEdit;
class TkcLabel;
class TkcNavigator;
class TkcPanel;
class TkcPopEdit;

namespace waybills {

// What the two scan registration screens share: the list of collected
// waybills (the collection dialogs fill it), the button row "준비", "삭제",
// "전체삭제", "등록확정", "닫기", the progress panel over the list and the
// registration loop. A row leaves the list once its scan is queued; a row that
// could not be queued stays, so registering again never queues one twice.
class ScanForm : public TSuperForm
{
    Q_OBJECT
public:
    ScanForm(const QString &id, const QString &title);

    // The screen's own steps: a kind chosen, "준비", "전체삭제", "등록확정".
    virtual void ComboBox1Change() = 0;
    virtual void BitBtn1Click() = 0;
    virtual void BitBtn3Click() = 0;
    virtual void BitBtn4Click() = 0;

    // The search area both screens have: the kind, the work date, the worker
    // and the residual class with its caption.
    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    QComboBox *ComboBox1 = nullptr;
    TkcCalEdit *ADDDAT_SA = nullptr;
    TkcPopEdit *SABUNN_SA = nullptr;
    TkcEdit *KORNME_SA = nullptr;
    QComboBox *cb2 = nullptr;
    TkcLabel *cb2Label = nullptr;

    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    QWidget *Panel1 = nullptr;
    QPushButton *BitBtn1 = nullptr; // 준비
    QPushButton *BitBtn2 = nullptr; // 삭제
    QPushButton *BitBtn3 = nullptr; // 전체삭제
    QPushButton *BitBtn4 = nullptr; // 등록확정
    QPushButton *BitBtn5 = nullptr; // 닫기
    QFrame *Pln = nullptr;
    QProgressBar *Gauge1 = nullptr;

    // ---- The list, for the screen and its collection dialog ----
    int listCount() const;
    QString listText(const QString &field, int row) const;
    void setListText(const QString &field, int row, const QVariant &value);
    bool listHas(const QString &DUNCDE) const;
    // A new empty row at the end; its index.
    int appendListRow();
    // Shows what the rows hold, the first row current; newest first sorts on
    // the row number downwards.
    void showList(bool newestFirst);
    void clearList();
    // "삭제": the current row goes, the rest is numbered again in list order.
    void deleteCurrentRow();
    // The rows left after a registration, numbered again.
    void keepRows(const QList<int> &rows);

    // Hides the progress panel and sets the gauge to 0.
    void hideProgress();

protected:
    // The list's area over table, grid of that type; the columns in order.
    void buildList(const QString &table, TGridType gridType, const TkcGridColAttrs &cols);
    // SA on the body, then the button row; the lists and the buttons run the
    // screen's steps.
    void placeSearchAndButtons();
    // Draws an input's caption struck out (in red when asked) while it does not apply.
    static void strikeLabel(TkcLabel *label, bool strike, bool red);
    // The kind list and the residual classes of the search area, none chosen.
    QComboBox *addKindList(TkcPanel *area, const QString &caption, const QStringList &kinds);
    QComboBox *addResidualList(TkcPanel *area, bool withOther, TkcLabel *&label);
    // An item of the (editable) residual list is chosen.
    static bool residualChosen(const QComboBox *list);
    // An information message with the screen's caption; the focus to focus when it can take it.
    void info(const QString &text, QWidget *focus = nullptr);
    // True after its message when the date lies in a closed month (or the month could not be read).
    bool monthClosed(const QString &date, QWidget *focus);
    // What reading a list file needs: the work date, in an open month, and
    // for a pickup the employee; false after its message.
    bool readyForFile(TkcCalEdit *date, const QString &kind, const QString &employee);

    // Queues the rows of the list with the progress panel shown. The rows
    // queued leave the list; the others stay in list order.
    ScanUpload::Result registerList(const scan::ScanCodes &codes, const QString &SABUNN,
                                    const QString &SCNDAT, const QString &SCNTIM,
                                    ScanUpload::OnFailure onFailure);

    // Puts the progress panel over the list, a quarter in and half down.
    void placeProgress();
    void resizeEvent(QResizeEvent *event) override;

    // A kind change in progress: the lists it resets do not start it again.
    bool m_changing = false;

private:
    void buildButtons();
    void renumber();
};

} // namespace waybills
