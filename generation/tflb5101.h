#pragma once

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/tsuperform.h"
#include "generationcheck.h"
#include "generationoptions.h"
#include "generationstate.h"
#include "orderimport.h"
#include "orderrows.h"
#include "orderrules.h"
#include "resultgridlayout.h"
#include "resultgridstore.h"
#include "singleorder.h"
#include "waybillregistration.h"

#include <QHash>
#include <QPointer>

#include <future>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSplitter;
class QToolButton;
class TXDataset;

namespace workbook {
class Workbook;
class Sheet;
class WorkbookWriter;
} // namespace workbook

// The delivery-data generation screen "배송정보생성": a user picks a customer,
// its order-sheet layout and, for customers with several senders, a sender
// title; loads the customer's order workbook into the result grid; corrects the
// rows there; and generates the delivery data.
//
// The screen is in three layers:
//  - the controls below, named as the screen's users and the later commands
//    know them (customer, layout and sender look-ups, the options, the grids);
//  - the shared state `state` (generation::GenerationState): what the load,
//    the import and the generators hand each other;
//  - the order rows `rows()` (generation::OrderRows): the result grid's rows
//    by field code, through the layout `gridLayout` that the import builds
//    with wf_grd_column_create.
// The commands: Nick1B "엑셀불러오기" runs wf_nick1_CA (the load), Nick2B
// "택배정보생성" wf_nick2_CA (the generation), Nick3B "배송불가일괄삭제"
// wf_nick3_CA, HelpB the help page. F6 and F7 reach the base form's empty hooks.
class TfLB5101 : public TSuperForm
{
    Q_OBJECT
public:
    TfLB5101();
    ~TfLB5101() override;

    // ---- Commands ----
    void CAClick(TkcNavigator *Sender, TNickName Button) override;
    // The load of an order file; sender "CA" from the command bar: checks that
    // the customer may generate today, lets the user choose the file (in the
    // box-quantity mode expands it into a temporary workbook) and imports it.
    void wf_nick1_CA(const QString &asender);
    // The order-file dialog: true with gLoadFile and EdFilePath set; "dir_find1" is written always.
    bool wf_OpenDialog_Find();
    // The dialog of the box-quantity mode: the chosen file, or empty.
    QString wf_OpenDialog_Box();
    // Expands the order-sheet view by box quantity into the box-quantity view;
    // false after its message.
    bool wf_boxqty_type1();
    // Writes the box-quantity view as the temporary workbook name; false after its message.
    bool wf_temp_save(QString &name);
    // The generation of the loaded rows: the checks, the run, the order sheets, the fields reset.
    void wf_nick2_CA();
    // What the screen holds for the generation's checks, with what they may ask of it.
    generation::GenerationRequest generationRequest();
    // The collected file's row of layout 900 (J720): none, or whether it has numbers already.
    platform::Result<std::optional<bool>> collectedFileNumbered(const QString &customer);
    // The sender title's row (L008), none when there is none.
    platform::Result<std::optional<generation::SenderTitleRow>> senderTitleRow(const QString &customer,
                                                                               const QString &sender);
    // The layout's waybill and fare columns of the order sheet (J117 TYPE01, TYPE06), none without its row.
    platform::Result<std::optional<generation::SheetColumns>> layoutSheetColumns(const QString &customer,
                                                                                 const QString &layout);
    void showRefusal(const generation::GenerationRefusal &refusal);
    // The return batch, once the user confirms it; " 접수되었습니다." after a commit.
    void generateReturns();
    // The bundling box's choice into L004.MUKGBN, the options read again; false after its message.
    bool saveBundlingChoice(const QString &customer, bool bundling);
    // Single orders or bundles, then the order sheets and the fields for the next file.
    void generateOrders(const QString &customer, bool openMarket, bool collected);
    // The numbers into the collected order rows (layout 900) and the upload copy.
    void updateOrderSheets(const QString &customer, bool collected);
    void resetAfterGeneration();
    // Writes the result grid as single orders; false when it stopped or failed (its message shown).
    bool wf_BatchJob1();
    // Writes the result grid as bundles (L004.MUKFIL, MUKSRT, MUKAMT, MUKOPT); false when it
    // stopped or failed (its message shown). After a run that ended through its error path
    // gBundleErrorMark keeps the grid's order for the next run.
    bool wf_BatchJob2();
    // Writes the result grid as return pickups of batch 996; false when it stopped or failed.
    bool wf_BatchJob3();
    // The courier's waybill registration of the grid (couriers 04, 12, 01, 44 without own
    // numbers): "Y" one address per bundle, else one per row. Fills registrations; true when
    // every batch was answered in full.
    bool wf_hanjin_dunreg(const QString &abundle);
    QList<generation::RegistrationEntry> registrations;
    QString m_registrationFailure; // why the last registration got no answer of the relay
    bool m_serviceDown = false;    // the last import stopped at an address service that was down
    // The checks every generator makes first and the run's settings; false after its message.
    bool generationSettings(generation::SingleOrderSettings &s);
    // The progress panel over the grid while a generator writes, and its report;
    // then the panel hidden and the run's result kept in the state.
    std::function<void(int, int)> startGenerating();
    void endGenerating(const generation::SingleOrderResult &result);
    int wf_list6_index(int aindex) const { return generation::wf_list6_index(registrations, aindex); }

