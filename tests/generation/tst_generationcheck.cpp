// The generation's checks without the screen: each refusal with its text,
// and what they asked of the screen and the database on the way.

#include "generation/generationcheck.h"

#include <QTemporaryFile>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace generation;

using Change = std::function<void(GenerationRequest &)>;
// Lets a std::function travel through QVariant, which addColumn and QFETCH need for the "change"
// column.
Q_DECLARE_METATYPE(Change)

namespace {

// Expected both when no title row is found and when the row's name is blank.
const QString kTitleName = u"  송화주 타이틀 등록 프로그램의 송화주명이 비어 있습니다. 확인해 주세요"_s;

// A look-up whose statement failed: its reason is the refusal.
template <typename T> std::function<platform::Result<T>()> failedRead()
{
    // T differs with the look-up: an optional flag, an optional title row or optional columns. The
    // rows that use this helper expect exactly "db" as the refusal's text.
    return [] { return platform::Result<T>(platform::failure(u"db"_s)); };
}

} // namespace

// One table drives one test. refusals_data() lists small changes to a request that would otherwise
// run, and refusals() builds that request, applies the change, wraps the request's functions so
// that calls are recorded, and compares the outcome of checkGeneration() with the row. No screen
// or database is needed, because the request carries its look-ups as functions.
class TestGenerationCheck : public QObject
{
    Q_OBJECT
private slots:
    // A QTemporaryFile has a name on disk only once it is opened. The file stays for the whole
    // run, so the base request's path exists.
    void initTestCase() { QVERIFY(m_file.open()); }
    void refusals_data();
    void refusals();

private:
    QTemporaryFile m_file;
};

