#pragma once

#include "framework/tsuperform.h"
#include "platform/result.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QFrame;
class QMimeData;
class QProgressBar;
class QPushButton;
class KdmTransaction;
class TkcEdit;
class TkcPanel;
class TkcPopEdit;
class TktGrid;

// The order-sheet matching of one customer layout: on the left the title row
// of the customer's order file (J119), on the right the layout's field
// catalogue with the file column matched to each field (J118). Titles are
// read from a workbook, dragged onto fields or matched automatically from
// their texts; the second row of the search area keeps the layout's import
// options (J117), the third makes the standard type and fetches the sample
// workbook. Commands: F6 deletes every match, F7 matches automatically.
class TfLE1118 : public TSuperForm
{
    Q_OBJECT
public:
    TfLE1118();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;
    void wf_Nick1_CA() override;
    void wf_Nick2_CA() override;
    void wf_Nick3_CA() override;

    // Both grids of the chosen layout from the database.
    void wf_Display();
    void wf_Grd1_Display();
    // The catalogue alone, before a layout is chosen.
    void wf_First_Display();
    // Reads the title row of a workbook into the title list (not saved).
    bool wf_Grd_Display(const QString &path);
    // The layout's import options into their controls.
    void wf_combox2();
    // 0-based matching-grid row of the first field so named; -1 when none.
    int wf_find_grd1name(const QString &fieldName) const;

    void BitBtn1Click();   // 레이아웃 추가
    void BitBtn2Click();   // 레이아웃 삭제
    void BitBtn4Click();   // 매칭조건 저장
    void cxButton1Click(); // 기본타입등록
    void cxButton2Click(); // 기본양식 다운
    void chk_itmListClick();
    void chk_itmoptClick();

    // What a drag of the title list's data row (1-based) carries; null
    // when there is no such row.
    QMimeData *titleDragData(int dataRow) const;
    // The drop of a title (data row of the title list) on a field (data row
    // of the matching grid), both 1-based.
    void grd1DragDrop(int targetRow, int sourceRow);
    void grd1EndRowEdit(int DataRow, bool &Cancel);

    // The layout chosen through the layout popup is being loaded.
    static bool mLayoutLoading;
    // The customer bundles orders (its options row's MUKGBN at the last display that found one).
    static bool mBundleMode;
    // Position of the column matched to "상품명" at the last horizontal-listing check.
    static int mProductCol;

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcPopEdit *CUSSLN_SA = nullptr;
    TkcEdit *CUSSLNDSC_SA = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    QComboBox *ComboBox2 = nullptr;
    TkcEdit *SONOUT_MR = nullptr;
    TkcEdit *ADDWUN_MR = nullptr;
    TkcEdit *GUUMSK_MR = nullptr;
    QPushButton *BitBtn4 = nullptr;
    QCheckBox *chk_itmList = nullptr;
    QCheckBox *chk_itmopt = nullptr;
    QPushButton *cxButton1 = nullptr;
    QPushButton *cxButton2 = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    TkcPanel *DG1 = nullptr;
    TktGrid *grd1 = nullptr;
    QFrame *pnlProgress = nullptr;
    QProgressBar *Gauge1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString customer() const;
    QString layout() const;
    bool layoutChosen() const;
    bool refuseWithoutCustomer();
    bool refuseWithoutLayout();
    void info(const QString &text);
    bool ask(const QString &text);
    // The customer's options row: false when it has none (or cannot be read).
    bool readOptions(QString &SONPRN, QString &DUNPRN, QString &MUKGBN, QString &KGBOXT, QString &TONBIZ);
    QString cell(const TktGrid *grid, const QString &field, int row) const;
    void putCell(TktGrid *grid, const QString &field, int row, const QString &value);
    QStringList titles() const;
    // A match of the automatic matching, inside its transaction.
    bool storeMatch(const QString &code, const QString &letters, const QString &title);
    // A title dropped on the field of the row: stored over the match the row lists.
    bool storeDroppedMatch(int row, const QString &letters, const QString &title);
    // Deletes and rewrites the layout's title rows from the list, inside the caller's transaction.
    platform::Result<> writeTitles();
    // The title-row message for a title the table refused, the save failure for anything else.
    void showTitlesFailed(const QString &reason);
    // Column position matched to the first "상품명" field; 0 when none.
    int productColumn() const;
    // The highest column position matched to any field.
    int rightmostMatch() const;
    // Deletes the layout's rows of these tables in one transaction; false (told) when that failed.
    bool deleteLayoutRows(const QStringList &tables);
    bool run(const QString &sql, const QList<std::pair<QString, QVariant>> &params);
    // The layout's rows of J119 (titles) or J118 (matches) as one text, to tell
    // whether another user rewrote them since this window read them. With lock,
    // inside the save's transaction: the layout's J117 row is locked first, so
    // saves of one layout wait for each other.
    QString layoutRowsPrint(const QString &table, bool lock = false);
    // Under the lock, the rows of each table as this window read them; false
    // (the refusal shown) when another user changed them.
    bool layoutRowsAsRead(const QStringList &tables);
    void keepLayoutRowsRead(const QStringList &tables);
    QString rowsKey(const QString &table) const;

    // What the window read, as layoutRowsPrint() gives it, by table and layout.
    QHash<QString, QString> m_rowsRead;
    // The J117 columns the options save writes, from the edits, the condition and the matches.
    QList<std::pair<QString, QString>> layoutOptions() const;
    void keepLayoutShown();
    // The layout's J117 columns the options write, as read, and as the
    // options save would write them before the user changed anything.
    QHash<QString, QString> m_layoutRead;
    QHash<QString, QString> m_layoutShown;
    // The title list came from a workbook and is not stored yet.
    bool m_titlesLoaded = false;
};
