#pragma once

#include "orderrows.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class KdmTransaction;

class TfKDM;

namespace generation {

// The sender of a sender title (L008) or the customer master.
struct SenderValues
{
    QString name, zip, address1, address2, telephone;
};

// One entry of the courier's waybill registration: the number (or an error
// text), the fourteen terminal values and the printed address of its
// terminal-coding record, the address that was sent and the row ordinal.
struct RegistrationEntry
{
    QString number;
    QStringList terminal; // s_tml_nam .. es_nam
    QString printedAddress;
    QString sentAddress;
    int rowOrdinal = 0;
};

// What a run of single orders reads of the customer (L003, L004, L005), the
// screen and the session.
struct SingleOrderSettings
{
    QString customer;  // CUSCDE_SA
    QString layout;    // CUSSLN_SA
    QString date;      // ADDDAT_SA, YYYYMMDD
    QString courier;   // gTAKCDE (L005.TAKCDE)
    QString enteredBy; // gCUSCDE
    QString entryTime; // "YYYYMMDD HH:MM:SS"
    // L003
    QString fare, collectFare, jejuFare, ferryFee; // CUSDAN, PIKAMT, AIRAMT, DOOAMT
    QString level, prepaidUse, customs, fareType;  // LVLCDE, SUNUSE, KGBOXT, WUNTYP
    SenderValues master;                           // CUSNME, CUSZIP, CUSADD, CUSAD1, CUSTEL
    // L004
    QString collectWords;  // CHKBUL
    QString senderInOrder; // SONPRN
    // The screen
    bool defaultSender = true; // CheckBox1 "기본"
    SenderValues title;        // the chosen sender title, when not defaultSender
    QString weightCode, volumeCode;
    QString supportPhone;
    QHash<QString, QString> deleteCodes; // J118.DELCDE by field code
    bool quotaOn = false;
    int quotaLeft = 0;
    QList<RegistrationEntry> registrations;
    // Why the registration got no answer: the relay could not be reached (the cause); else empty.
    QString registrationFailure;
    // Zone lists: J711 (zip -> GIPGUU) for couriers 04/44, J834 for 02.
    QHash<QString, QString> zoneZips;
    // The postal area test of courier 02 (zip, full address).
    std::function<bool(const QString &, const QString &)> postalArea;
    // wf_find_wuntyp (courier, fare class).
    std::function<QString(const QString &, const QString &)> boxTypeOf;
};

struct SingleOrderResult
{
    bool committed = false;
    QString message;        // the stop or failure message, empty after a commit
    QString batch;          // ADMCHH
    int written = 0;        // L111 rows
    int registered = 0;     // registration entries that matched their row
    QStringList apiErrors;  // "name|telephone|order number|address|number" per row left out
    QStringList numbers;    // the number or error text per grid row, for the order file
    QStringList surcharges; // AIRAMT + DOOAMT per grid row
    bool failed = false;    // a statement failed (not a stop at a check)
    int failedAfter = 0;    // rows finished before the failing one
};

// A run's transaction has begun; else false with the database's reason.
bool transactionBegun(const KdmTransaction &tx, SingleOrderResult &result);
// The end of a run that stops: rolled back, with message; nothing written
// and no rows left out.
void stopRun(KdmTransaction &tx, SingleOrderResult &result, const QString &message);
// The end of a run that went through: committed; a refused commit gives the
// database's reason, nothing written and no rows left out.
void commitRun(KdmTransaction &tx, SingleOrderResult &result);
// The end of a run whose statement failed after finished rows: rolled back,
// why logged under run, nothing written and no rows left out.
void failRun(KdmTransaction &tx, SingleOrderResult &result, const char *run, int finished,
             const QString &why);
// A run without rows: true with its message.
bool noRows(int count, SingleOrderResult &result);

// Writes the rows of a checked result grid as single orders: one batch (L133),
// one waybill row (L111) per row, item and customs rows for customs customers,
// terminal rows for registered numbers. All of it is one transaction on the
// data module's connection, so a run that stops or fails leaves nothing.
class SingleOrderRun
{
public:
    SingleOrderRun(TfKDM *kdm, const SingleOrderSettings &settings, const OrderRows &rows);
    // progress(rowsStored, rowCount) as the rows are numbered and go out (they go out 200 at a
    // time while the next are numbered); numberedAll(result so far) once every row has its
    // number (numbers, surcharges, batch), before the run's last rows are stored.
    SingleOrderResult run(const std::function<void(int, int)> &progress = {},
                          const std::function<void(const SingleOrderResult &)> &numberedAll = {});

    // Rows written per insert statement.
    static constexpr int RowsPerStatement = 200;

private:
    QString fareClass(const QString &text) const;

    TfKDM *m_kdm;
    const SingleOrderSettings &m_s;
    const OrderRows &m_rows;
    QStringList m_collectWords;
};

// An order value cleaned for field code as it goes into the delivery rows.
QString cleanOrderValue(const QString &code, const QString &text, const QString &deleteCodes);
// The consignee telephone or mobile of an order cell, normalised.
QString orderTelephone(const QString &text, const QString &deleteCodes);

} // namespace generation
