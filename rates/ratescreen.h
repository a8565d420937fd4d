#pragma once

#include "framework/areas/fwd.h"
#include "framework/lists/listexport.h"
#include "framework/lists/staffnames.h"
#include "framework/tsuperform.h"
#include "rates/detaillist.h"
#include "rates/ratecounts.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <functional>

class QComboBox;
class QLabel;
class QTabWidget;
class QToolButton;
class TXDataset;
class PagedListBar;
namespace framework::grid {
class BandedGrid;
}

// The frame of the delivery-rate screens: a search area, a summary page with
// a banded view of counts and rates (record 0 the total row) and a detail page
// listing, 5,000 rows a page, the waybills behind a double-clicked count. A
// screen declares its shape in its constructor, fills SA, declares the
// summary's bands and columns on cxGrid1BandedTableView1 and the list's
// columns (declareDetailList), and supplies wf_Display (the summary) and
// wf_Display_Detail (a page of a count's list). The page counter, the
// remembered column and the export file name are kept per screen class, from
// one window of a screen to the next.
class RateScreen : public TSuperForm
{
    Q_OBJECT
public:
    enum class FindMode {
        SummaryFirst, // the summary page comes to the front, then the summary
        AnyPage,      // the summary runs on whatever page is in front
        SummaryOnly,  // the summary runs only while its page is in front
    };
    struct Shape
    {
        FindMode find = FindMode::SummaryFirst;
        TButtonSet buttons;   // the command bar at first
        QString nick1Caption; // "엑셀저장"
        QString nick2Caption;
        QStringList detailColumns;   // the summary's columns whose count opens the list
        TButtonSet afterListButtons; // the bar once a list opened; empty: unchanged
        bool ownedTracking = false;  // a new tracking window each time, closed with the screen
        QString summaryTab = QStringLiteral(" 일자별 집계 ");
        QByteArray listEncoding = "UTF-8"; // the list's text export
    };

    RateScreen(const QString &id, const QString &title, const Shape &shape);

    // ---- What each screen supplies ----
    virtual void wf_Display() = 0;
    // The statement of the list behind the count of column rcol (without its
    // limit) for the record double-clicked; forExport: the text export's.
    virtual rates::detaillist::Statement detailSql(int rcol, bool forExport,
                                                   QHash<QString, QVariant> &params) const = 0;
    // A page of the list: detailSql's page counter's 5,000 rows.
    virtual void wf_Display_Detail(int rcnt, int rcol);
    // "엑셀저장": the summary as a workbook or the list as a text file.
    virtual void wf_nick1_ca();
    // Every waybill behind the count of column rcol, to a text file.
    virtual bool wf_Save_Exl(const QString &aName, int rcol);
    virtual void wf_nick2_ca() {}
    virtual void baeRadioClick() {}

    // ---- The frame's commands ----
    void wf_Find_CA() override;
    // F6/F7 and the bar's buttons alike run the screen's commands.
    void wf_Nick1_CA() override { wf_nick1_ca(); }
    void wf_Nick2_CA() override { wf_nick2_ca(); }
    void wf_Display_Heading();
    void cxGrid1BandedTableView1CellDblClick(int record, const QString &column);
    void sbNextClick();
    void grd2DblClick();
    void wf_Show_Program_Default();

    // ---- Helpers of the screens' routines ----
    int grdcol(const QString &name) const;
    QString wf_Rtn_KORNME_V101(const QString &aSABUNN, const QString &gbn);
    // The save dialog: a workbook on the summary page, a text file on the detail page.
    QString wf_Open_Dialog(framework::lists::ExportFormat format);
    // The summary as a workbook, opened once written.
    bool wf_Save_Exl2(const QString &fileName);
    bool wf_grd_attr_visible(const QString &field) const;
    // The export command of most screens: the page in front to a file.
    void exportPageInFront(const std::function<void(const QString &file, int rcol)> &detailExport);

    struct State
    {
        int page = 0;   // the page of the list shown last, 0 the first 5,000 rows
        int column = 0; // the summary column whose count the list shows
    };
    State &state() { return stateOf(screenId()); }
    static State &stateOf(const QString &screenId);

