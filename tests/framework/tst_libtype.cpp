/*
 * Pins down the numbers, sizes and texts of the framework's enumerations and button sets. Ordinals
 * are looked up through the Qt meta-object from type and enumerator names, so one table serves
 * many types. Sizes and the masks of the named sets are checked at compile time; the text form of
 * a set is read into a mask and written back at run time. Inserting or moving an enumerator ahead
 * of one listed here changes its ordinal and fails the row.
 */
#include "framework/libtype.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_LibType : public QObject
{
    Q_OBJECT
private slots:
    void ordinals_data();
    void ordinals();
    void oneByteWide();
    void buttonSetBits();
    void keyFields();
    void formDataText_data();
    void formDataText();
};

void tst_LibType::ordinals_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ordinal");
    const struct
    {
        const char *type, *name;
        int ordinal;
    } rows[] = {
        {"TNickName", "FindB", 0},
        {"TNickName", "Nick3B", 8},
        {"TNickName", "HelpB", 10},
        {"TStateMode", "smInsert", 2},
        {"TAreaMode", "amSA", 0},
        {"TAreaMode", "amDDDG", 7},
        {"TAreaMode", "amSAA", 9},
        {"TAreaMode", "amBAC", 22},
        {"TTransactionMode", "tmDupCheck", 4},
        {"TTransactionType", "ttNone", 2},
        {"TDataType", "dttBlob", 5},
        {"TAlign", "alRight", 2},
        {"TGridType", "gtListBox", 2},
        {"TGridType", "gtEditOnly", 4},
        {"TEntryType", "etOutBatch", 1},
        {"TEntryType", "etInARec", 2},
        {"TEntryType", "etNone", 4},
        {"TInputType", "itAutoRowCount", 5},
        {"TPopupType", "ptCustom", 3},
        {"TFieldType", "ftForeignKeyName", 3},
        {"TAreaType", "atSearch", 4},
        {"TGradientStyle", "gsHorizCenter", 5},
        {"TCurButtonCaptionMode", "bmEnglish", 1},
        {"TGradientFillapply", "gfNavButton", 2},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.type) << QString::fromLatin1(r.name) << r.ordinal;
}

void tst_LibType::ordinals()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(int, ordinal);
    const QMetaObject &mo = LibType::staticMetaObject;
    // An unknown type name gives index -1 and with it an invalid QMetaEnum, which the next check
    // turns into a failure.
    const QMetaEnum e = mo.enumerator(mo.indexOfEnumerator(type.toLatin1().constData()));
    QVERIFY(e.isValid());
    // keyToValue() returns -1 for an unknown name, which could also be a real value; the flag
    // tells the two apart.
    bool ok = false;
    QCOMPARE(e.keyToValue(name.toLatin1().constData(), &ok), ordinal);
    QVERIFY(ok);
    // The way back gives the first name with that value, so this also fails if an earlier
    // enumerator shares the ordinal.
    QCOMPARE(QString::fromLatin1(e.valueToKey(ordinal)), name);
}

void tst_LibType::oneByteWide()
{
    static_assert(sizeof(TNickName) == 1 && sizeof(TAreaMode) == 1 && sizeof(TFieldType) == 1);
    // The buttons take 11 bits, 0 to 10, so a set needs two bytes where an enumerator needs one.
    static_assert(sizeof(TButtonSet) == 2);
    QCOMPARE(QMetaEnum::fromType<TNickName>().keyCount(), kNickNameCount);
    // Ordinals start at 0, so 23 names agree with amBAC at 22 as the last one.
    QCOMPARE(QMetaEnum::fromType<TAreaMode>().keyCount(), 23);
    QVERIFY(!framework::enumFromName<TAreaMode>(u"amXX"_s));
}

void tst_LibType::buttonSetBits()
{
    // The named sets keep the numbers that form data and the bar's default use.
    static_assert(framework::StandardButtons.mask() == 1567);
    static_assert(framework::AllButtons.mask() == 0x7FF);
    // HelpB is bit 10, worth 1024, so the entry set has the mask 1567 - 1024 = 543.
    static_assert(framework::EntryButtons == framework::StandardButtons - TButtonSet{HelpB});
    // Bits 11 to 15 are set together with bit 2, which is SaveB. Only the latter may count as a
    // selected button.
    const TButtonSet high = TButtonSet::fromMask(0xF800 | (1u << 2));
    int selected = 0;
    for (int i = 0; i < kNickNameCount; ++i)
        selected += high.contains(TNickName(i)) ? 1 : 0;
    QCOMPARE(selected, 1); // bits 11 to 15 select no button
    QVERIFY(high.contains(SaveB));
}

void tst_LibType::keyFields()
{
    QVERIFY(framework::isKeyField(ftPrimaryKey));
    QVERIFY(framework::isKeyField(ftMasterForeignKey));
    for (TFieldType t : {ftForeignKey, ftForeignKeyName, ftGeneral, ftNone})
        QVERIFY(!framework::isKeyField(t));
}

void tst_LibType::formDataText_data()
{
    // A mask of -1 marks text that must be refused as a whole, even if one of its names is known.
    // 0x201 is bit 0 for FindB and bit 9 for CloseB; the blank after the comma is accepted but not
    // written back.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("written");
    QTest::newRow("find and close") << u"[FindB, CloseB]"_s << 0x201 << u"[FindB,CloseB]"_s;
    QTest::newRow("empty") << u"[]"_s << 0 << u"[]"_s;
    QTest::newRow("unknown name") << u"[FindB,Other]"_s << -1 << QString();
    QTest::newRow("no brackets") << u"FindB"_s << -1 << QString();
}

void tst_LibType::formDataText()
{
    QFETCH(QString, text);
    QFETCH(int, mask);
    QFETCH(QString, written);
    const auto set = framework::buttonSetFromText(text);
    // A refused text gives no set, so the test has to end here, before the set is dereferenced.
    if (mask < 0) {
        QVERIFY(!set);
        return;
    }
    QVERIFY(set);
    QCOMPARE(int(set->mask()), mask);
    QCOMPARE(framework::buttonSetToText(*set), written);
    QCOMPARE(framework::enumName(amSA), u"amSA"_s);
}

QTEST_GUILESS_MAIN(tst_LibType)
#include "tst_libtype.moc"
