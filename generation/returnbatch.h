#pragma once

#include "singleorder.h"

namespace generation {

// Writes the rows of a checked result grid as return pickups under the
// reserved batch 996: one waybill per row, the order's consignee as the sender
// of the return and the order's sender (or the sender title, or the customer
// master) as its consignee, without fares, surcharges or companion rows. One
// transaction; a stop or failure leaves nothing.
class ReturnBatchRun
{
public:
    ReturnBatchRun(TfKDM *kdm, const SingleOrderSettings &settings, const OrderRows &rows);
    // progress(rowsDone, rowCount) after each row.
    SingleOrderResult run(const std::function<void(int, int)> &progress = {});

    static constexpr QStringView Batch = u"996";

    // The fare class of a return row: "2" without the field, "1", "2" and "3"
    // stay, "선불" and "01" are "1", any other text "2".
    static QString fareClass(bool mapped, const QString &text);

private:
    TfKDM *m_kdm;
    const SingleOrderSettings &m_s;
    const OrderRows &m_rows;
};

} // namespace generation