    // The summary's rows from an open result: record 0 the total row, the
    // result's rows from record 1 with their number in COLCNT. keys writes a
    // row's own columns (date, name ...); the counts are summed and the rates
    // computed from the counts, the total row's from the sums. An empty result
    // empties the summary and says so. False when it was empty.
    struct SummaryFill
    {
        QString totalColumn; // where record 0 says "합계"
        QString totalLabel = QStringLiteral("합계");
        QStringList counts;
        QList<rates::RateSpec> rates;
        std::function<void(int record, TXDataset &row)> keys;
    };
    bool fillSummary(TXDataset &q, const SummaryFill &fill);
    // The whole summary: runs sql, keeps filter and params for the counts'
    // lists and fills the view, the key columns from the fields of their
    // names (shown: a key's text as shown). False when it failed or was empty.
    struct Summary
    {
        QString sql;
        QHash<QString, QVariant> params;
        QString filter;
        QList<rates::CountSpec> counts;
        QList<rates::RateSpec> rates;
        QString totalColumn;
        QStringList keyColumns;
        std::function<QString(const QString &column, const QString &value)> shown = {};
        QString totalLabel = QStringLiteral("합계");
    };
    bool runSummary(const Summary &summary);
    // Runs the summary statement; a refused one gives one message, the
    // details in the log. False when it failed.
    bool openSummary(TXDataset &q, const QString &sql, const QHash<QString, QVariant> &params);

    // A page of a count's list: the page counter's 5,000 rows of sql (without
    // its limit) into grd2, replacing them on page 0 and appended below
    // later; then the counters and the next-page button. False when the
    // statement failed or no row came.
    bool loadDetailPage(const rates::detaillist::Statement &statement, const QHash<QString, QVariant> &params,
                        int rcnt);
    // Writes the list's every row to a text file (the list's shown columns
    // without the delivery memo), 20,000 rows a statement, appended when the
    // file exists. A failure says so and leaves the file as it was.
    bool exportDetailText(const QString &path, const rates::detaillist::Statement &statement,
                          const QHash<QString, QVariant> &params, const QByteArray &encoding);
    // The list's columns, declared once; the grid becomes grd2. hidden:
    // fields not shown (the customer name for customer users is added);
    // captions: a screen's own captions of some fields.
    void declareDetailList(const QStringList &order, const QStringList &hidden = {},
                           const QHash<QString, QString> &captions = {});
    // The same with columns of the screen's own list.
    void declareDetailList(const TkcGridColAttrs &columns);
    // The list's statements from its conditions, whole (the text export) and
    // a page of it; a screen with a list of its own columns builds its own.
    virtual QString listSql(const rates::detaillist::Statement &statement) const;
    virtual QString listPageSql(const rates::detaillist::Statement &statement, int offset, int rows) const;

    // ---- Declaring a screen ----
    struct BandSpec
    {
        QString caption; // empty: the columns take both header levels
        bool visible = true;
        int width = 60;                             // shared by the band's shown columns
        QList<std::pair<QString, QString>> columns; // name, caption
        QStringList hiddenColumns = {};
        TAlign align = alRight; // right: figures, the counts and the rates (names ending in RTO)
    };
    // The bands of rates::shipmentCounts() with their rates, from "집하수량"
    // to "착지변경"; D+0, D+0.5 and D+1.5 hidden.
    static QList<BandSpec> shipmentBands();
    // The lead-time bands of rates::deliveryCounts() with their rates, from
    // "당일배송률(자정)" to "착지변경"; D+0, D+0.3, D+0.5 and D+1.5 hidden.
    static QList<BandSpec> leadTimeBands();
    // The part of them from "D+1" on, 130 wide; D+1.5 hidden.
    static QList<BandSpec> nextDayBands();
    // Declares the summary's bands and columns and makes the view.
    void declareBands(const QList<BandSpec> &bands);
    // A band of a count and its rate, both shown.
    static BandSpec rateBand(const QString &caption, int width, const QString &count, const QString &rate,
                             const QString &countCaption = QStringLiteral("건수"),
                             const QString &rateCaption = QStringLiteral("배송률"));
    // Search fields the screens share, added to SA.
    QComboBox *addKindCombo(const QString &name = QStringLiteral("SNGGBN_SA"));
    QComboBox *addFareCombo(const QString &name = QStringLiteral("WIPGBN_SA"));
    // The customers this user may see; the name edit beside it.
    std::pair<TkcPopEdit *, TkcEdit *> addCustomerEdit(const QString &title);
    // An agency of L101 (department 601) by its code; only in service when asked.
    std::pair<TkcPopEdit *, TkcEdit *> addAgencyEdit(const QString &field, const QString &title,
                                                     const QString &query);
    // The sales agency BIZSAB_SA "대리점" among every agency of L101.
    std::pair<TkcPopEdit *, TkcEdit *> addSalesAgencyEdit();
    // The delivering agency DAESAB_SA "대리점" among the agencies in service.
    std::pair<TkcPopEdit *, TkcEdit *> addActiveAgencyEdit();
    // The kind and the fare, then that agency on a row of its own.
    void addKindFareAgency(QComboBox *&kind, QComboBox *&fare, TkcPopEdit *&agency, TkcEdit *&agencyName);

