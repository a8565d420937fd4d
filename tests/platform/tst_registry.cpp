/*
 * Exercises a registry interface whose keys and values are kept in a QSettings file. The tests
 * write through TRegistry or RegistrySetting and read back through a second accessor, through
 * QSettings itself or from the raw file. All of them share one store in a temporary folder, which
 * initTestCase sets up and init empties before each test.
 */
#include "platform/registrykeys.h"
#include "platform/registrysetting.h"
#include "platform/tregistry.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TstRegistry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void missingKeyIsCreatedAndReadsEmpty();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void namesCompareWithoutCase_data();
    void namesCompareWithoutCase();
    void newNameKeepsFirstSpelling();
    void deleteValue();
    void deleteKeyRemovesSubtreeOnly();
    void accessorsSeeEachOthersWrites();
    void writesReachTheFile();
    void settingHelper();

private:
    // Opens the same store that TRegistry writes to, so a test can look at the stored groups and
    // their spelling directly. Each call makes a new QSettings object.
    static QSettings store()
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, u"NORLIK"_s, u"Registry"_s);
    }
    QTemporaryDir m_dir;
};

void TstRegistry::initTestCase()
{
    // Never touch the real user's settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // The path applies only to QSettings objects created afterwards, so it has to be set before
    // any accessor or store() is used.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    // Confirms the redirection before init clears the store. If it fails, Qt Test runs none of the
    // tests, and a store outside the temporary folder is left alone.
    QVERIFY2(store().fileName().startsWith(m_dir.path()), qPrintable(store().fileName()));
}

void TstRegistry::init()
{
    QSettings s = store();
    s.clear();
    s.sync();
}

// Opening a key that was never written succeeds, and a missing value reads as an empty text, so
// only valueExists tells missing from empty. The backslashes of the key become the group
// separators of QSettings.
void TstRegistry::missingKeyIsCreatedAndReadsEmpty()
{
    TRegistry reg;
    QVERIFY(reg.openKey(SettingsKey));
    QCOMPARE(reg.currentKey(), SettingsKey.toString());
    QCOMPARE(reg.readString(u"HomeDir"_s), QString());
    QCOMPARE(reg.readString(u"curServer"_s), QString());
    QVERIFY(!reg.valueExists(u"version"_s));
    QVERIFY(reg.valueNames().isEmpty());

    QVERIFY(reg.writeString(u"version"_s, u"1.01"_s));
    QCOMPARE(reg.readString(u"version"_s), u"1.01"_s);
    QVERIFY(reg.valueExists(u"version"_s));
    QCOMPARE(store().value(u"SOFTWARE/NORLIK/Parvex/info/version"_s).toString(), u"1.01"_s);

    // A path that names no key, empty or just a backslash, cannot be opened.
    QVERIFY(!reg.openKey(QString()));
    QVERIFY(!reg.openKey(u"\\"_s));
}

void TstRegistry::valuesRoundTrip_data()
{
    // Most rows hold characters with a meaning in a settings file: a bare comma would make a list,
    // a leading at sign marks an encoded type, and outer blanks, quotes or semicolons can be lost.
    // The empty row must exist after the write and still read as empty.
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << QString();
    QTest::newRow("korean") << u"파벡스 택배정보시스템"_s;
    QTest::newRow("windows folder") << u"C:\\Parvex\\"_s;
    QTest::newRow("menu entry with commas") << u"내메뉴,LB5101,LI5126"_s;
    QTest::newRow("comma and blank") << u"a, b"_s;
    QTest::newRow("blanks kept") << u"  12 "_s;
    QTest::newRow("leading at sign") << u"@Variant(x)"_s;
    QTest::newRow("quotes equals semicolon") << u"k=\"v\"; 'w'"_s;
    QTest::newRow("time stamp") << u"2026-12-26 08:40:00"_s;
}

void TstRegistry::valuesRoundTrip()
{
    QFETCH(QString, value);
    {
        // The writer is gone before the value is read, so the text comes from the store and not
        // from the object that wrote it.
        TRegistry reg;
        QVERIFY(reg.openKey(SettingsKey));
        QVERIFY(reg.writeString(u"value"_s, value));
    }
    TRegistry reg;
    QVERIFY(reg.openKey(SettingsKey));
    QVERIFY(reg.valueExists(u"value"_s));
    QCOMPARE(reg.readString(u"value"_s), value);
}

