/*
 * Folds scan rows into one record per DUNCDE in a single pass, with a hash to the record's
 * position, so the rows of one waybill need not be adjacent.
 */
#include "scanslots.h"

#include <QHash>

namespace tracking {

QList<TRecd> foldScans(const QList<ScanRow> &rows)
{
    QList<TRecd> records;
    QHash<QString, qsizetype> index; // DUNCDE -> position in records
    for (const ScanRow &row : rows) {
        const auto it = index.constFind(row.DUNCDE);
        if (it == index.cend()) {
            TRecd r{.DUNCDE = row.DUNCDE, .DAAJNG = row.DAAJNG, .CUSNME = row.CUSNME, .BAEDAE = row.BAEDAE};
            r.SCNDA[0] = row.JNGDAT;
            r.SCNRM[0] = row.CDENME;
            index.insert(row.DUNCDE, records.size());
            records.append(r);
            continue;
        }
        TRecd &r = records[*it];
        // Stays on the last slot when the first five hold dates: of eight dated scans the eighth
        // ends up in index 5.
        int slot = TRecd::kSlots - 1;
        for (int i = 0; i < TRecd::kSlots - 1; ++i) {
            if (r.SCNDA[i].isEmpty()) {
                slot = i;
                break;
            }
        }
        r.SCNDA[slot] = row.JNGDAT;
        r.SCNRM[slot] = row.CDENME;
    }
    return records;
}

} // namespace tracking
