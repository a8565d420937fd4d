/*
 * Writes one order workbook for each demo customer in files(). write picks a row builder by
 * customer code, and the builders turn the same five consignees and addresses into the columns of
 * that customer's layout, with each cell as text. Cells are matched to titles by position alone,
 * so a title and its value have to move together. ownNumber is the common source of preprinted
 * waybill numbers for the rows and for ownNumbers, which lets a caller know the numbers in a file
 * without opening it.
 */
#include "demoorders.h"

#include "demoservices.h"
#include "platform/workbook/workbookwriter.h"

#include <QDir>
#include <QHash>

using namespace Qt::StringLiterals;

namespace demoorders {

namespace {

// Also the size of kConsignees and of the picked, english and boxes arrays. Raising it without
// extending them still compiles, but fills the new places with null texts and zeros.
constexpr int kOrders = 5;

struct Consignee
{
    const char16_t *name;
    const char16_t *detail;
    const char16_t *phone;
    const char16_t *mobile;
    const char16_t *goods;
};

// Element i goes with element i of picked: the 031 and 032 phone numbers belong to the Gunpo and
// Incheon addresses of the last two orders.
const Consignee kConsignees[kOrders] = {
    {u"김민준", u"3층", u"02-2133-0101", u"010-2345-0101", u"주방세제 세트"},
    {u"이서연", u"12층 1201호", u"02-555-0102", u"010-3456-0102", u"면 티셔츠"},
    {u"박지훈", u"20층", u"02-3456-0103", u"010-4567-0103", u"무선 키보드"},
    {u"최하은", u"B동 2층", u"031-456-0104", u"010-5678-0104", u"건강즙 30포"},
    {u"정도윤", u"101동 1502호", u"032-430-0105", u"010-6789-0105", u"아동 도서"},
};

// The addresses of the orders, in the services' book: Seoul, Gunpo and Incheon, which every
// demo courier serves.
const demoservices::Address &address(int i)
{
    // These are positions in demoservices::addresses(), so reordering that list changes the
    // orders. For i = 3 this is address 8, which smartStoreRows also uses as the sender's.
    static const int picked[kOrders] = {0, 1, 2, 8, 9};
    return demoservices::addresses().at(picked[i]);
}

// The road-name address without its bracket part, as customers write it.
QString street(int i)
{
    // Cuts at the first space followed by a bracket: "X-ro 1 (Y-dong)" becomes "X-ro 1". A road
    // name without a bracket stays whole.
    return address(i).road.section(u" ("_s, 0, 0);
}

QString zip(int i)
{
    return address(i).zip;
}

// The consignee's name, zip code, street and detail, in that order.
QStringList nameAndAddress(int i)
{
    const Consignee &c = kConsignees[i];
    // standardRows and customsRows insert this list right after the order number, so its order has
    // to match their titles. smartStoreRows spells the cells out because its phone numbers stand
    // between the name and the zip code.
    return {QString::fromUtf16(c.name), zip(i), street(i), QString::fromUtf16(c.detail)};
}

// The numbers a customer prints itself: twelve digits with the check digit (the first eleven mod 7),
// from its J127 block where it has one. Empty for the customers the system or the courier numbers.
QString ownNumber(const QString &customer, int i)
{
    // Each value is the first eleven digits of a customer's first number. They begin with 3, which
    // keeps them apart from the numbers beginning with 7, 8 or 9 that datagenchecks treats as
    // generated.
    static const QHash<QString, qint64> firstOf{{u"PX00001"_s, 30'000'000'101LL},
                                                {u"PX00002"_s, 31'000'000'101LL},
                                                {u"PX00005"_s, 30'500'000'101LL},
                                                {u"PX00006"_s, 30'600'000'101LL},
                                                {u"PX00007"_s, 30'700'000'101LL}};
    if (!firstOf.contains(customer))
        return {};
    const qint64 body = firstOf.value(customer) + i;
    // For PX00001 and i = 0 the body is 30000000101, which leaves 1 when divided by 7, so the
    // number is 300000001011; i = 1 gives 300000001022. The remainder is a single digit, 0 to 6,
    // so an eleven-digit body makes twelve digits.
    return QString::number(body) + QString::number(body % 7);
}

// Layout "기본주문서" (PX00002 and the demo customers that share it): A to K, K the customer's own
// waybill number where the layout maps it; no title row for a customer without options (the
// import then reads every row as an order).
QList<QStringList> standardRows(const QString &customer, bool titleRow)
{
    QList<QStringList> rows;
    if (titleRow)
        rows << QStringList{u"주문번호"_s, u"받는분"_s,   u"우편번호"_s, u"주소"_s,
                            u"상세주소"_s, u"전화번호"_s, u"휴대폰"_s,   u"상품명"_s,
                            u"수량"_s,     u"배송메모"_s, u"송장번호"_s};
    for (int i = 0; i < kOrders; ++i) {
        const Consignee &c = kConsignees[i];
        // Eleven cells, A to K. The quantity runs 1, 2, 3, 1, 2, and the memo is filled for i = 1
        // and 3, so both filled and empty memos occur. K is empty for a customer that ownNumber
        // has no block for.
        rows << QStringList{u"ORD-%1"_s.arg(1001 + i)} + nameAndAddress(i) +
                    QStringList{QString::fromUtf16(c.phone),
                                QString::fromUtf16(c.mobile),
                                QString::fromUtf16(c.goods),
                                QString::number(1 + i % 3),
                                i % 2 ? u"부재시 문앞에 놓아주세요"_s : QString(),
                                ownNumber(customer, i)};
    }
    return rows;
}

// Layout 1 "스마트스토어" of 한빛상사: A to O, the sender's name in B.
QList<QStringList> smartStoreRows()
{
    // The customer's logistics centre in Gunpo (its sender title AA).
    const demoservices::Address &sender = demoservices::addresses().at(8);
    // Eighteen columns, A to R: after the payment amount in O come the sender's zip code, address
    // and phone, the same in each order. The waybill number is in M.
    QList<QStringList> rows{{u"주문번호"_s, u"보내는분"_s, u"수취인명"_s, u"수취인연락처1"_s,
                             u"수취인연락처2"_s, u"우편번호"_s, u"배송지주소"_s, u"상세주소"_s, u"상품명"_s,
                             u"옵션정보"_s, u"수량"_s, u"배송메세지"_s, u"송장번호"_s, u"공란"_s,
                             u"결제금액"_s, u"보내는분우편번호"_s, u"보내는분주소"_s, u"보내는분전화"_s}};
    for (int i = 0; i < kOrders; ++i) {
        const Consignee &c = kConsignees[i];
        rows << QStringList{u"2026%1"_s.arg(500001 + i),
                            u"한빛상사"_s,
                            QString::fromUtf16(c.name),
                            QString::fromUtf16(c.phone),
                            QString::fromUtf16(c.mobile),
                            zip(i),
                            street(i),
                            QString::fromUtf16(c.detail),
                            u"[무료배송]"_s + QString::fromUtf16(c.goods),
                            u"기본"_s,
                            QString::number(1 + i % 3),
                            QString(),
                            ownNumber(u"PX00001"_s, i),
                            QString(),
                            QString::number(15000 + 1000 * i),
                            sender.zip,
                            sender.road.section(u" ("_s, 0, 0),
                            u"031-456-0001"_s};
    }
    return rows;
}

// Layout 1 "박스주문" of 해외구매대행 (customs, second broker): A to AM, every customs field its rows
// are checked for, the box quantity in J (the boxes of an order: one waybill each when the file is
// loaded box by box), AM the waybill column of the upload copy.
QList<QStringList> customsRows()
{
    static const char16_t *const english[kOrders] = {u"KIM MINJUN", u"LEE SEOYEON", u"PARK JIHOON",
                                                     u"CHOI HAEUN", u"JUNG DOYUN"};
    // Loaded box by box, the five orders make 1 + 2 + 1 + 3 + 1 = 8 waybills.
    static const int boxes[kOrders] = {1, 2, 1, 3, 1};
    QList<QStringList> rows{{u"주문번호"_s,
                             u"수화인명"_s,
                             u"수화인우편번호"_s,
                             u"수화인주소1"_s,
                             u"수화인주소2"_s,
                             u"수화인핸드폰번호"_s,
                             u"상품명"_s,
                             u"상품수량"_s,
                             u"상품금액"_s,
                             u"박스수량"_s,
                             u"실중량"_s,
                             u"내품단가"_s,
                             u"품목개수"_s,
                             u"HS코드"_s,
                             u"판매자유형"_s,
                             u"판매자등록부호"_s,
                             u"판매자상호"_s,
                             u"구매대행자등록부호"_s,
                             u"구매대행자상호"_s,
                             u"판매중개자부호"_s,
                             u"판매중개자상호"_s,
                             u"화물거래유형"_s,
                             u"받는이구분"_s,
                             u"사이트주소"_s,
                             u"개인통관부호"_s,
                             u"발송국가"_s,
                             u"송화인영문명"_s,
                             u"송화인영문주소"_s,
                             u"송화인도시코드"_s,
                             u"수취인영문명"_s,
                             u"수취인영문주소"_s,
                             u"수취인국가"_s,
                             u"수취인도시코드"_s,
                             u"신고용상품명"_s,
                             u"통지처국가"_s,
                             u"통지처도시코드"_s,
                             u"화물운송주선자부호"_s,
                             u"수화인전화번호"_s,
                             u"운송장번호"_s}};
    for (int i = 0; i < kOrders; ++i) {
        const Consignee &c = kConsignees[i];
        // Thirty-nine cells, one for each title: the order number, four from nameAndAddress and 34
        // listed here. An unused field still needs its empty string, or the cells after it would
        // slide one column to the left. The suffixes of the HS and personal customs codes start at
        // 10, so all five have two digits and the codes keep one length, 3304990010 to 3304990014.
        rows << QStringList{u"GX-%1"_s.arg(2001 + i)} + nameAndAddress(i) +
                    QStringList{QString::fromUtf16(c.mobile),
                                QString::fromUtf16(c.goods),
                                QString::number(1 + i % 3),
                                QString::number(30000 + 5000 * i),
                                QString::number(boxes[i]),
                                QString::number(2 + i),
                                QString::number(25000 + 5000 * i),
                                QString::number(1 + i % 3),
                                u"33049900%1"_s.arg(10 + i),
                                u"A"_s,
                                u"SELLER%1"_s.arg(101 + i),
                                u"Global Goods Inc"_s,
                                QString(),
                                QString(),
                                u"MID000001"_s,
                                u"Overseas Market"_s,
                                u"A"_s,
                                u"1"_s,
                                u"www.example.com"_s,
                                u"P1234567890%1"_s.arg(10 + i),
                                u"US"_s,
                                u"GLOBAL GOODS INC"_s,
                                u"100 MAIN ST LOS ANGELES CA"_s,
                                u"LAX"_s,
                                QString::fromUtf16(english[i]),
                                u"%1 SEOUL KOREA"_s.arg(i + 1),
                                u"KR"_s,
                                u"SEL"_s,
                                u"HEALTH SUPPLEMENT"_s,
                                u"KR"_s,
                                u"SEL"_s,
                                u"FWD0000001"_s,
                                QString::fromUtf16(c.phone),
                                QString()};
    }
    return rows;
}

} // namespace

// Gives five numbers in the order of the rows, or an empty list for a customer without a block of
// its own, including an unknown code.
QStringList ownNumbers(const QString &customer)
{
    QStringList numbers;
    for (int i = 0; i < kOrders; ++i)
        if (const QString n = ownNumber(customer, i); !n.isEmpty())
            numbers << n;
    return numbers;
}

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. write and ownNumber select by the customer code: a new entry gets the standard layout,
// with a title row and an empty waybill column, unless they are extended for it.
const QList<OrderFile> &files()
{
    static const QList<OrderFile> list = {
        {u"PX00001"_s, u"한빛상사"_s, u"10"_s, u"1"_s},
        {u"PX00002"_s, u"누리쇼핑몰"_s, u"04"_s, u"1"_s},
        {u"PX00004"_s, u"바른우체국몰"_s, u"02"_s, u"1"_s},
        {u"PX00005"_s, u"새봄식품"_s, u"05"_s, u"1"_s},
        {u"PX00006"_s, u"온누리전자"_s, u"06"_s, u"1"_s},
        {u"PX00007"_s, u"다함물산"_s, u"06"_s, u"1"_s},
        {u"PX00008"_s, u"한진직배상사"_s, u"01"_s, u"1"_s},
        {u"PX00009"_s, u"미소코스메틱"_s, u"12"_s, u"1"_s},
        {u"PX00010"_s, u"반품센터"_s, u"44"_s, u"1"_s},
        {u"PX00012"_s, u"해외구매대행"_s, u"04"_s, u"1"_s},
        {u"PX00013"_s, u"동네배송"_s, u"10"_s, u"1"_s},
        {u"PX00014"_s, u"제휴마켓"_s, u"10"_s, u"1"_s},
    };
    return list;
}

// Stops at the first file that cannot be saved and leaves those saved before it in the folder.
// error may be null and is set only on failure. A folder that already exists is accepted, since
// mkpath succeeds on it.
bool write(const QString &folder, QString *error)
{
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = u"cannot make "_s + folder;
        return false;
    }
    for (const OrderFile &f : files()) {
        // 바른우체국몰 has no options row.
        const QList<QStringList> rows = f.customer == u"PX00001"_s ? smartStoreRows()
                                        : f.customer == u"PX00012"_s
                                            ? customsRows()
                                            : standardRows(f.customer, f.customer != u"PX00004"_s);
        workbook::WorkbookWriter writer(QDir(folder).filePath(f.fileName()));
        const int sheet = writer.addSheet(u"주문서"_s);
        // Rows are passed counting from 1. The last argument is true for a title row alone;
        // PX00004 has none, so its row 1 is already an order and gets false.
        for (int r = 0; r < rows.size(); ++r)
            writer.writeRow(sheet, r + 1, rows.at(r), r == 0 && f.customer != u"PX00004"_s);
        if (!writer.save()) {
            if (error)
                *error = f.fileName() + u": "_s + writer.errorText();
            return false;
        }
    }
    return true;
}

} // namespace demoorders