void TstRegistry::namesCompareWithoutCase_data()
{
    QTest::addColumn<QString>("writeKey");
    QTest::addColumn<QString>("writeName");
    QTest::addColumn<QString>("otherKey");
    QTest::addColumn<QString>("otherName");
    // The group as the first write spelled it. The second spelling must find this group and must
    // not add another beside it.
    QTest::addColumn<QString>("storedGroup");

    QTest::newRow("value name") << SettingsKey.toString() << u"UpdateVer"_s << SettingsKey.toString()
                                << u"Updatever"_s << u"SOFTWARE/NORLIK/Parvex/info"_s;
    QTest::newRow("key and value name")
        << SettingsKey.toString() << u"UpdateVer"_s << u"\\SOFTWARE\\norlik\\Parvex\\info"_s << u"Updatever"_s
        << u"SOFTWARE/NORLIK/Parvex/info"_s;
    QTest::newRow("menu key") << MyMenuKey.toString() << u"M01"_s << u"\\software\\NORLIK\\PARVEX\\mymenu"_s
                              << u"m01"_s << u"SOFTWARE/norlik/Parvex/MyMenu"_s;
    QTest::newRow("without leading backslash")
        << MistrelKey.toString() << u"dir_find9"_s << u"SOFTWARE\\NORLIK\\MISTREL\\INFO"_s << u"DIR_FIND9"_s
        << u"SOFTWARE/NorLik/Mistrel/info"_s;
}

void TstRegistry::namesCompareWithoutCase()
{
    QFETCH(QString, writeKey);
    QFETCH(QString, writeName);
    QFETCH(QString, otherKey);
    QFETCH(QString, otherName);
    QFETCH(QString, storedGroup);

    TRegistry first;
    QVERIFY(first.openKey(writeKey));
    QVERIFY(first.writeString(writeName, u"5"_s));

    TRegistry other;
    QVERIFY(other.openKey(otherKey));
    QVERIFY(other.valueExists(otherName));
    QCOMPARE(other.readString(otherName), u"5"_s);

    // A write through the other spelling updates the stored name in place.
    QVERIFY(other.writeString(otherName, u"6"_s));
    QCOMPARE(first.readString(writeName), u"6"_s);
    // One name is left, in its first spelling, although the last write used the other.
    QCOMPARE(other.valueNames(), QStringList{writeName});

    QSettings s = store();
    // QSettings may tell groups apart by case, so a second spelling could create a parallel
    // branch. One top group with one child shows that it did not.
    QCOMPARE(s.childGroups(), QStringList{u"SOFTWARE"_s});
    s.beginGroup(u"SOFTWARE"_s);
    QCOMPARE(s.childGroups().size(), 1);
    s.endGroup();
    QCOMPARE(s.value(storedGroup + u'/' + writeName).toString(), u"6"_s);
}

void TstRegistry::newNameKeepsFirstSpelling()
{
    TRegistry reg;
    QVERIFY(reg.openKey(u"\\SOFTWARE\\NORLIK\\Parvex\\info"_s));
    QVERIFY(reg.writeString(u"search-order"_s, u"1"_s));
    QVERIFY(reg.writeString(u"LI5135_column_order"_s, u"0,1,2"_s));
    // Differs from search-order only in case, so it replaces the value 1 with 2 and adds no third
    // name.
    QVERIFY(reg.writeString(u"Search-Order"_s, u"2"_s));

    QStringList names = reg.valueNames();
    names.sort();
    QCOMPARE(names, (QStringList{u"LI5135_column_order"_s, u"search-order"_s}));
    QCOMPARE(reg.readString(u"SEARCH-ORDER"_s), u"2"_s);

    // A key under a new parent spelling lands in the existing parent.
    TRegistry other;
    // SOFTWARE and NORLIK exist from the writes above and keep their spelling, while NorlikLogis
    // is new and is stored as written here.
    QVERIFY(other.openKey(u"\\Software\\Norlik\\NorlikLogis\\info"_s));
    QVERIFY(other.writeString(u"dir_find1"_s, u"C:\\orders"_s));
    QSettings s = store();
    QCOMPARE(s.value(u"SOFTWARE/NORLIK/NorlikLogis/info/dir_find1"_s).toString(), u"C:\\orders"_s);
}

void TstRegistry::deleteValue()
{
    TRegistry reg;
    QVERIFY(reg.openKey(SettingsKey));
    QVERIFY(reg.writeString(u"UpdateVer"_s, u"1234"_s));
    QVERIFY(reg.writeString(u"LastID"_s, u"kim"_s));

    QVERIFY(reg.deleteValue(u"updatever"_s));
    QVERIFY(!reg.valueExists(u"UpdateVer"_s));
    QCOMPARE(reg.readString(u"UpdateVer"_s), QString());
    QCOMPARE(reg.readString(u"LastID"_s), u"kim"_s);
    // Deleting reports whether there was something to delete, so a second attempt on the same name
    // fails like one on a name never written.
    QVERIFY(!reg.deleteValue(u"UpdateVer"_s));
    QVERIFY(!reg.deleteValue(u"neverWritten"_s));
}