    // ---- The order-sheet view (open-market customers) ----
    // Writes the result grid's values back into the order-sheet view.
    void wf_Upfie_Update();
    // Empties the waybill and fare columns after the title row and writes the generated numbers.
    void writeNumbersIntoSheet();
    // Writes the order-sheet view as the upload copy; false after its message.
    bool wf_upload_save();
    QString uploadCopy; // the last upload copy written
    // Begins writing the upload copy of the order-sheet view on a worker thread, from
    // the view's texts as they are now; wf_upload_save waits for it and names it.
    void startUploadCopy();
    struct UploadCopyJob
    {
        std::unique_ptr<workbook::WorkbookWriter> writer;
        std::future<bool> written; // not valid: the copy was never begun (no server time)
        // A job dropped before it is named (a run that stopped, a closed screen) leaves no file.
        ~UploadCopyJob();
    };
    std::unique_ptr<UploadCopyJob> m_uploadJob; // a copy being written, not yet named
    // Deletes every row whose errors name "배송불가", then recounts.
    void wf_nick3_CA();
    // The help page "/mnl/juso_error.html" of the installation's help server.
    void wf_Help_CA() override;

    // ---- Look-ups ----
    // The customer left: its options adapt the controls (staff only).
    void CUSCDE_SAExit();
    void CUSSLN_SAEnter();
    void SNDCDE_SAEnter();
    void CheckBox1Click();
    // The customer's only layout fills the layout fields (at show).
    void wf_cussln_Find();
    // The order folder and the two remembered options ("dir_find1", "jusochk2", "post_dochk").
    void wf_dir1_find();

    // ---- Options ----
    void juso_chk2Click();
    // Remembers the address-history box ("jusochk"); the import does not read it.
    void juso_chkClick();
    void post_dochkClick();
    void cxcombo1PropertiesChange();
    void cxcombo2PropertiesChange();
    void pikgbnPropertiesChange();
    void mukgbn_chkClick();
    // What the option controls say now, for the load and the generation.
    generation::OptionValues options() const;

