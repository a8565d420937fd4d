/*
 * Runs a generation request through a fixed sequence of checks and returns at the first refusal,
 * or returns the plan for the run when none applies. On the way the plan collects whether a
 * collected file is used and which sheet columns take the waybill and fare. The checks have
 * effects: they stamp the date, may ask the user and may save choices, so moving one changes what
 * has already happened when a later one refuses.
 */
#include "generationcheck.h"

#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace generation {

namespace {

// An empty text still refuses, since the refusal itself is set; the plan stays at its defaults.
GenerationCheck refused(const QString &text)
{
    return {GenerationRefusal{text}, {}};
}

GenerationCheck required(RequiredField field, const QString &text)
{
    return {GenerationRefusal{text, true, field}, {}};
}

// The sender title must name, address and reach the sender.
std::optional<QString> senderTitleRefusal(const std::optional<SenderTitleRow> &row)
{
    // A missing row counts as blank in every field, so it gets the message for the name, the first
    // field tested.
    const auto blank = [&row](QString SenderTitleRow::*field) {
        return !row || ((*row).*field).trimmed().isEmpty();
    };
    if (blank(&SenderTitleRow::name))
        return u"  송화주 타이틀 등록 프로그램의 송화주명이 비어 있습니다. 확인해 주세요"_s;
    if (blank(&SenderTitleRow::zip))
        return u"  송화주 타이틀 등록 프로그램의 우편번호가 비어 있습니다. 확인해 주세요"_s;
    if (blank(&SenderTitleRow::address1))
        return u"  송화주 타이틀 등록 프로그램의 주소가 비어 있습니다. 확인해 주세요"_s;
    if (blank(&SenderTitleRow::telephone))
        return u"  송화주 타이틀 등록 프로그램의 전화번호가 비어 있습니다. 확인해 주세요"_s;
    return std::nullopt;
}

} // namespace