void TstRegistry::deleteKeyRemovesSubtreeOnly()
{
    TRegistry reg;
    QVERIFY(reg.openKey(MyMenuKey));
    QVERIFY(reg.writeString(u"M01"_s, u"LB5101"_s));
    QVERIFY(reg.writeString(u"M02"_s, u"조회,LI5126,LI5135"_s));
    QVERIFY(reg.openKey(SettingsKey));
    QVERIFY(reg.writeString(u"version"_s, u"1.01"_s));

    QVERIFY(reg.deleteKey(u"\\SOFTWARE\\NORLIK\\PARVEX\\MYMENU"_s));
    // The key is gone after the first delete in another spelling, so deleting it again fails. The
    // settings key, a neighbour under the same parent, keeps its value.
    QVERIFY(!reg.deleteKey(MyMenuKey));
    QVERIFY(!reg.deleteKey(u"\\SOFTWARE\\NORLIK\\Nothing"_s));
    QCOMPARE(reg.readString(u"version"_s), u"1.01"_s);

    // Rewriting the menu after the delete starts from an empty key.
    TRegistry menu;
    QVERIFY(menu.openKey(MyMenuKey));
    QVERIFY(menu.valueNames().isEmpty());
    QCOMPARE(menu.readString(u"M02"_s), QString());
    QVERIFY(menu.writeString(u"M01"_s, u"LI5126"_s));
    QCOMPARE(menu.valueNames(), QStringList{u"M01"_s});

    // Deleting a parent takes its subkeys along.
    QVERIFY(reg.deleteKey(u"\\SOFTWARE\\NORLIK\\Parvex"_s));
    // Both accessors still have keys open below the deleted parent; they read empty values instead
    // of the old ones.
    QCOMPARE(menu.readString(u"M01"_s), QString());
    QCOMPARE(reg.readString(u"version"_s), QString());
}

void TstRegistry::accessorsSeeEachOthersWrites()
{
    TRegistry login;
    TRegistry mainForm;
    QVERIFY(login.openKey(SettingsKey));
    QVERIFY(mainForm.openKey(SettingsKey));

    QVERIFY(login.writeString(u"version"_s, u"1.02"_s));
    QCOMPARE(mainForm.readString(u"version"_s), u"1.02"_s);

    QVERIFY(mainForm.writeString(u"lastjuptime"_s, u"2026-12-26 09:00:00"_s));
    QCOMPARE(login.readString(u"LASTJUPTIME"_s), u"2026-12-26 09:00:00"_s);

    // The key is deleted while the other accessor has it open. That accessor sees the value
    // disappear, and its next write brings the key back without opening it again.
    QVERIFY(mainForm.deleteKey(SettingsKey));
    QCOMPARE(login.readString(u"version"_s), QString());
    QVERIFY(login.writeString(u"version"_s, u"1.03"_s));
    QCOMPARE(mainForm.readString(u"version"_s), u"1.03"_s);

    login.closeKey();
    QVERIFY(!login.isOpen());
    QCOMPARE(login.currentKey(), QString());
}

void TstRegistry::writesReachTheFile()
{
    // Another program (the updater) reads the same file: a write must not wait
    // for this process to end.
    TRegistry reg;
    QVERIFY(reg.openKey(SettingsKey));
    QVERIFY(reg.writeString(u"curServer"_s, u"127.0.0.1"_s));
    // Reads the raw file while reg is still alive, so the value cannot have been written by its
    // destructor.
    QFile f(store().fileName());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("127.0.0.1"));
}

void TstRegistry::settingHelper()
{
    // The helper holds a key and a value name and needs no open call. A second one in another
    // spelling reaches the same value, and the stored name stays UpdateVer.
    const platform::RegistrySetting updateVer{SettingsKey, u"UpdateVer"_s};
    QCOMPARE(updateVer.read(), QString());
    QVERIFY(updateVer.write(u"1234"_s));

    const platform::RegistrySetting sameValue{u"\\software\\norlik\\parvex\\INFO"_s, u"Updatever"_s};
    QCOMPARE(sameValue.read(), u"1234"_s);
    TRegistry reg;
    QVERIFY(reg.openKey(SettingsKey));
    QCOMPARE(reg.valueNames(), QStringList{u"UpdateVer"_s});
}

QTEST_GUILESS_MAIN(TstRegistry)
#include "tst_registry.moc"