    // ---- The import ----
    // Reads the order workbook through the customer's layout into the result
    // grid (empty unless the whole file went through); false when it stopped or
    // failed, after its message.
    bool wf_Batch(const QString &aentFilename);
    // The checks of one imported row, before the next row is read; false
    // stops the import as failed.
    bool checkImportedRow(generation::OrderRows &rows, int row);
    // The row checks over the customer's rows and the options as they stand.
    generation::OrderRowCheck rowCheck() const;
    // The batch refinement of the queued addresses after the last row; false
    // when it stopped (its message shown). Comes with the address services.
    bool refineQueuedAddresses(generation::OrderRows &rows);
    // Copies the sheet the import left open into the order-sheet view, then
    // releases it. The view comes with the order-sheet write-back.
    void wf_open_grd2(const QString &aFileName);
    // The duplicate waybill numbers of the result grid marked in their rows.
    bool wf_dup_dunchk();
    QString sheetCell(int row, int col) const;
    void setSheetCell(int row, int col, const QString &text);
    // The order-sheet view's row of a result-grid row number, -1 when none.
    int sheetRowOf(int number) const;
    int wf_dup_find(const QString &number) const { return ::wf_dup_find(state.gDupList, number); }
    // Box or fare type of a row for courier atak and fare class awip, from qry_L003.
    QString wf_find_wuntyp(const QString &atak, const QString &awip) const;
    // The waybill-number rule of couriers "04" and "44" against QRY_J127.
    bool wf_bacode_chk(const QString &aduncde, const QString &atakcde) const;
    // The courier's daily quota into gQuotaLeft and gQuotaOn.
    void wf_outqty_chk(const QString &contract, const QString &courier, const QString &date,
                       const QString &customer);
    // The generated waybill numbers of the order-sheet view into the collected order rows.
    bool wf_L224_dun_Update(QString &Errmsg);
    // Null field cells of a row (columns 2 to the keyword) become empty texts.
    void NullCellsToEmpty(int row);
    // The print form ("prngbn") into gPrintForm; always true.
    bool wf_PrintForm_Find();

    // ---- Result grid ----
    // Order-sheet columns of a view: colcount text columns named by letters.
    void wf_grd_column_create(TktGrid *agrid, int colcount);
    // Result-grid columns from the layout's fields for the customer's courier;
    // colcount is not used. Sets gridLayout.
    void wf_grd_column_create(TktGrid *agrid, int colcount, const QList<generation::LayoutField> &aqry,
                              const QString &atakcde);
    generation::OrderRows rows() { return generation::OrderRows(gridLayout, m_store); }
    // Checks one row again after an edit and writes its errors into it.
    bool wf_err_chk(int row);
    // LblErrLine: the 1-based positions of the rows with errors.
    void wf_error_count();
    // Deletes the first adelrow + 1 rows (the rows above the file's title row).
    void wf_delete_row(int adelrow);
    // Text of a cell (both 1-based) of the sheet the import or the raw load opened.
    QString wf_cell_text(int row, int col) const;
    // Loads a box-quantity order file as it stands into the order-sheet view;
    // false after its message when it could not be read.
    bool wf_open_boxqty(const QString &afilename);
    void N1Click();
    void N2Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    // The address test "찾기".
    void Button1Click();

    generation::GenerationState state;
    generation::ResultGridLayout gridLayout;
    // The customer's options row (L004), as the last show, customer change or load read it.
    std::unique_ptr<TXDataset> qry_L004;
    // Opened by the load for the import, the row checks and the generation:
    // the customer row (L003), the external waybill blocks of its billing group
    // (J127), its manual waybill ranges (J126) and the courier's closed areas
    // (J721; none for the couriers "03" and "05").
    std::unique_ptr<TXDataset> qry_L003;
    std::unique_ptr<TXDataset> QRY_J127;
    std::unique_ptr<TXDataset> QRY_J126;
    std::unique_ptr<TXDataset> qry_j721;
    // The workbook the import or the raw load is reading, with its current sheet.
    std::shared_ptr<const workbook::Workbook> currentBook;
    int currentSheet = 0;

    // ---- Controls ----
    TkcNavigator *CA = nullptr;
    QCheckBox *juso_chk2 = nullptr;
    QCheckBox *juso_chk = nullptr;
    QCheckBox *lastlay_chk = nullptr;

    TkcPanel *SA = nullptr;
    TkcLabel *kcPanel1 = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    TkcLabel *kcPanel4 = nullptr;
    TkcCalEdit *ADDDAT_SA = nullptr;
    QLabel *lbladmchh = nullptr;
    TkcLabel *kcPanel6 = nullptr;
    TkcPopEdit *CUSSLN_SA = nullptr;
    TkcEdit *CUSSLNDSC_SA = nullptr;
    TkcLabel *kcPanel8 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    TkcPopEdit *SNDCDE_SA = nullptr;
    TkcEdit *SNDCDEDSC_SA = nullptr;
    QLineEdit *EdFilePath = nullptr;

