// Automatic matching of a file's titles to catalogue fields: the precedence
// of the title lists, the address-split rule, bundling and exact comparison.

#include <QTest>

#include "customers/automatch.h"

using namespace Qt::StringLiterals;
using customers::automatch::matchFields;

// Checks how a file's titles are assigned to catalogue fields and which title is taken for the
// waybill number. The rows are plain lists of titles, so neither a file nor a database is read.
// Results are positions in the title list, counted from 0, with -1 for no match.
class tst_AutoMatch : public QObject
{
    Q_OBJECT
private slots:
    void matchFields_data();
    void matchFields();
    void waybillColumn_data();
    void waybillColumn();
};

void tst_AutoMatch::matchFields_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("bundle");
    // Holds one entry per field, in the order of the fields: {1, -1} gives the first field title 1
    // and the second none.
    QTest::addColumn<QList<int>>("expected");
    const QStringList address{u"수화인주소1"_s, u"수화인주소2"_s};
    QTest::newRow("split address fills both")
        << address << QStringList{u"주소1"_s, u"주소2"_s} << false << QList<int>{0, 1};
    QTest::newRow("one address title: address 1 only")
        << address << QStringList{u"이름"_s, u"주소"_s} << false << QList<int>{1, -1};
    // The title 주소2 is there, yet address 2 gets -1 because 배송메모 stands between the two address
    // fields.
    QTest::newRow("address 2 not right below address 1")
        << QStringList{u"수화인주소1"_s, u"배송메모"_s, u"수화인주소2"_s}
        << QStringList{u"주소1"_s, u"주소2"_s} << false << QList<int>{0, -1, -1};
    // 수취인주소 at 0 comes first in the file, but 주소 at 2 ranks higher in the field's own list, so 2
    // wins.
    QTest::newRow("the list's order decides, not the file's")
        << QStringList{u"수화인주소1"_s} << QStringList{u"수취인주소"_s, u"이름"_s, u"주소"_s} << false
        << QList<int>{2};
    QTest::newRow("unbundled: an option title names the product")
        << QStringList{u"상품명"_s, u"상품옵션"_s} << QStringList{u"옵션"_s} << false << QList<int>{0, 0};
    QTest::newRow("bundled: it does not")
        << QStringList{u"상품명"_s, u"상품옵션"_s} << QStringList{u"옵션"_s} << true << QList<int>{-1, 0};
    QTest::newRow("case and trailing blanks count")
        << QStringList{u"수화인명"_s, u"상품수량"_s} << QStringList{u"Name"_s, u"수량 "_s} << false
        << QList<int>{-1, -1};
    // An identical title is not enough: 픽업구분 equals its field's name and still gets -1.
    QTest::newRow("fields not recognised stay unmatched")
        << QStringList{u"픽업구분"_s, u"수화인명"_s} << QStringList{u"픽업구분"_s, u"수령자"_s} << false
        << QList<int>{-1, 1};
    QTest::newRow("several fields may take one title")
        << QStringList{u"수화인전화번호"_s, u"수화인핸드폰번호"_s} << QStringList{u"받는분전화번호"_s}
        << false << QList<int>{0, 0};
}

void tst_AutoMatch::matchFields()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, titles);
    QFETCH(bool, bundle);
    QFETCH(QList<int>, expected);
    // Without the :: the name would find this test's own slot, which takes no arguments.
    QCOMPARE(::matchFields(fields, titles, bundle), expected);
}

void tst_AutoMatch::waybillColumn_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("expected");
    QTest::newRow("none") << QStringList{u"주문번호"_s, u"운임"_s} << -1;
    QTest::newRow("the left of two") << QStringList{u"이름"_s, u"송장번호"_s, u"택배송장"_s} << 1;
}

void tst_AutoMatch::waybillColumn()
{
    QFETCH(QStringList, titles);
    QFETCH(int, expected);
    QCOMPARE(customers::automatch::waybillColumn(titles), expected);
}

QTEST_GUILESS_MAIN(tst_AutoMatch)
#include "tst_automatch.moc"