void TestGenerationCheck::refusals_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("field");
    // Compared as a whole, so a check that moves before or after another one fails its row even
    // when the refusal's text is unchanged.
    QTest::addColumn<QString>("asked"); // what the checks asked, in order
    // Three numbers joined by spaces: "0 2 5" is not collected, waybill column 2, fare column 5.
    // Empty for a refusal, where it is not compared.
    QTest::addColumn<QString>("plan");  // collected, waybill and fare columns of a run

    const int none = int(RequiredField::None);
    // What a plain run asks. A refusal listed with this value comes after the choices were
    // remembered, one with "recheck today" before that.
    const QString all = u"recheck today remember"_s;
    const QString withColumns = u"recheck today remember columns"_s;
    const auto row = [&](const char *name, const Change &change, const QString &text, const QString &asked,
                         int field = int(RequiredField::None)) {
        QTest::newRow(name) << change << false << text << field << asked << QString();
    };
    const auto runs = [&](const char *name, const Change &change, const QString &asked, const QString &plan) {
        QTest::newRow(name) << change << true << QString() << none << asked << plan;
    };

    runs(
        "checked rows go", [](GenerationRequest &) {}, all, u"0 0 0"_s);
    // Nothing at all is asked here: the comparison with the loaded customer comes before even the
    // re-check of the edited row.
    row("loaded for another customer", [](GenerationRequest &r) { r.customer = u"C2"_s; },
        u"불러온 주문서는 거래처 C1, 주문서 타입 101(으)로 불러온 것입니다.\r거래처나 주문서 타입을 "
        u"되돌리거나 "
        u"주문서를 다시 불러와 주세요."_s,
        {});
    runs(
        "another customer before a load",
        [](GenerationRequest &r) {
            // With no rows loaded there is nothing that could belong to another customer, so the
            // same mismatch passes.
            r.loadedRows = 0;
            r.customer = u"C2"_s;
        },
        all, u"0 0 0"_s);
    row(
        "fixed sender without a title", [](GenerationRequest &r) { r.fixedSender = true; },
        u" 마스터 설정으로 인하여 현 업체는 송화주 타이틀 등록\r 프로그램에서 등록한 송화주명으로 출력해야 합니다."_s,
        u"recheck"_s);

    // The optional has three meanings: no value is a file that is not in the collected list, true
    // is a listed file that already has numbers and needs a confirmation, false is a listed file
    // that goes on without a question.
    const auto collected = [](std::optional<bool> numbered) {
        return [numbered](GenerationRequest &r) {
            // Both change together, or the row would stop at the comparison with the loaded layout
            // and never reach the look-up.
            r.layout = r.loadedLayout = u"900"_s;
            r.collectedNumbered = [numbered] { return platform::Result<std::optional<bool>>(numbered); };
        };
    };
    row("layout 900 without a collected file", collected(std::nullopt),
        u" 헤당 주문서 타입에 해당되는 주문서가  수집파일목록에 없습니다.\r"
        u" 900 타입은 주문서 수집을 통해서 자동으로 만들어진 파일만 적용 가능합니다."_s,
        u"recheck collected"_s);
    // Declining is a refusal with an empty text: the run stops without a further message, and the
    // date is not asked for.
    row(
        "layout 900 renumbering declined",
        [=](GenerationRequest &r) {
            collected(true)(r);
            r.confirmRenumbering = [] { return false; };
        },
        {}, u"recheck collected confirm"_s);
    runs("layout 900 renumbering agreed", collected(true), u"recheck collected confirm today remember"_s,
         u"1 0 0"_s);
    runs("layout 900 collected file", collected(false), u"recheck collected today remember"_s, u"1 0 0"_s);
    row(
        "layout 900 read failed",
        [](GenerationRequest &r) {
            r.layout = r.loadedLayout = u"900"_s;
            r.collectedNumbered = failedRead<std::optional<bool>>();
        },
        u"db"_s, u"recheck collected"_s);

    // Turning the default sender off is what makes the check look the title up; the other rows
    // leave it as it is and never ask for "title".
    const auto title = [](std::optional<SenderTitleRow> row) {
        return [row](GenerationRequest &r) {
            r.defaultSender = false;
            r.senderTitle = [row] { return platform::Result<std::optional<SenderTitleRow>>(row); };
        };
    };
    const SenderTitleRow full{u"보내는이"_s, u"12345"_s, u"서울"_s, u"0212345678"_s};
    runs("sender title", title(full), u"recheck title today remember"_s, u"0 0 0"_s);
    row("no sender title", title(std::nullopt), kTitleName, u"recheck title"_s);
    // A name of one space counts as missing and gives the same text as no title row.
    row("sender title without name", title(SenderTitleRow{u" "_s, u"12345"_s, u"서울"_s, u"02"_s}),
        kTitleName, u"recheck title"_s);
    row("sender title without zip", title(SenderTitleRow{u"a"_s, {}, u"서울"_s, u"02"_s}),
        u"  송화주 타이틀 등록 프로그램의 우편번호가 비어 있습니다. 확인해 주세요"_s, u"recheck title"_s);
    row("sender title without address", title(SenderTitleRow{u"a"_s, u"1"_s, {}, u"02"_s}),
        u"  송화주 타이틀 등록 프로그램의 주소가 비어 있습니다. 확인해 주세요"_s, u"recheck title"_s);
    row("sender title without telephone", title(SenderTitleRow{u"a"_s, u"1"_s, u"서울"_s, {}}),
        u"  송화주 타이틀 등록 프로그램의 전화번호가 비어 있습니다. 확인해 주세요"_s, u"recheck title"_s);
    row(
        "sender title read failed",
        [](GenerationRequest &r) {
            r.defaultSender = false;
            r.senderTitle = failedRead<std::optional<SenderTitleRow>>();
        },
        u"db"_s, u"recheck title"_s);

    // The row number of the failed load goes into the text, here 7.
    row(
        "a wrong value in the file",
        [](GenerationRequest &r) {
            r.loadFailed = true;
            r.loadFailRow = 7;
        },
        u"액셀 파일7행번에 오류데이터가 있습니다.\r 오류데이터를 수정하신 다음에 다시 실행시켜 주세요. 같은 "
        u"에러가 반복되면 노를릭에 문의해 주세요. "_s,
        u"recheck today"_s);
    // The base request has read 4 for 5 sheet rows, which counts as complete; 2 does not.
    row(
        "file read in part", [](GenerationRequest &r) { r.rowsRead = 2; },
        u"엑셀을 온전하게 로드하지 못했습니다.  다시 불러와 주세요."_s, u"recheck today"_s);
    // Here -1 is still one less than 0 sheet rows, just as 4 is one less than 5, so comparing the
    // two numbers alone would let an empty sheet pass.
    row(
        "no rows kept",
        [](GenerationRequest &r) {
            r.sheetRows = 0;
            r.rowsRead = -1;
        },
        u"엑셀을 온전하게 로드하지 못했습니다.  다시 불러와 주세요."_s, u"recheck today"_s);
    // A second run is refused with an empty text, so nothing is shown for it.
    row(
        "a run under way", [](GenerationRequest &r) { r.generating = true; }, {}, u"recheck today"_s);
    row(
        "no date", [](GenerationRequest &r) { r.stampToday = [] { return u" "_s; }; },
        u"생성일자를 입력하여 주세요."_s, u"recheck today"_s, int(RequiredField::Date));
    // customerValue is changed and customer stays C1, so the comparison with the loaded customer
    // passes and the required-field check is the one that answers.
    row(
        "no customer", [](GenerationRequest &r) { r.customerValue = u" "_s; }, u"거래처를 입력하여 주세요."_s,
        u"recheck today"_s, int(RequiredField::Customer));
    row(
        "no layout", [](GenerationRequest &r) { r.layoutValue.clear(); }, u"주문서 타입을 입력하여 주세요."_s,
        u"recheck today"_s, int(RequiredField::Layout));
    row(
        "no file", [](GenerationRequest &r) { r.filePath = u" "_s; }, u"생성파일을 선택하여 주세요..."_s,
        u"recheck today"_s);
    // The path is only known at run time, so the text holds %file and refusals() puts the
    // request's path in its place.
    row(
        "file gone", [](GenerationRequest &r) { r.filePath += u".gone"_s; }, u"%file이 존재하지 않습니다"_s,
        u"recheck today"_s);

    const auto columns = [](int waybill, int fare) {
        return [waybill, fare](GenerationRequest &r) {
            r.openMarket = true;
            r.sheetColumns = [waybill, fare] {
                return platform::Result<std::optional<SheetColumns>>(SheetColumns{waybill, fare});
            };
        };
    };
    // The base look-up finds no columns; that is no error, and the plan keeps 0 for both.
    runs(
        "open market without matching columns", [](GenerationRequest &r) { r.openMarket = true; },
        withColumns, u"0 0 0"_s);
    runs("open market columns", columns(2, 5), withColumns, u"0 2 5"_s);
    // A waybill column of -1 is kept as it is, and fare column 10 is still inside a sheet of 10
    // columns.
    runs("open market waybill column of its own", columns(-1, 10), withColumns, u"0 -1 10"_s);
    // Waybill column 12 in a sheet of 10 columns is brought back to 9 and the run goes on, while a
    // fare column out of range is refused in the next row.
    runs("open market waybill column beyond the sheet", columns(12, 3), withColumns, u"0 9 3"_s);
    row("open market fare column beyond the sheet", columns(2, 11),
        u" 주문서 매칭마스터 안에   주가운임  표시열 위치가 원본파일 열 위치 범위내에 있어야 합니다.   ."_s,
        withColumns);
    row(
        "open market columns read failed",
        [](GenerationRequest &r) {
            r.openMarket = true;
            r.sheetColumns = failedRead<std::optional<SheetColumns>>();
        },
        u"db"_s, withColumns);
    // The same columns are refused for an outgoing run. With outgoing off they are not even asked
    // for, so "columns" is missing from the calls.
    runs(
        "open market returns without columns",
        [=](GenerationRequest &r) {
            columns(2, 11)(r);
            r.outgoing = false;
        },
        all, u"0 0 0"_s);

    const QString refine = u" 정제시스템 오류 입니다. 주문서를 다시 불러서 작업해 주세요."_s;
    // The courier code alone is enough for this refusal; courier 04 below also needs zipRefine to
    // be on.
    row(
        "courier 06 not refined", [](GenerationRequest &r) { r.courier = u"06"_s; }, refine, all);
    row(
        "zip courier refining, not refined",
        [](GenerationRequest &r) {
            r.courier = u"04"_s;
            r.zipRefine = true;
        },
        refine, all);
    // Neither zipRefine nor zipRefineOff is set, so the load does not match the setting and the
    // file must be loaded again. With zipRefineOff set, as in the next row, the run passes.
    row(
        "zip courier loaded refining", [](GenerationRequest &r) { r.courier = u"44"_s; },
        u" 주문서를 다시 불러와 주세요."_s, all);
    runs(
        "zip courier loaded without refining",
        [](GenerationRequest &r) {
            r.courier = u"02"_s;
            r.zipRefineOff = true;
        },
        all, u"0 0 0"_s);

    const auto ownNumbersBundled = [](GenerationRequest &r) { r.ownNumbering = r.bundlingSet = true; };
    row("own numbers bundled", ownNumbersBundled,
        u" 자체송장체번 업로드설정  셋팅시에는 묶음처리를 할수 없습니다. 전산 담당자한테 문의 주세요."_s,
        all);
    runs(
        "returns not bundled",
        [=](GenerationRequest &r) {
            ownNumbersBundled(r);
            r.outgoing = false;
        },
        all, u"0 0 0"_s);
    // loadedRows is 0 so that the empty customer does not stop at the comparison with the load,
    // and customerValue keeps C1 so that the required-field check passes. Only then does the
    // bundling check get its turn.
    row(
        "bundling without a customer",
        [](GenerationRequest &r) {
            r.loadedRows = 0;
            r.customer.clear();
            r.bundlingShown = true;
        },
        u"업체코드는 필수 등록입니다.."_s, all);
    const auto bundlingBy = [](const QString &rule) {
        return [rule](GenerationRequest &r) {
            r.bundlingShown = r.bundling = true;
            r.bundleRule = rule;
        };
    };
    // A rule of one space counts as no rule.
    row("bundling without a rule", bundlingBy(u" "_s), u"기초정보 등록에서 묶음 기준을 설정해 주세요."_s,
        all);
    runs("bundling with a rule", bundlingBy(u"1"_s), all, u"0 0 0"_s);
}

