#pragma once

#include "addressservices.h"
#include "orderrows.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace generation {

// Addresses the row checks leave for the batch refinement: parallel lists,
// entry i the cleaned address, the zip the row had and the row key (COLROW).
struct RefineQueue
{
    QStringList addresses, zips, rowKeys;
    bool isEmpty() const { return addresses.isEmpty(); }
    void append(const QString &address, const QString &zip, const QString &rowKey)
    {
        addresses << address;
        zips << zip;
        rowKeys << rowKey;
    }
    void clear() { *this = {}; }
};

// What the batch refinement reads of the customer and the screen.
struct BatchRefineSettings
{
    QString courier;            // the generation courier (L003.TAKCDE)
    QString cjContract;         // L003.CJADDR, the gateway's id
    QString hdNetwork;          // "04" or "00"
    QString jejuFare;           // L003.AIRAMT
    QStringList closedZips;     // ZIPCDE of the courier's open J721 rows
    bool nextDayErrors = false; // post_dochk
    QStringList nextDayOffZips; // G111
    // gm_takbae_gunyuk: whether the courier serves the zip.
    std::function<bool(const QString &courier, const QString &zip)> courierServes;
};

struct BatchRefineResult
{
    bool accepted = false; // an answer was taken (the screen's refinement-accepted flag)
    QString stopMessage;   // not empty: the refinement stopped with this message
    bool stopped() const { return !stopMessage.isEmpty(); }
};

// Sends the sender queue, then the consignee queue, each in one call, and
// writes zips, surcharges and row errors back into the rows. progress gets a
// percentage after each answer record.
BatchRefineResult refineBatches(OrderRows &rows, const RefineQueue &senders, const RefineQueue &consignees,
                                const BatchRefineSettings &settings, const AddressServices &services,
                                const std::function<void(bool senderSide, int percent)> &progress = {});

} // namespace generation
