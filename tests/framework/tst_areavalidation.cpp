// The checks a data area runs before a save, and their messages.

#include "framework/areas/areavalidation.h"

#include <QTest>

using namespace Qt::StringLiterals;
using framework::areas::AreaField;
using framework::areas::EditKind;

// Feeds hand-made lists of fields to checkFields and compares the failure it returns with the
// expected field, text and caption. The data rows carry the answers of the two outside questions,
// is this field valid and is this key taken, and the test passes them on as lambdas, so the rows
// decide what checkFields hears. A second test counts how often the duplicate question is put.
Q_DECLARE_METATYPE(QList<framework::areas::AreaField>)

namespace {

AreaField field(EditKind kind, const QString &title, const QString &value, TFieldType ft = ftGeneral,
                bool required = false, bool validated = false)
{
    AreaField f;
    f.kind = kind;
    f.title = title;
    f.fieldType = ft;
    f.required = required;
    f.validated = validated;
    f.text = value;
    f.value = value.toDouble();
    return f;
}

} // namespace

class tst_AreaValidation : public QObject
{
    Q_OBJECT
private slots:
    void passes_data();
    void passes();
    void duplicateAskedOnlyForTheTaggedKey();
};

void tst_AreaValidation::passes_data()
{
    QTest::addColumn<QList<AreaField>>("fields");
    QTest::addColumn<bool>("editState");
    QTest::addColumn<QList<int>>("invalid"); // fields whose own check fails
    QTest::addColumn<bool>("duplicate");
    // Index into fields of the field the failure names; -1 means that no failure is expected, and
    // text and caption are then not compared.
    QTest::addColumn<int>("failing");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");

    const AreaField code = field(EditKind::Plain, u"부서코드"_s, u"100"_s, ftPrimaryKey);
    const AreaField name = field(EditKind::Plain, u"부서명"_s, u"영업부"_s, ftGeneral, true);
    const AreaField courier = field(EditKind::Pop, u"택배사"_s, u"99"_s, ftForeignKey, false, true);

    QTest::newRow("all good") << QList<AreaField>{code, name, courier} << false << QList<int>{} << false << -1
                              << QString() << QString();
    // The key is built with required false and still has to be filled, because its type is
    // ftPrimaryKey. Its two blanks count as empty.
    QTest::newRow("key empty")
        << QList<AreaField>{field(EditKind::Plain, u"부서코드"_s, u"  "_s, ftPrimaryKey), name} << false
        << QList<int>{} << false << 0 << u"부서코드 은(는) 필수 입력항목입니다.\r재입력 하십시요"_s
        << u"필수입력에러"_s;
    QTest::newRow("required number 0")
        << QList<AreaField>{code, field(EditKind::Num, u"수량"_s, u"0"_s, ftGeneral, true)} << false
        << QList<int>{} << false << 1 << u"수량 은(는) 필수 입력항목입니다.\r재입력 하십시요"_s
        << u"필수입력에러"_s;
    QTest::newRow("required date empty")
        << QList<AreaField>{code, field(EditKind::Cal, u"시작일자"_s, QString(), ftGeneral, true, true)}
        << false << QList<int>{} << false << 1 << u"시작일자 은(는) 필수 입력항목입니다.\r재입력 하십시요"_s
        << u"필수입력에러"_s;
    // Validity is the first pass, even after an empty required field.
    QTest::newRow("unknown code first")
        << QList<AreaField>{field(EditKind::Plain, u"부서코드"_s, QString(), ftPrimaryKey), courier} << false
        << QList<int>{1} << false << 1 << u"택배사 이(가) 유효하지 않습니다.\r재입력 하십시요"_s
        << u"유효성에러"_s;
    // Index 0 is listed as invalid and the field is marked validated, yet no failure is expected:
    // the kind Plain keeps the validity question from counting.
    QTest::newRow("plain edits have no validity pass")
        << QList<AreaField>{field(EditKind::Plain, u"비고"_s, u"x"_s, ftGeneral, false, true)} << false
        << QList<int>{0} << false << -1 << QString() << QString();

    // A tagged copy, so that code itself stays untagged for the last row.
    AreaField tagged = code;
    tagged.tag = framework::areas::kDuplicateCheckTag;
    QTest::newRow("duplicate key on insert")
        << QList<AreaField>{tagged, name} << false << QList<int>{} << true << 0
        << u"부서코드 의 키가 중복되었습니다.\r재입력 하십시요"_s << u"키중복에러"_s;
    // The duplicate lambda would answer true here, but editState is true, so the key found is
    // taken as the record's own.
    QTest::newRow("own row while editing")
        << QList<AreaField>{tagged, name} << true << QList<int>{} << true << -1 << QString() << QString();
    QTest::newRow("duplicate without tag")
        << QList<AreaField>{code, name} << false << QList<int>{} << true << -1 << QString() << QString();
}

void tst_AreaValidation::passes()
{
    QFETCH(QList<AreaField>, fields);
    QFETCH(bool, editState);
    QFETCH(QList<int>, invalid);
    QFETCH(bool, duplicate);
    QFETCH(int, failing);
    QFETCH(QString, text);
    QFETCH(QString, caption);

    const auto failure = framework::areas::checkFields(
        fields, editState, [&](int i) { return !invalid.contains(i); }, [&] { return duplicate; });
    // Has to come before the dereferences below: QCOMPARE leaves the test when presence and
    // expectation differ, so failure->field is read just when a failure exists.
    QCOMPARE(failure.has_value(), failing >= 0);
    if (!failure)
        return;
    QCOMPARE(failure->field, failing);
    QCOMPARE(failure->text, text);
    QCOMPARE(failure->caption, caption);
}

void tst_AreaValidation::duplicateAskedOnlyForTheTaggedKey()
{
    AreaField key = field(EditKind::Plain, u"코드"_s, u"1"_s, ftPrimaryKey);
    int asked = 0;
    const auto dup = [&] {
        ++asked;
        return false;
    };
    // Both lists in this test hold Plain fields with validated false, so the validity argument can
    // stay empty.
    QVERIFY(!framework::areas::checkFields({key}, false, {}, dup));
    QCOMPARE(asked, 0);
    key.tag = framework::areas::kDuplicateCheckTag;
    // The tagged key stands in the list twice and dup answers false, so nothing stops the pass
    // early; a count of 1 shows one question for the whole list, not one per tagged field.
    QVERIFY(!framework::areas::checkFields({key, key}, false, {}, dup));
    QCOMPARE(asked, 1);
}

QTEST_APPLESS_MAIN(tst_AreaValidation)
#include "tst_areavalidation.moc"
