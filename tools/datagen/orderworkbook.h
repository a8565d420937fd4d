#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace datagen {

// An order file as a customer brings it to the generation screen: the order
// workbook of the demo customer 누리쇼핑몰 (PX00002, layout 1 "기본주문서"), a
// title row and one row per order drawn from the seed (names, telephone
// numbers, addresses of the generator's areas, goods, quantities and the
// customer's own waybill numbers, 12 digits from "3" with their check digit).
//
//   datagen::OrderWorkbook::write(path, {.rows = 10'000}, &error);
class OrderWorkbook
{
public:
    struct Options
    {
        int rows = 20;
        quint32 seed = 1;
        // Every n-th order carries the waybill number of the order before it; 0: none.
        int repeatedWaybillEvery = 0;
        // Every n-th order goes to 울릉도 (zip 40200), which the demo courier does not serve; 0: none.
        int islandEvery = 0;
    };

    // The title row: 주문번호, 받는분, 우편번호, 주소, 상세주소, 전화번호, 휴대폰,
    // 상품명, 수량, 배송메모, 송장번호 (columns A to K).
    static const QStringList &titles();
    // The order rows without the title row.
    static QList<QStringList> rows(const Options &options);
    // An xlsx file of the title row and the rows; false with the reason.
    static bool write(const QString &path, const Options &options, QString *error = nullptr);
};

} // namespace datagen
