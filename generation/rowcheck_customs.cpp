// The customs checks of an order row, for customers whose orders carry customs data.

#include "framework/lib_general.h"
#include "orderfields.h"
#include "rowcheck.h"
#include "rowcheckrow.h"

using namespace Qt::StringLiterals;

namespace generation {

namespace {

// One field of the broker "1" group: texts of a missing column, an empty
// value, a value too long and, for English fields, a value with other characters.
struct BrokerField
{
    // The code the cell is read under; a layout without it yields only the missing text, and the
    // tests on the value are skipped.
    QString code;
    // Texts come in pairs: the first is written when the row's error column is still empty, the
    // second goes behind errors already there. The second must bring its own separator, because
    // nothing is put between the two.
    QString missing, missingAppended;
    QString empty, emptyAppended;
    // Counted in UTF-16 units of the trimmed value, and still allowed itself: with 25, a value of
    // 25 passes and one of 26 gets the too-long text.
    int maxLength;
    QString tooLong, tooLongAppended;
    // Entries that end at the too-long pair keep this false, and their empty last texts are then
    // not used.
    bool english = false;
    QString notEnglish = {}, notEnglishAppended = {};
};

// Builds the same appended text as the one-argument add(). The mapped() helper in customs() takes
// both texts, so the usual pair has to be spelled out for it.
QString commaBlank(const QString &plain)
{
    return u", "_s + plain;
}

// The order of the entries is the order in which their errors are appended to the row.
const QList<BrokerField> &brokerFields()
{
    // Built once, on the first call. The entries are filled by position, so a member inserted or
    // moved in BrokerField shifts the texts of all entries.
    static const QList<BrokerField> fields = {
        {u"GTBUHO"_s, u"개인통관부호 항목이 매칭누락"_s, u", 개인통관부호 항목 누락"_s,
         u"개인통관부호 항목이 누락"_s, u", 개인통관부호항목 누락"_s, 25, u"개인통관부호드 길이 오류."_s,
         u", 개인통관부호드 길이 오류."_s},
        {u"BALGUK"_s, u"발송국가항목이 매칭누락."_s, u", 발송국가 항목 누락"_s, u"발송국가 항목이 누락"_s,
         u", 발송국가항목 누락"_s, 2, u"발송국가 길이 오류."_s, u", 발송국가 길이 오류."_s},
        {u"SNDENG"_s, u"송화인영문명 항목이 매칭누락."_s, u", 송화인영문명 항목 누락"_s,
         u"송화인영문명  항목이 누락"_s, u", 송화인영문명 누락"_s, 30, u"송화인영문명 길이 오류."_s,
         u", 송화인영문명 길이 오류."_s, true, u"송화인영문명 데이터 오류."_s,
         u", 송화인영문명 데이터 오류."_s},
        {u"SADENG"_s, u"송화인영문주소명 항목 매칭누락."_s, u", 송화인영문주소명 항목 누락"_s,
         u"송화인영문주소명  항목이 누락"_s, u", 송화인영문주소명 누락"_s, 120,
         u"송화인영문주소명 길이 오류."_s, u", 송화인영문주소명 길이 오류."_s, true,
         u"송화인영문주소명 데이터 오류."_s, u", 송화인영문주소명 데이터 오류."_s},
        {u"CTYCDE"_s, u"송화인도시코드항목 매칭누락."_s, u", 송화인도시코드 항목 누락"_s,
         u"송화인도시코드 항목이 누락"_s, u", 송화인도시코드항목 누락"_s, 3, u"송화인도시코드 길이 오류."_s,
         u", 송화인도시코드 길이 오류."_s},
        {u"MEMENG"_s, u"수취인영문명 항목이 매칭누락."_s, u", 수취인영문명 항목 누락"_s,
         u"수취인영문명  항목이 누락"_s, u", 수취인영문명 누락"_s, 30, u"수취인영문명 길이 오류."_s,
         u",수취인영문명 길이 오류."_s, true, u"수취인영문명 데이터 오류."_s,
         u", 수취인영문명 데이터 오류."_s},
        {u"OWNENG"_s, u"수취인주소영문명 항목이 매칭누락."_s, u", 수취인주소영문명 항목 누락"_s,
         u"수취인주소영문명  항목이 누락"_s, u", 수취인주소영문명 누락"_s, 120,
         u"수취인주소영문명 길이 오류."_s, u", 수취인주소영문명 길이 오류."_s, true,
         u"수취인주소영문명 데이터 오류."_s, u", 수취인주소영문명 데이터 오류."_s},
        {u"GUKGAA"_s, u"수취인국가 항목이 매칭누락."_s, u", 수취인국가 항목 누락"_s,
         u"수취인국가 항목이 누락"_s, u", 수취인국가항목 누락"_s, 2, u"수취인국가 길이 오류."_s,
         u", 수취인국가 길이 오류."_s},
        {u"MTYCDE"_s, u"수취인도시코드항목 매칭누락."_s, u", 수취인도시코드 항목 누락"_s,
         u"수취인도시코드 항목이 누락"_s, u", 수취인도시코드 항목이 누락"_s, 3,
         u"수취인 도시코드 길이 오류."_s, u", 수취인도시코드 길이 오류."_s},
        {u"ITMSIN"_s, u"신고용상품 항목이 매칭누락."_s, u",신고용상품 항목 누락"_s,
         u"신고용상품명  항목이 누락"_s, u", 신고용상품명  항목이 누락"_s, 30, u"신고용상품 길이 오류."_s,
         u", 신고용상품 길이 오류."_s, true, u"신고용상품 데이터 오류."_s, u",신고용상품 데이터 오류."_s},
        {u"TONGAA"_s, u"통지처국가 항목이 매칭누락."_s, u", 통지처국가 항목 누락"_s,
         u" 통지처국가 항목이 누락"_s, u", 통지처국가항목 누락"_s, 2, u"통지처국가 길이 오류."_s,
         u", 통지처국가 길이 오류."_s},
        {u"TTYCDE"_s, u"통지처도시코드항목 매칭누락."_s, u", 통지처도시코드 항목 누락"_s,
         u"통지처도시코드 항목이 누락"_s, u", 통지처도시코드항목 누락"_s, 3, u"통지처 도시코드 길이 오류."_s,
         u", 통지처도시코드 길이 오류."_s},
        {u"HWUNBU"_s, u"화물운송업체주선자부호 항목 매칭누락."_s, u", 화물운송업체주선자부호 항목 누락"_s,
         u" 화물운송업체주선자부호 항목 누락"_s, u", 화물운송업체주선자부호항목 누락"_s, 10,
         u"화물운송업체주선자부호항목 길이 오류."_s, u", 화물운송업체주선자부호항목 길이 오류."_s},
    };
    return fields;
}

} // namespace

// Runs through the tests without stopping at the first error, so a row collects the texts of all
// the fields that fail. Import and re-check share the tests; they differ in the defaults an import
// writes into blank cells and in how a blank receiver kind is judged.
void OrderRowCheck::customs(Row &r)
{
    if (m_customer.customs != u"Y")
        return;
    const bool import = r.path == Path::Import;
    // Tests whether the layout has the column, and reports a missing one on the row. It stands
    // before the value conditions in the tests below, so the missing column is reported even where
    // the value would not be required.
    const auto mapped = [&](const QString &code, const QString &missing, const QString &appended) {
        if (r.has(code))
            return true;
        r.add(missing, appended);
        return false;
    };
    // For testing only: the cell keeps its outer blanks unless a test writes the value back.
    const auto trimmed = [&](const QString &code) { return r.v(code).trimmed(); };
    // A required number: commas out (written back), then not empty, digits, not "0".
    const auto requiredNumber = [&](const QString &code, const QString &message) {
        // "1,200" is stored as "1200" before it is tested, so the cell loses its commas even when
        // the number is then refused.
        const QString value = r.v(code).remove(u',');
        r.set(code, value);
        if (value.trimmed().isEmpty() || !gf_IsNumber(value) || value == u"0")
            r.add(message);
    };

    // 1 to 5: the seller and the buying or shipping agent.
    QString s;
    // Without the column s stays empty, and neither the seller nor the agent fields below are
    // required.
    if (mapped(u"PANGBN"_s, u"판매자유형 항목이 누락"_s, u", 판매자유형 항목이 누락"_s)) {
        s = r.v(u"PANGBN"_s).toUpper();
        // A blank import cell becomes "Z" while s stays empty, so the row still gets the format
        // error and the user sees that a default was put in. A re-check then reads the "Z" and
        // accepts it.
        r.set(u"PANGBN"_s, import && s.isEmpty() ? u"Z"_s : s);
        if (s != u"A" && s != u"B" && s != u"C" && s != u"Z")
            r.add(u"판매자유형 형식오류."_s);
    }
    // The kind decides what is required: A, B and C need the seller's registration, B and C also
    // the agent's registration or name, and Z the seller's name if no registration is given.
    const bool registered = s == u"A" || s == u"B" || s == u"C";
    const bool agent = s == u"B" || s == u"C";
    // Read ahead of its own test because the name test needs it too. A missing column counts as an
    // empty registration there.
    const QString reg = r.has(u"PANREG"_s) ? trimmed(u"PANREG"_s) : QString();
    if (mapped(u"PANREG"_s, u"판매자등록부호 항목 누락"_s, u", 판매자등록부호 항목 누락"_s) && registered) {
        if (reg.isEmpty())
            r.add(u"해외판매자등록부호 필수입력 오류."_s, u",해외판매자등록부호 필수입력 오류."_s);
        else if (reg.size() > 9)
            r.add(u"해외판매자등록부호 길이 오류."_s, u",해외판매자등록부호길이 오류."_s);
    }
    // For kind "Z" with a blank PANREG the name must have 1 to 150 characters; with any PANREG
    // value the name is not looked at.
    if (mapped(u"PANNME"_s, u"판매자상호 항목 누락"_s, u", 판매자상호 항목 누락"_s) && reg.isEmpty() &&
        s == u"Z") {
        const QString name = trimmed(u"PANNME"_s);
        if (name.isEmpty())
            r.add(u"해외판매자상호 필수입력 오류."_s, u",해외판매자상호 필수입력 오류."_s);
        else if (name.size() > 150)
            r.add(u"해외판매자상호 길이 오류."_s, u",해외판매자상호 길이 오류."_s);
    }
    // The same pattern as for the seller: a registration of up to 10 characters, or else a name of
    // up to 50. For kind B or C a blank registration gets its own error even when the name is
    // filled.
    const QString agentReg = r.has(u"AGTREG"_s) ? trimmed(u"AGTREG"_s) : QString();
    if (mapped(u"AGTREG"_s, u"구매/배송대행자등록부호 항목 누락"_s, u", 구매/배송대행자등록부호 누락"_s) &&
        agent) {
        if (agentReg.isEmpty())
            r.add(u"구매/배송대행자등록부호 필수 오류."_s, u",구매/배송대행자등록부호 필수 오류."_s);
        else if (agentReg.size() > 10)
            r.add(u"구매/배송대행자등록부호 길이 오류."_s, u",구매/배송대행자등록부호 길이 오류."_s);
    }
    if (mapped(u"AGTNME"_s, u"구매/배송대행자상호 항목 누락"_s, u", 구매/배송대행자상호 항목 누락"_s) &&
        agent && agentReg.isEmpty()) {
        const QString name = trimmed(u"AGTNME"_s);
        if (name.isEmpty())
            r.add(u"구매/배송대행자상호 필수 오류."_s, u",구매/배송대행자상호 필수 오류."_s);
        else if (name.size() > 50)
            r.add(u"구매/배송대행자상호 길이 오류."_s, u",구매/배송대행자상호 길이 오류."_s);
    }

    // 6, 7: the sales intermediary.
    if (mapped(u"MIDREG"_s, u"판매중개자부 항목 누락"_s, u", 판매중개자부 누락"_s) &&
        trimmed(u"MIDREG"_s).size() > 9)
        r.add(u"판매중개자부호 길이 오류."_s, u",판매중개자부호 길이 오류.."_s);
    // The name is required only if the registration column exists and is blank. Without that
    // column only its missing text is reported.
    if (mapped(u"MIDNME"_s, u"판매중개자상호 누락"_s, u", 판매중개자상호 누락"_s) && r.has(u"MIDREG"_s) &&
        trimmed(u"MIDREG"_s).isEmpty()) {
        const QString name = trimmed(u"MIDNME"_s);
        if (name.isEmpty())
            r.add(u"판매중개자상호 필수 입력 "_s, u",판매중개자상호 필수 입력."_s);
        else if (name.size() > 150)
            r.add(u"판매중개자상호 길이 오류."_s, u",판매중개자상호 길이 오류."_s);
    }

    // 8 to 11: trade, clearance and receiver kinds, the order number.
    if (mapped(u"TRDGBN"_s, u"화물거래유형 항목이 매칭누락 되었습니다."_s,
               commaBlank(u"화물거래유형 항목이 매칭누락 되었습니다."_s))) {
        const QString t = trimmed(u"TRDGBN"_s).toUpper();
        // The default goes into the cell while t stays empty, so an import row is still reported.
        // The site address test further down reads the cell again, finds "A" and requires DOMAIN
        // for this row as well.
        r.set(u"TRDGBN"_s, import && t.isEmpty() ? u"A"_s : t);
        if (t.isEmpty())
            r.add(u"화물거래유형 항목이 누락 되었습니다."_s, u", 화물거래유형 누락 되었습니다."_s);
        else if (t != u"A" && t != u"D" && t != u"E" && t != u"F")
            r.add(u"화물거래유형 길이및 유형 오류."_s);
    }
    // The broker test comes first, so customers with another broker value get no error for a
    // column they do not need. A blank value is accepted.
    if (m_customer.broker == u"0" && mapped(u"CRCGBN"_s, u"수입통관구분 항목이 매칭누락 되었습니다."_s,
                                            commaBlank(u"수입통관구분 항목이 매칭누락 되었습니다."_s))) {
        const QString c = trimmed(u"CRCGBN"_s);
        if (!c.isEmpty() && c != u"0" && c != u"1")
            r.add(u"수입통관구분 길이 및 유형오류."_s, u",수입통관구분 길이 및 유형오류."_s);
    }
    if (mapped(u"BYRGBN"_s, u"받는이구분 항목이 매칭누락 되었습니다."_s,
               commaBlank(u"받는이구분 항목이 매칭누락 되었습니다."_s))) {
        // b keeps the value from before the default. A blank import row therefore gets "1" in the
        // cell and the error as well, while a re-check leaves a blank cell alone and reports
        // nothing.
        const QString b = trimmed(u"BYRGBN"_s);
        if (b.isEmpty() && import)
            r.set(u"BYRGBN"_s, u"1"_s);
        if ((import || !b.isEmpty()) && b != u"1" && b != u"2")
            r.add(u"받는이구분 길이 및 유형 오류."_s, u",받는이구분 길이 및 유형 오류."_s);
    }
    // Required for broker "0" only, with 1 to 30 characters after trimming.
    if (m_customer.broker == u"0" && mapped(u"ORDCDE"_s, u"주문번호  항목이 매칭누락 되었습니다."_s,
                                            u", 주문번호 항목이 매칭누락 되었습니다."_s)) {
        const QString order = trimmed(u"ORDCDE"_s);
        if (order.isEmpty())
            r.add(u"주문번호 항목이 누락 되었습니다."_s, u", 주문번호유형 누락 되었습니다."_s);
        else if (order.size() > 30)
            r.add(u"주문번호 길이 오류."_s);
    }

    // 12 to 16: the goods, their price, count, HS code and weight.
    if (mapped(u"ITMLST"_s, u"상품명  항목이 매칭누락 되었습니다."_s,
               u", 상품명 항목이 매칭누락 되었습니다."_s)) {
        const QString item = trimmed(u"ITMLST"_s);
        if (item.isEmpty())
            r.add(u"상품명 항목이 누락 되었습니다."_s);
        else if (item.size() > 250)
            r.add(u"상품명 250 길이 초과오류."_s);
    }
    if (mapped(u"ORDAMT"_s, u"내품단가 항목이 누락 되었습니다."_s,
               commaBlank(u"내품단가 항목이 누락 되었습니다."_s)))
        requiredNumber(u"ORDAMT"_s, u"내품단가는 필수 입력사항입니다."_s);
    if (mapped(u"ITMCNT"_s, u"박수수량은 항목이 누락 되었습니다."_s,
               u", 박수수량은  항목이 누락 되었습니다."_s))
        requiredNumber(u"ITMCNT"_s, u"박수수량은 필수 입력사항입니다."_s);
    if (mapped(u"HSCODE"_s, u"HS코드 항목이 매칭누락 되었습니다."_s,
               commaBlank(u"HS코드 항목이 매칭누락 되었습니다."_s))) {
        const QString hs = trimmed(u"HSCODE"_s);
        if (hs.isEmpty())
            r.add(u"HS코드 항목이 누락 되었습니다."_s);
        else if (hs.size() > 10)
            r.add(u"HS코드 길이 오류."_s, u", HS코드 길이 오류.."_s);
    }
    if (mapped(u"WEIGHT"_s, u"중량 항목이 매칭누락 되었습니다."_s,
               commaBlank(u"중량 항목이 매칭누락 되었습니다."_s))) {
        // A blank weight is replaced by "0" on both paths and reported by neither test for being
        // blank. The value is not trimmed, so a cell of blanks does not count as empty.
        QString weight = r.v(u"WEIGHT"_s);
        if (weight.isEmpty()) {
            weight = u"0"_s;
            r.set(u"WEIGHT"_s, weight);
        }
        if (!gm_chk_numdot(weight))
            r.add(u" 실중량 형식 오류 "_s, u", 실중량 형식 오류  "_s);
        // Only whole numbers that fit an int pass: "12" does, while "1.5" gets the range text. A
        // value that fails both tests carries both texts.
        bool whole = false;
        weight.toInt(&whole);
        if (!whole)
            r.add(u" 실중량 범위 오류 "_s, u", 실중량 범위 오류  "_s);
    }

    // 17 to 19: the site address and the requests.
    if (mapped(u"DOMAIN"_s, u"사이트 주소 매칭누락"_s, commaBlank(u"사이트 주소 매칭누락"_s)) &&
        r.has(u"TRDGBN"_s) && trimmed(u"TRDGBN"_s) == u"A" && trimmed(u"DOMAIN"_s).isEmpty())
        r.add(u"사이트주소 필수 입력."_s, u",사이트주소 필수 입력."_s);
    // The two request fields are optional: a missing column is not an error, and only more than
    // 1,000 characters are.
    if (r.has(u"REMAR1"_s) && trimmed(u"REMAR1"_s).size() > 1000)
        r.add(u"통관시 요청사항 길이 오류."_s, u",통관시 요청사항 길이 오류.."_s);
    if (r.has(u"REMAR2"_s) && trimmed(u"REMAR2"_s).size() > 1000)
        r.add(u"배송시 요청사항 길이 오류."_s, u",배송시 요청사항 길이 오류.."_s);

    // 20 to 32: the broker "1" fields.
    if (m_customer.broker != u"1")
        return;
    for (const BrokerField &f : brokerFields()) {
        // A missing column ends the tests of this field only; the loop goes on with the others.
        if (!mapped(f.code, f.missing, f.missingAppended))
            continue;
        const QString value = trimmed(f.code);
        if (value.isEmpty())
            r.add(f.empty, f.emptyAppended);
        else if (value.size() > f.maxLength)
            r.add(f.tooLong, f.tooLongAppended);
        // Tested apart from the length, so a value that is both too long and not English gets two
        // errors. The empty value is left out because it has its own text.
        if (f.english && !value.isEmpty() && !wf_chk_EngText(value))
            r.add(f.notEnglish, f.notEnglishAppended);
    }
}

} // namespace generation
