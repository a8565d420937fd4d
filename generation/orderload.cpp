#include "orderload.h"

#include "framework/lib_general.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace generation {

QString creditCodeVerdict(const QString &answer)
{
    const QString head = answer.section(u',', 0, 0);
    if (!head.contains(u':'))
        return {};
    return head.section(u':', 1, 1).remove(u'"');
}

QStringList nextDayOffZips(const QString &zipcde)
{
    QString text = zipcde;
    text.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
    return text.split(u',');
}

BoxExpansion expandByBoxQuantity(const QList<QStringList> &sheet, int quantityColumn, bool titleRow,
                                 int maxRows)
{
    const int columns = sheet.isEmpty() ? 0 : int(sheet.first().size());
    if (quantityColumn < 0 || quantityColumn >= columns)
        return {.message = u"매칭된 수량 칼럼의 위치를 확인하시거나 첫타이틀 적용 여부를 확인해 주세요."_s};

    const auto copiesOf = [quantityColumn](const QStringList &row) -> qint64 {
        const QString quantity = row.value(quantityColumn).trimmed();
        if (!gf_IsNumber(quantity))
            return 1;
        // Digits beyond what a sheet can hold count as too many.
        return quantity.size() > 9 ? Q_INT64_C(1'000'000'000) : quantity.toLongLong();
    };
    qint64 total = titleRow && !sheet.isEmpty() ? 1 : 0;
    for (int r = titleRow ? 1 : 0; r < sheet.size(); ++r)
        total += copiesOf(sheet.at(r));
    if (total > maxRows)
        return {.message = u"박스 수량의 합계가 너무 큽니다. 한 번에 %1행까지 만들 수 있습니다. 수량 칼럼을 "
                           u"확인해 주세요."_s.arg(QLocale(QLocale::Korean).toString(maxRows))};

    BoxExpansion out;
    out.rows.reserve(qsizetype(total));
    if (titleRow && !sheet.isEmpty())
        out.rows << sheet.first();
    for (int r = titleRow ? 1 : 0; r < sheet.size(); ++r) {
        QStringList copy = sheet.at(r);
        const qint64 copies = copiesOf(copy);
        if (copy.size() > quantityColumn)
            copy[quantityColumn] = u"1"_s;
        for (qint64 i = 0; i < copies; ++i)
            out.rows << copy;
    }
    return out;
}

} // namespace generation
