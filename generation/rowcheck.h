#pragma once

#include <vector>

#include "addressservices.h"
#include "addresstables.h"
#include "batchrefine.h"
#include "orderrows.h"
#include "orderrules.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TfKDM;

namespace generation {

class ExistenceMemo;

// The customer's values the row checks read (L003, L004).
struct RowCheckCustomer
{
    QString courier;     // L003.TAKCDE, the generation courier
    QString cjContract;  // L003.CJADDR
    QString cjBox;       // L003.CJBOXT
    QString ownAddress;  // L003.CUSADD
    QString ownAddress2; // L003.CUSAD1
    QString jejuFare;    // L003.AIRAMT, "0" for none
    QString customs;     // L003.KGBOXT, "Y" for customs orders
    QString broker;      // L003.TONBIZ, "0" or "1"
    QString bundling;    // L004.MUKFIL
    QString senderBatch; // L004.GAATEL, "Y" queues the senders
    QString hdNetwork;   // the courier's network code
    QList<WaybillRange> waybillRanges;
};

// The screen's options and the load's lists the checks read.
struct RowCheckOptions
{
    bool zipRefine = false;     // juso_chk2
    bool nextDayErrors = false; // post_dochk
    QStringList nextDayOffZips; // G111
    QStringList closedZips;     // J721 of the courier, still closed
    QString postalKey;          // the postal open API's service key
};

// The checks of one order row, written into its error column: the import's
// checks of a row just read from the order file, and the re-check of a row the
// user edited. Both rewrite the cells they clean. The refinement asks the
// address services; zip, area, zone and road-name tests read the address
// tables through the data module's connection.
//
//   OrderRowCheck check(kdm, customer, options, addressServices());
//   for (int r = 0; r < rows.count(); ++r)
//       if (!check.importRow(rows, r, dupList, senders, owners)) ... // the import fails
//   check.recheckRow(rows, row, dupList);
class OrderRowCheck
{
public:
    OrderRowCheck(TfKDM *kdm, RowCheckCustomer customer, RowCheckOptions options, AddressServices services);

    // Asks the address and waybill tables for every row at once, before importRow()
    // runs on them; what it could not ask, importRow() asks row by row.
    void prefetch(const OrderRows &rows);
    // False when a reading failed that ends the whole import, or a service could not be reached
    // (serviceFailure() then says which and why). Addresses left for the batch refinement go
    // into the two queues.
    bool importRow(OrderRows &rows, int row, QList<TReck> &waybills, RefineQueue &senderQueue,
                   RefineQueue &ownQueue);
    // Why the import stopped: the message of a service that could not be reached; empty else.
    QString serviceFailure() const { return m_serviceFailure; }
    // Empties the row's error column first; marks the grid's duplicate waybills again.
    void recheckRow(OrderRows &rows, int row, QList<TReck> &waybills);

private:
    enum class Path { Import, Recheck };
    struct Row;

    void consigneeAddress(Row &r);
    void senderAddressText(Row &r);
    void boxSize(Row &r);
    void consigneeName(Row &r);
    void cleanCode(Row &r, const QString &code);
    void orderNumber(Row &r);
    void sizes(Row &r);
    void linkedWaybill(Row &r);
    bool waybillNumber(Row &r, QList<TReck> *waybills);
    void quantity(Row &r);
    void amount(Row &r);
    void senderPhone(Row &r);
    void consigneePhone(Row &r);
    void mobileFixUp(Row &r);
    void mobileTest(Row &r);
    // False when the refinement failed and ends the row.
    // The refinement of an import row from its consignee address on.
    bool refineRest(Row &r, const QString &own1, RefineQueue &ownQueue);
    bool refineImport(Row &r, RefineQueue &ownQueue);
    bool refineRecheck(Row &r);
    bool postalRefine(Row &r, const QString &sent);
    // The postal lookup's zip into the cell; false when its record lacks the zip field.
    bool postalZip(Row &r, const QString &zipCode, const QString &address, const QString &message);
    bool ediArea(Row &r, const QString &sent);
    bool courierArea(Row &r, const QString &sent);
    bool addressList(Row &r, const QString &sent);
    bool zipTable(Row &r, const QString &sent);
    bool zoneChecks(Row &r);
    bool senderZipImport(Row &r);
    void senderZipRecheck(Row &r);
    void customs(Row &r);
    void collectRefusal(Row &r);
    void setJejuFare(Row &r, const QString &fare);
    // True when the service of the last call could not be reached. That is no address error: the
    // import stops with serviceFailure() (after the Part's own text where it has one), a re-checked
    // row gets the reason as its error.
    bool serviceDown(Row &r, const QString &service, const QString &ownText = {});

    TfKDM *m_kdm;
    RowCheckCustomer m_customer;
    RowCheckOptions m_options;
    AddressServices m_services;
    std::shared_ptr<ExistenceMemo> m_memo;      // the answers of one order file
    QHash<QString, RoadNameCheck> m_roadChecks; // by address, of the rows that refine themselves
    // Per imported row, worked out by prefetch(): the address the refinement starts from and
    // what it becomes when the road-name test knows it or not.
    struct RefinedAddress
    {
        QString from;
        QString spaced;
        RoadNameCheck check;
        QString known;
        QString unknown;
    };
    std::vector<RefinedAddress> m_refined;
    const QList<TReck> *m_indexedList = nullptr;
    QHash<QString, int> m_waybillIndex; // number -> position in the list of m_indexedList
    QString m_serviceFailure;
};

// The address cleaning of the refinement queues; without its step 4 (the text
// from its first Hangul syllable) for the courier gateway's single address.
QString queueCleaning(const QString &address, bool fromFirstHangul = true);

} // namespace generation