// Only recheckEditedRow and rememberChoices may be left empty. The other functions are called
// without a null test, so the caller must set each one its request can reach.
GenerationCheck checkGeneration(const GenerationRequest &r)
{
    // The rows were checked and refined for the customer and layout they were loaded with.
    if (r.loadedRows > 0 && (r.customer != r.loadedCustomer || r.layout != r.loadedLayout))
        return refused(u"불러온 주문서는 거래처 "_s + r.loadedCustomer + u", 주문서 타입 "_s +
                       r.loadedLayout +
                       u"(으)로 불러온 것입니다.\r거래처나 주문서 타입을 되돌리거나 "
                       u"주문서를 다시 불러와 주세요."_s);
    // The row being edited counts as corrected.
    if (r.recheckEditedRow)
        r.recheckEditedRow();
    if (r.fixedSender && r.sender.isEmpty())
        return refused(u" 마스터 설정으로 인하여 현 업체는 송화주 타이틀 등록\r"
                       u" 프로그램에서 등록한 송화주명으로 출력해야 합니다."_s);
    GenerationPlan plan;
    if (r.layout == u"900"_s) {
        // Three outcomes are nested here: an error means the lookup failed, an empty optional
        // means no collected file, and the inner bool says whether it has numbers already. Only
        // true asks the user.
        const platform::Result<std::optional<bool>> numbered = r.collectedNumbered();
        if (!numbered)
            return refused(numbered.error());
        if (!*numbered)
            return refused(u" 헤당 주문서 타입에 해당되는 주문서가  수집파일목록에 없습니다.\r"
                           u" 900 타입은 주문서 수집을 통해서 자동으로 만들어진 파일만 적용 가능합니다."_s);
        if (**numbered && !r.confirmRenumbering())
            return refused({});
        plan.collected = true;
    }
    if (!r.defaultSender) {
        const platform::Result<std::optional<SenderTitleRow>> title = r.senderTitle();
        if (!title)
            return refused(title.error());
        if (const std::optional<QString> refusal = senderTitleRefusal(*title))
            return refused(*refusal);
    }
    const QString date = r.stampToday();
    if (r.loadFailed)
        return refused(
            u"액셀 파일"_s + QString::number(r.loadFailRow) +
            u"행번에 오류데이터가 있습니다.\r 오류데이터를 수정하신 다음에 다시 실행시켜 주세요. 같은 "
            u"에러가 반복되면 노를릭에 문의해 주세요. "_s);
    // rowsRead is a position from 0: 12 rows end at 11, and 11 + 1 matches. A load that stopped at
    // 7 gives 8 and is refused.
    if (r.rowsRead + 1 != r.sheetRows || r.sheetRows == 0)
        return refused(u"엑셀을 온전하게 로드하지 못했습니다.  다시 불러와 주세요."_s);

    // A second click while a generation runs does nothing.
    if (r.generating)
        return refused({});
    if (date.trimmed().isEmpty())
        return required(RequiredField::Date, u"생성일자를 입력하여 주세요."_s);
    if (r.customerValue.trimmed().isEmpty())
        return required(RequiredField::Customer, u"거래처를 입력하여 주세요."_s);
    if (r.layoutValue.trimmed().isEmpty())
        return required(RequiredField::Layout, u"주문서 타입을 입력하여 주세요."_s);
    if (r.filePath.trimmed().isEmpty())
        return refused(u"생성파일을 선택하여 주세요..."_s);
    if (!QFileInfo::exists(r.filePath))
        return {GenerationRefusal{r.filePath + u"이 존재하지 않습니다"_s, true}, {}};
    if (r.rememberChoices)
        r.rememberChoices();

    // The order sheet's waybill and fare columns.
    if (r.outgoing && r.openMarket) {
        const platform::Result<std::optional<SheetColumns>> columns = r.sheetColumns();
        if (!columns)
            return refused(columns.error());
        if (*columns) {
            plan.columns = **columns;
            if (r.sheetColumnCount < plan.columns.fare)
                return refused(
                    u" 주문서 매칭마스터 안에   주가운임  표시열 위치가 원본파일 열 위치 범위내에 있어야 "
                    u"합니다.   ."_s);
            // -1 passes through, as it asks for a separate column; anything lower falls back to
            // the first column.
            if (plan.columns.waybill < -1)
                plan.columns.waybill = 0;
            // A position past the end is pulled back to the last column: with 12 columns, 15
            // becomes 11.
            if (plan.columns.waybill >= r.sheetColumnCount)
                plan.columns.waybill = r.sheetColumnCount - 1;
        }
    }

    // The load's address refinement must fit the courier.
    const bool zipCourier = QStringList{u"01"_s, u"02"_s, u"04"_s, u"44"_s}.contains(r.courier);
    // Courier 06 needs the finished refinement in any case, the four zip couriers only while the
    // option is on.
    if ((r.courier == u"06"_s || (zipCourier && r.zipRefine)) && !r.refineDone)
        return refused(u" 정제시스템 오류 입니다. 주문서를 다시 불러서 작업해 주세요."_s);
    // With the option off, the rows must also have been loaded with it off, so unticking it after
    // a refined load means loading again.
    if (zipCourier && !r.zipRefine && !r.zipRefineOff)
        return refused(u" 주문서를 다시 불러와 주세요."_s);
    // A return batch is confirmed by the user and has no bundles.
    if (!r.outgoing)
        return {std::nullopt, plan};

    if (r.ownNumbering && r.bundlingSet)
        return refused(
            u" 자체송장체번 업로드설정  셋팅시에는 묶음처리를 할수 없습니다. 전산 담당자한테 문의 주세요."_s);
    if (r.bundlingShown) {
        if (r.customer.isEmpty())
            return refused(u"업체코드는 필수 등록입니다.."_s);
        if (r.bundling && r.bundleRule.trimmed().isEmpty())
            return refused(u"기초정보 등록에서 묶음 기준을 설정해 주세요."_s);
    }
    return {std::nullopt, plan};
}

} // namespace generation
