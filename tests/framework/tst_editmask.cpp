// Edit masks as the screens write them, in QLineEdit's notation, and the
// value a shown text stands for.

#include "framework/areas/editmask.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Parses one mask per row and checks what is read from it: the input mask for QLineEdit, the value
// of a shown text, and whether that text is complete. The masks have three parts between
// semicolons: the places, a digit that keeps the literals in the value when it is 1 and drops them
// when it is 0, and the character shown for a blank.
class tst_EditMask : public QObject
{
    Q_OBJECT
private slots:
    void masks_data();
    void masks();
};

void tst_EditMask::masks_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("inputMask");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("complete");
    QTest::newRow("date") << u"####-##-##;0;_"_s << u"####-##-##;_"_s << u"2024-01-31"_s << u"20240131"_s
                          << true;
    // A # place may stay blank, so an untouched date counts as complete and has an empty value.
    QTest::newRow("date empty") << u"####-##-##;0;_"_s << u"####-##-##;_"_s << u"____-__-__"_s << QString()
                                << true;
    QTest::newRow("zip") << u"###-###;0;_"_s << u"###-###;_"_s << u"123-45_"_s << u"12345"_s << true;
    QTest::newRow("year-month") << u"####-##;0;_"_s << u"####-##;_"_s << u"2024-05"_s << u"202405"_s << true;
    // A 0 is a required digit and becomes 9 for QLineEdit, a 9 an optional one and becomes 0; the
    // exclamation marks drop out. In 1_ the required second digit is blank, so the text is
    // incomplete, and its value closes up to 2024131.
    QTest::newRow("required, incomplete")
        << u"!0000-!90-90;0;_"_s << u"9999-09-09;_"_s << u"2024-1_-31"_s << u"2024131"_s << false;
    QTest::newRow("literals kept") << u"000-0000;1;_"_s << u"999-9999;_"_s << u"010-1234"_s << u"010-1234"_s
                                   << true;
    // A is a mask letter for QLineEdit, so the backslash has to stay in the input mask. The blank
    // here is a space.
    QTest::newRow("escaped literal") << u"\\A00;0; "_s << u"\\A99; "_s << u"A12"_s << u"12"_s << true;
}

void tst_EditMask::masks()
{
    QFETCH(QString, mask);
    QFETCH(QString, inputMask);
    QFETCH(QString, shown);
    QFETCH(QString, value);
    QFETCH(bool, complete);
    const framework::areas::EditMask m = framework::areas::EditMask::parse(mask);
    QCOMPARE(m.inputMask(), inputMask);
    QCOMPARE(m.value(shown), value);
    QCOMPARE(m.isComplete(shown), complete);
}

QTEST_APPLESS_MAIN(tst_EditMask)
#include "tst_editmask.moc"
