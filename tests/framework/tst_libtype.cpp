#include "libtype.h"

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
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<int>("read");

    auto row = [](const char *tag, const char *name, int ordinal, int read) {
        QTest::newRow(tag) << QString::fromLatin1(name) << ordinal << read;
    };
    row("FindB", "FindB", 0, enumFromName<TNickName>(u"FindB"_s).value_or(TNickName(99)));
    row("HelpB", "HelpB", 10, enumFromName<TNickName>(u"HelpB"_s).value_or(TNickName(99)));
    row("Nick3B", "Nick3B", 8, enumFromName<TNickName>(u"Nick3B"_s).value_or(TNickName(99)));
    row("smInsert", "smInsert", 2, enumFromName<TStateMode>(u"smInsert"_s).value_or(TStateMode(99)));
    row("amSA", "amSA", 0, enumFromName<TAreaMode>(u"amSA"_s).value_or(TAreaMode(99)));
    row("amDDDG", "amDDDG", 7, enumFromName<TAreaMode>(u"amDDDG"_s).value_or(TAreaMode(99)));
    row("amSAA", "amSAA", 9, enumFromName<TAreaMode>(u"amSAA"_s).value_or(TAreaMode(99)));
    row("amBAC", "amBAC", 22, enumFromName<TAreaMode>(u"amBAC"_s).value_or(TAreaMode(99)));
    row("tmDupCheck", "tmDupCheck", 4,
        enumFromName<TTransactionMode>(u"tmDupCheck"_s).value_or(TTransactionMode(99)));
    row("ttNone", "ttNone", 2, enumFromName<TTransactionType>(u"ttNone"_s).value_or(TTransactionType(99)));
    row("dttBlob", "dttBlob", 5, enumFromName<TDataType>(u"dttBlob"_s).value_or(TDataType(99)));
    row("alRight", "alRight", 2, enumFromName<TAlign>(u"alRight"_s).value_or(TAlign(99)));
    row("gtListBox", "gtListBox", 2, enumFromName<TGridType>(u"gtListBox"_s).value_or(TGridType(99)));
    row("gtEditOnly", "gtEditOnly", 4, enumFromName<TGridType>(u"gtEditOnly"_s).value_or(TGridType(99)));
    row("etInARec", "etInARec", 2, enumFromName<TEntryType>(u"etInARec"_s).value_or(TEntryType(99)));
    row("etOutARec", "etOutARec", 3, enumFromName<TEntryType>(u"etOutARec"_s).value_or(TEntryType(99)));
    row("itAutoRowCount", "itAutoRowCount", 5,
        enumFromName<TInputType>(u"itAutoRowCount"_s).value_or(TInputType(99)));
    row("ptCustom", "ptCustom", 3, enumFromName<TPopupType>(u"ptCustom"_s).value_or(TPopupType(99)));
    row("ftForeignKeyName", "ftForeignKeyName", 3,
        enumFromName<TFieldType>(u"ftForeignKeyName"_s).value_or(TFieldType(99)));
    row("atSearch", "atSearch", 4, enumFromName<TAreaType>(u"atSearch"_s).value_or(TAreaType(99)));
    row("gsHorizCenter", "gsHorizCenter", 5,
        enumFromName<TGradientStyle>(u"gsHorizCenter"_s).value_or(TGradientStyle(99)));
    row("bmEnglish", "bmEnglish", 1,
        enumFromName<TCurButtonCaptionMode>(u"bmEnglish"_s).value_or(TCurButtonCaptionMode(99)));
    row("gfNavButton", "gfNavButton", 2,
        enumFromName<TGradientFillapply>(u"gfNavButton"_s).value_or(TGradientFillapply(99)));
}

void tst_LibType::ordinals()
{
    QFETCH(int, ordinal);
    QFETCH(int, read);
    QCOMPARE(read, ordinal);
}

void tst_LibType::oneByteWide()
{
    static_assert(sizeof(TNickName) == 1 && sizeof(TAreaMode) == 1 && sizeof(TFieldType) == 1);
    static_assert(sizeof(TButtonSet) == 2);
    QCOMPARE(QMetaEnum::fromType<TNickName>().keyCount(), kNickNameCount);
    QCOMPARE(QMetaEnum::fromType<TAreaMode>().keyCount(), 23);
    QVERIFY(!enumFromName<TAreaMode>(u"amXX"_s));
}

void tst_LibType::buttonSetBits()
{
    const TButtonSet defaults{FindB, NewB, SaveB, CancelB, DeleteB, CloseB, HelpB};
    QCOMPARE(defaults.mask(), quint16(1567));
    const TButtonSet high = TButtonSet::fromMask(0xF800 | (1u << 2));
    int selected = 0;
    for (int i = 0; i < kNickNameCount; ++i)
        selected += high.contains(TNickName(i)) ? 1 : 0;
    QCOMPARE(selected, 1); // bits 11 to 15 select no button
    QVERIFY(high.contains(SaveB));
}

void tst_LibType::keyFields()
{
    QVERIFY(isKeyField(ftPrimaryKey));
    QVERIFY(isKeyField(ftMasterForeignKey));
    for (TFieldType t : {ftForeignKey, ftForeignKeyName, ftGeneral, ftNone})
        QVERIFY(!isKeyField(t));
}

void tst_LibType::formDataText_data()
{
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
    const auto set = buttonSetFromText(text);
    if (mask < 0) {
        QVERIFY(!set);
        return;
    }
    QVERIFY(set);
    QCOMPARE(int(set->mask()), mask);
    QCOMPARE(buttonSetToText(*set), written);
    QCOMPARE(enumName(amSA), u"amSA"_s);
}

QTEST_GUILESS_MAIN(tst_LibType)
#include "tst_libtype.moc"