// The order matters: base request first, then the row's change, then the recording wrappers, then
// the check.
void TestGenerationCheck::refusals()
{
    QFETCH(Change, change);
    QFETCH(bool, runs);
    QFETCH(QString, text);
    QFETCH(int, field);
    QFETCH(QString, asked);
    QFETCH(QString, plan);

    QStringList calls;
    GenerationRequest r;
    r.customer = r.loadedCustomer = r.customerValue = u"C1"_s;
    r.layout = r.loadedLayout = r.layoutValue = u"101"_s;
    // A count above 0 switches on the comparison of customer and layout with those of the load.
    r.loadedRows = 5;
    r.rowsRead = 4;
    r.sheetRows = 5;
    r.filePath = m_file.fileName();
    r.sheetColumnCount = 10;
    r.courier = u"03"_s;
    r.recheckEditedRow = [] {};
    r.collectedNumbered = [] { return platform::Result<std::optional<bool>>(std::nullopt); };
    r.confirmRenumbering = [] { return true; };
    r.senderTitle = [] { return platform::Result<std::optional<SenderTitleRow>>(std::nullopt); };
    r.sheetColumns = [] { return platform::Result<std::optional<SheetColumns>>(std::nullopt); };
    r.stampToday = [] { return u"20261230"_s; };
    r.rememberChoices = [] {};
    // Applied before the wrapping below, so that a function the row puts in is recorded too.
    change(r);
    // Each function notes that it was asked, whatever the row put in its place.
    const auto note = [&calls](const char *name, auto &function) {
        // A function that is not set stays unset, so the check does not see one that was never
        // given. The init capture copies the old function before the assignment replaces it.
        if (function)
            function = [&calls, name, inner = function] {
                calls << QString::fromLatin1(name);
                return inner();
            };
    };
    note("recheck", r.recheckEditedRow);
    note("collected", r.collectedNumbered);
    note("confirm", r.confirmRenumbering);
    note("title", r.senderTitle);
    note("today", r.stampToday);
    note("remember", r.rememberChoices);
    note("columns", r.sheetColumns);

    const GenerationCheck check = checkGeneration(r);
    QCOMPARE(!check.refusal, runs);
    if (!runs) {
        // A missing file is named, and asked about as an empty field is.
        const bool named = text.contains(u"%file"_s);
        QCOMPARE(check.refusal->text, QString(text).replace(u"%file"_s, r.filePath));
        QCOMPARE(int(check.refusal->field), field);
        // The user is asked to confirm for a missing date, customer or layout and for a file that
        // is gone, but not for an empty path, whose text names no file.
        QCOMPARE(check.refusal->confirmation, named || field != int(RequiredField::None));
    } else {
        QCOMPARE(u"%1 %2 %3"_s.arg(int(check.plan.collected))
                     .arg(check.plan.columns.waybill)
                     .arg(check.plan.columns.fare),
                 plan);
    }
    // Compared for runs and refusals alike, so a refusal must also have stopped asking at the
    // right point.
    QCOMPARE(calls.join(u' '), asked);
}

QTEST_GUILESS_MAIN(TestGenerationCheck)
#include "tst_generationcheck.moc"
