/*
 * Draws orders from a seed and writes them to a workbook with one sheet. rows() builds each order
 * as eleven texts in the column order of titles(), and write() relies on those positions when it
 * fills the cells. The same options give the same rows, because one random generator started from
 * the seed supplies the draws in a fixed sequence.
 */
#include "orderworkbook.h"

#include "datagen_sql.h"
#include "datagenerator.h"
#include "platform/workbook/workbookwriter.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace datagen {

const QStringList &OrderWorkbook::titles()
{
    static const QStringList list = {u"주문번호"_s, u"받는분"_s,   u"우편번호"_s, u"주소"_s,
                                     u"상세주소"_s, u"전화번호"_s, u"휴대폰"_s,   u"상품명"_s,
                                     u"수량"_s,     u"배송메모"_s, u"송장번호"_s};
    return list;
}

QList<QStringList> OrderWorkbook::rows(const Options &options)
{
    static const QStringList surnames = {u"김"_s, u"이"_s, u"박"_s, u"최"_s, u"정"_s,
                                         u"강"_s, u"조"_s, u"윤"_s, u"장"_s, u"임"_s};
    static const QStringList given = {u"민준"_s, u"서연"_s, u"지훈"_s, u"하은"_s, u"도윤"_s, u"수아"_s,
                                      u"예준"_s, u"지우"_s, u"시우"_s, u"서윤"_s, u"주원"_s, u"하린"_s};
    static const QStringList notes = {QString(), u"부재시 문앞에 놓아주세요"_s, u"경비실에 맡겨주세요"_s,
                                      u"배송전 연락주세요"_s, QString()};
    QRandomGenerator random(options.seed);
    // Gives 0 to n - 1. A call added or removed shifts the values of the draws after it.
    const auto below = [&random](int n) { return int(random.bounded(quint32(n))); };
    const QList<sqlx::Area> &areas = sqlx::areas();
    const QStringList &goods = sqlx::goods();

    QList<QStringList> out;
    out.reserve(options.rows);
    // Seeds 0 to 999 each have a block of a million serials. Seed 1 starts at 1000001, which
    // waybillNumber() turns into 300010000010: 30001000001 is divisible by 7, so the check digit
    // is 0.
    const qint64 firstSerial = 1 + qint64(options.seed % 1000) * 1'000'000;
    for (int i = 0; i < options.rows; ++i) {
        const sqlx::Area &area = areas.at(below(int(areas.size())));
        QString zip = QString::number(area.zip + below(90)).rightJustified(5, u'0');
        QString address = QString::fromUtf16(area.sido) + u' ' + QString::fromUtf16(area.gugun) + u' ' +
                          QString::fromUtf16(area.road) + u' ' + QString::number(1 + below(400));
        // With 5, orders 5, 10, 15 and so on go to the island. The extra house number drawn here
        // moves the later draws, so the orders after the first island one differ from those of a
        // run without islands.
        if (options.islandEvery > 0 && (i + 1) % options.islandEvery == 0) {
            zip = u"40200"_s;
            address = u"경상북도 울릉군 울릉읍 도동길 "_s + QString::number(1 + below(200));
        }
        const QString detail = u"%1동 %2호"_s.arg(101 + below(9)).arg(101 + below(1500));
        const QString landline = QString::fromUtf16(area.areaCode) + u'-' +
                                 QString::number(200 + below(800)) + u'-' +
                                 QString::number(below(10000)).rightJustified(4, u'0');
        const QString mobile = u"010-%1-%2"_s.arg(1000 + below(9000)).arg(below(10000), 4, 10, QChar(u'0'));
        // The test i > 0 keeps out.last() off an empty list when the interval is 1; then every
        // order carries the first one's number. The serial of a repeating order is skipped, not
        // passed on to the next.
        const bool repeated =
            options.repeatedWaybillEvery > 0 && i > 0 && (i + 1) % options.repeatedWaybillEvery == 0;
        const QString waybill =
            repeated ? out.last().at(10) : DataGenerator::waybillNumber(3, firstSerial + i);
        out << QStringList{u"ORD-%1"_s.arg(options.seed * 100'000 + i + 1, 9, 10, QChar(u'0')),
                           surnames.at(below(int(surnames.size()))) + given.at(below(int(given.size()))),
                           zip,
                           address,
                           detail,
                           landline,
                           mobile,
                           goods.at(below(int(goods.size()))),
                           QString::number(1 + below(3)),
                           notes.at(below(int(notes.size()))),
                           waybill};
    }
    return out;
}

bool OrderWorkbook::write(const QString &path, const Options &options, QString *error)
{
    workbook::WorkbookWriter writer(path);
    const int sheet = writer.addSheet(u"주문서"_s);
    writer.writeRow(sheet, 1, titles(), true);
    const QList<QStringList> orders = rows(options);
    // Sheet rows count from 1 and the title takes the first, so order 0 goes to row 2.
    for (int i = 0; i < orders.size(); ++i) {
        const QStringList &row = orders.at(i);
        writer.writeRow(sheet, i + 2, row.mid(0, 8));
        // List positions count from 0 and columns from 1: position 8, the quantity, becomes column
        // 9 and is written as a number.
        writer.writeNumber(sheet, i + 2, 9, row.at(8).toDouble());
        writer.writeText(sheet, i + 2, 10, row.at(9));
        writer.writeText(sheet, i + 2, 11, row.at(10));
    }
    if (writer.save())
        return true;
    if (error)
        *error = writer.errorText();
    return false;
}

} // namespace datagen