    QWidget *Panel5 = nullptr;
    QWidget *pikgbn = nullptr;
    QRadioButton *pikgbnOut = nullptr;    // "출고", item 0
    QRadioButton *pikgbnReturn = nullptr; // "반품", item 1
    QCheckBox *mukgbn_chk = nullptr;
    QCheckBox *boxdunchk = nullptr;
    QCheckBox *post_dochk = nullptr;
    QWidget *gbox1 = nullptr;
    QComboBox *cxcombo1 = nullptr;
    QComboBox *cxcombo2 = nullptr;
    QLabel *Label7 = nullptr;
    QLineEdit *addres_sa = nullptr;
    QPushButton *Button1 = nullptr;
    QLineEdit *ZIPAD1_SA = nullptr;
    QLineEdit *ZIPAD2_SA = nullptr;
    QLineEdit *RETAD1_SA = nullptr;
    QLineEdit *RETAD2_SA = nullptr;
    QLineEdit *cjaddr_sa = nullptr;
    QPlainTextEdit *Memo1 = nullptr; // the courier answer's fields, hidden
    QLabel *Label9 = nullptr;

    QWidget *Panel3 = nullptr;
    QLabel *LblErrLine = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;

    QSplitter *gridSplitter = nullptr; // the three grids, one above the other
    TkcPanel *cxgrd2 = nullptr;
    TktGrid *grd2view = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grdview = nullptr;
    TkcPanel *cxgrd3 = nullptr;
    TktGrid *grd3view = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QFrame *pln2 = nullptr;
    QProgressBar *Gauge2 = nullptr;
    QLabel *Label2 = nullptr;
    QFrame *Pln = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QLabel *Label10 = nullptr;

protected:
    void FormShow(QObject *Sender) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildSearchArea();
    void buildOptions();
    void buildGrids();
    // Staff, or a customer user allowed to choose customers.
    static bool staffCase();
    bool readCustomerOptions(const QString &customer);
    void showSenderControls(bool shown);
    void setBundlingFromOptions();
    bool fillLastLayout(const QString &customer);
    bool fillListChoices(QComboBox *list, const QString &group, std::optional<int> item);
    void rememberListChoice(QComboBox *list);
    void grdviewFocusedRecordChanged(int oldRow, int newRow);
    void grdviewEditEnter();
    void zipSearch(generation::ZipColumn kind);
    void moveToErrorRow(int row);
    void showProgress(QFrame *panel, QProgressBar *gauge, bool shown);
    // The gauge at rows done of rows; lets the window repaint now and then.
    void reportProgress(QProgressBar *gauge, int done, int count);
    // The load's customer rows: qry_L003, qry_L004, QRY_J127; false when a statement failed.
    bool openCustomerRows(const QString &customer);
    // A value of the customer row the load read; empty before.
    QString customerValue(const QString &field) const;
    // A value of the customer's options row (L004); empty before it was read.
    QString optionValue(const QString &field) const;
    // The workbook of an order file; empty after its message.
    std::shared_ptr<const workbook::Workbook> openOrderBook(const QString &path, const QString &notExcel);
    // The settings of the chosen layout for the import; false when a statement failed.
    bool readImportLayout(QList<generation::LayoutField> &fields, generation::ImportSettings &settings);
    // The credit-code service's verdict on the customer's contract code: the
    // message that stops the load, or empty.
    QString creditCodeRefusal();
    // The order-file dialog in gOrderDir: the chosen file, also in EdFilePath, and its folder in gOrderDir.
    QString askOrderFile();
    void emptySheetViews();
    void clearColumns(TktGrid *grid);
    // Asks the user to log in again after a failed statement.
    static QString databaseFailure();
    // A failure while the screen is shown: the user is told to log in again.
    void failAtShow(const QString &why);

    generation::ResultGridStore m_store;
    QHash<int, QString> m_addedNumbers;   // view row -> number, when the sheet has no waybill column
    QList<WaybillRange> m_externalRanges; // the rows of QRY_J127
    QButtonGroup *m_pikgbnGroup = nullptr;
    QString m_ljaddr; // the address test's key (J104 W-005)
    bool m_settingUp = false;
};
