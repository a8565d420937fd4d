// Where departments go in the organisation charts of the department master
// and the staff master, read from their codes in code order.

#include "shell/orgchart.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace shell::orgchart;

// Checks the function that finds the parent of each department code in a list, by position in that
// same list. Every row gives the pieces a code is cut into, the codes in order and the expected
// parents; Pieces is declared to the meta type system so that a test column can carry it.
Q_DECLARE_METATYPE(shell::orgchart::Pieces)

class tst_OrgChart : public QObject
{
    Q_OBJECT
private slots:
    void parents_data();
    void parents();
};

// In the first row 10101 stands at index 4 and its parent 101 at index 3, so the last expected
// value is 3.
void tst_OrgChart::parents_data()
{
    QTest::addColumn<Pieces>("pieces");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QList<int>>("expected");
    const int R = kRoot;
    const int T = kTopLevel;

    QTest::newRow("three characters under the root, five under their three")
        << kDepartmentPieces << QStringList{u"100"_s, u"10001"_s, u"10002"_s, u"101"_s, u"10101"_s}
        << QList<int>{R, 0, 0, R, 3};
    QTest::newRow("seven under five, nine under seven")
        << kDepartmentPieces << QStringList{u"104"_s, u"10401"_s, u"1040101"_s, u"104010101"_s, u"1040102"_s}
        << QList<int>{R, 0, 1, 2, 1};
    QTest::newRow("a missing level: seven straight under its three")
        << kDepartmentPieces << QStringList{u"104"_s, u"1040101"_s, u"10402"_s} << QList<int>{R, 0, 0};
    QTest::newRow("an empty first code has no level above it")
        << kDepartmentPieces << QStringList{QString(), u"100"_s} << QList<int>{T, R};
    // The staff master's pieces skip the fourth character.
    QTest::newRow("staff: level two by characters 5-6, whatever the fourth")
        << kStaffPieces << QStringList{u"401"_s, u"40101"_s, u"401X01"_s, u"401Y02"_s}
        << QList<int>{R, 0, 0, 0};
    // 1010 repeats the first three characters of 101, and the fourth is skipped, so it adds no
    // piece and gets kTopLevel. In the last row 2010 is the first code with 201 and gets kRoot.
    QTest::newRow("staff: a fourth character alone makes no level")
        << kStaffPieces << QStringList{u"101"_s, u"1010"_s} << QList<int>{R, T};
    QTest::newRow("staff: all three-character codes on the first level")
        << kStaffPieces << QStringList{u"100"_s, u"104"_s, u"601"_s, u"701"_s} << QList<int>{R, R, R, R};
    QTest::newRow("staff: nine and ten under seven and eight")
        << kStaffPieces << QStringList{u"2010"_s, u"201001"_s, u"20100102"_s, u"2010010203"_s}
        << QList<int>{R, 0, 1, 2};
}

void tst_OrgChart::parents()
{
    QFETCH(Pieces, pieces);
    QFETCH(QStringList, codes);
    QFETCH(QList<int>, expected);
    // The qualified name is needed: inside this class plain parents means the test slot.
    QCOMPARE(shell::orgchart::parents(codes, pieces), expected);
}

QTEST_APPLESS_MAIN(tst_OrgChart)
#include "tst_orgchart.moc"