    // The search fields of the rates of customers' pickups.
    struct CustomerFareFields
    {
        TkcPopEdit *CUSCDE_SA = nullptr;
        TkcEdit *CUSNME_SA = nullptr;
        QComboBox *WIPGBN_SA = nullptr;
        QComboBox *SNGGBN_SA = nullptr;

        // " AND B.CUSCDE = :CUSCDE" into params when a customer is given.
        QString customerCondition(QHash<QString, QVariant> &params) const;
        // The conditions of the kind and the fare chosen.
        QString kindFareConditions() const;
    };
    // "집하일자", the customer under customerTitle, the fare and the kind, into SA.
    void addCustomerFareFields(CustomerFareFields &fields, const QString &customerTitle);
    // The start of a search: the area emptied, both dates on today, the
    // focus on the from-date, the remembered column 0, the panel hidden.
    void startSearch(const QString &today);
    // A from-date after the to-date, or an empty to-date, becomes the from-date.
    void correctSearchDates();
    // The search's range as FRMDAT and TOODAT.
    QHash<QString, QVariant> dateParams() const;

    // The conditions of the last summary (" AND ..." with its parameters),
    // which the lists of its counts keep whatever the search area says since.
    void keepConditions(const QString &filter, const QHash<QString, QVariant> &params);
    // The statement of the list behind the count in column rcol: the
    // record's own condition, the kept conditions and the count's condition
    // (none for a column that is no count), masked for this user.
    rates::detaillist::Statement countListSql(const QList<rates::CountSpec> &counts, int rcol,
                                              const QString &recordCondition,
                                              const QHash<QString, QVariant> &recordParams,
                                              const QString &orderBy, bool forExport,
                                              QHash<QString, QVariant> &params) const;

    // The same for the summaries by a key: rangeCondition for the total row,
    // and on a key's row also expression = that row's keyColumn cell
    // (without "-" when stripDashes: the date shown as YYYY-MM-DD).
    struct RowKey
    {
        QString column;
        QString expression;
        bool stripDashes = false;
    };
    rates::detaillist::Statement rowListSql(const QList<rates::CountSpec> &counts, int rcol,
                                            const QString &rangeCondition, const RowKey &key,
                                            const QString &orderBy, bool forExport,
                                            QHash<QString, QVariant> &params) const;

    // The summary per customer (CUSCDE, CUSNME) of the waybills picked up in
    // the search's range (L222 A, L111 B, the customer K), the most pickups
    // first: its leading bands (the row number, the customer, the pickups to
    // the delivered), its statement under filter and params, and the list
    // behind one of its counts.
    static QList<BandSpec> customerBands();
    static Summary customerSummary(const QList<rates::CountSpec> &counts,
                                   const QList<rates::RateSpec> &rateSpecs, const QString &filter,
                                   const QHash<QString, QVariant> &params);
    rates::detaillist::Statement customerListSql(const QList<rates::CountSpec> &counts, int rcol,
                                                 const QString &orderBy, bool forExport,
                                                 QHash<QString, QVariant> &params) const;

    void noResult();
    void serverError(const QString &what, const QString &detail);
    // The record of the summary whose count the list shows.
    int detailRecord() const { return m_detailRecord; }

    // How a written workbook is opened (replaced by tests).
    static std::function<void(const QString &path)> &fileOpener();

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    QTabWidget *PC = nullptr;
    TkcPanel *DG = nullptr;
    framework::grid::BandedGrid *cxGrid1BandedTableView1 = nullptr;
    TkcPanel *DDG = nullptr;
    TktGrid *grd2 = nullptr;
    PagedListBar *Panel1 = nullptr;
    QLabel *NumTotCount = nullptr;
    QLabel *NumCurCount = nullptr;
    QToolButton *sbnext = nullptr;
    QWidget *pln = nullptr;
    QLabel *Label8 = nullptr;

protected:
    const Shape &shape() const { return m_shape; }

private:
    void showCounters(int total, int current);

    Shape m_shape;
    int m_detailRecord = 0;
    int m_detailTotal = 0;
    QString m_filter;
    QHash<QString, QVariant> m_params;
    framework::lists::StaffNames m_names; // read once per window
};
