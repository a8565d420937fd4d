#pragma once

#include "singleorder.h"

namespace generation {

// What a bundling run reads of L004 on top of a single-order run's settings.
struct BundleSettings
{
    SingleOrderSettings base;
    QString matching;       // MUKFIL: what makes rows one bundle
    QString sortOff;        // MUKSRT: "1" keeps the file order
    qint64 creditAbove = 0; // MUKAMT: a collect bundle whose amount sum lies above it becomes credit
    QString firstMemo;      // MUKOPT: "1" keeps the memo up to its first "$"
};

// How writeBundleKeywords() ended.
enum class KeywordOutcome : quint8 {
    Written,
    Unchanged,    // MUKFIL names no rule: the cells keep what they hold
    NoOrderNumber // the rule needs ORDCDE and the layout has none
};

// The bundling key of each row into MUKWRD, as MUKFIL asks: every piece
// trimmed and without blanks, the one blank before OWNAD2 kept. A field the
// layout lacks contributes the row's number, so that row is a bundle of its own.
KeywordOutcome writeBundleKeywords(OrderRows &rows, const QString &matching);
// Sorts the rows by their keyword; rows with equal keywords keep their order.
void sortByKeyword(OrderRows &rows);
// The bundles: runs of neighbouring rows with equal keywords, as (first, last).
QList<QPair<int, int>> bundleRuns(const OrderRows &rows);

struct BundleResult : SingleOrderResult
{
    // The run ended through the error path ("작업중 에러 발생..."): a value
    // that is no integer, or a refused statement. The rows stay as they are.
    bool runError = false;
};

// Writes the rows of a checked, keyworded result grid as bundles: one waybill
// (L111 with its L111_JOBS row) per bundle and one item line (L109) per order
// row, in one batch registered with MUKGBN "Y". The fare class of every bundle
// is decided before the number blocks are reserved, so a block never hands out
// more numbers than it holds. One transaction; a stop or failure leaves nothing.
class BundleRun
{
public:
    BundleRun(TfKDM *kdm, const BundleSettings &settings, const OrderRows &rows);
    // progress(rowsDone, rowCount) after each row.
    BundleResult run(const std::function<void(int, int)> &progress = {});

private:
    TfKDM *m_kdm;
    const BundleSettings &m_b;
    const SingleOrderSettings &m_s;
    const OrderRows &m_rows;
    QStringList m_collectWords;
};

} // namespace generation
