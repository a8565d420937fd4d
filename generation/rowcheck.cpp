#include "rowcheck.h"
#include "rowcheckrow.h"

#include "addressrules.h"
#include "addresstables.h"
#include "existencememo.h"
#include "framework/lib_general.h"
#include "logging.h"
#include "orderfields.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"
#include "platform/webfailure.h"
#include "rowthreads.h"
#include "shell/tfkdm.h"
#include "textlists.h"

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace generation {

namespace {

bool allDigits(const QString &text)
{
    return !text.isEmpty() && wf_all_digit(text);
}

// The zip sent to the postal service: digits of at most five, else "00000".
QString zipSent(const QString &cell)
{
    const QString zip = cell.trimmed().remove(u'-');
    return (!gf_IsNumber(zip) || zip.size() > 5) ? u"00000"_s : zip;
}

bool isOneOf(const QString &value, std::initializer_list<QStringView> values)
{
    for (QStringView v : values) {
        if (value == v)
            return true;
    }
    return false;
}

// The consignee address with its separators as blanks.
QString blankedAddress(const QString &cell)
{
    return blankAll(cell, {u"?", u"\n", u"\r", u"\t", u"()", u"|", u"$", u"+"});
}

// The consignee address of the import before its refinement: the blanked
// address with a leading bracketed zip taken out (into part and zip), trimmed.
QString importedAddress(const QString &blanked, QString *part = nullptr, QString *zip = nullptr)
{
    QString own1 = blanked;
    QString bracketed;
    QString digits;
    if (wf_find_ziphead(own1, bracketed, digits)) {
        own1.remove(bracketed);
        if (part)
            *part = bracketed;
        if (zip)
            *zip = digits;
    }
    return own1.trimmed();
}

// Whether the import takes a bracketed part of the address out for this courier.
bool movesBracketedPart(const QString &courier, bool zipRefine)
{
    return !isOneOf(courier, {u"01", u"03", u"05", u"06", u"07", u"12"}) &&
           !(isOneOf(courier, {u"02", u"04", u"44"}) && zipRefine);
}

// The import tests the road name (J832) for this courier.
bool testsRoadName(const QString &courier, bool zipRefine)
{
    const bool batchGroup = isOneOf(courier, {u"01", u"02", u"04", u"44"}) && zipRefine;
    return !isOneOf(courier, {u"03", u"05", u"06", u"07", u"12"}) && !batchGroup;
}

// The address's blanks as the road-name test reads them.
QString spacedAddress(const QString &own1)
{
    return wf_space_Sin_chk(wf_space_add_chk2(own1).replace(u"·"_s, u"."_s));
}

// What the import leaves of a waybill cell before it tests it.
QString importedWaybill(const QString &cell)
{
    return removeAll(cell, {u"\"", u"'"}).toUpper();
}

ExistenceTest waybillTest(const QString &number)
{
    return {u"SELECT DUNCDE FROM L111 WHERE DUNCDE = %s LIMIT 1"_s, {number}};
}

// Whether the courier serves the zip; no test for a courier without a list.
std::optional<ExistenceTest> zoneTest(const QString &courier, const QString &zip)
{
    const QString condition = TfKDM::gm_takbae_gunyuk_sql(courier);
    if (condition.isEmpty())
        return std::nullopt;
    return ExistenceTest{condition, {TfKDM::gm_takbae_gunyuk_zip(zip)}};
}

const QString kCollectRefusal = u"해당 지역은 착불 불가 지역입니다.  신용으로 변경해 주세요."_s;

// Cleaning of the phone cells: separators and blanks out.
QString cleanPhone(const QString &text)
{
    return removeAll(text, {u"-", u"?", u"~", u"*", u"_"}).trimmed();
}

QString digitsOfPhone(const QString &text)
{
    return removeAll(text, {u"(", u")"}).remove(u' ');
}

} // namespace

QString queueCleaning(const QString &address, bool fromFirstHangul)
{
    QString text = removeAll(address, {u"$", u"\"", u"'", u"\\"});
    text = blankAll(text, {u"\n", u"\r"});
    text.replace(u"샾"_s, u"샵"_s);
    text = blankAll(text, {u"\r\n", u"\r", u"\n", u"\t"});
    text = gf_KeepValidChars(text);
    if (fromFirstHangul)
        text = gf_FromFirstHangul(text);
    return gf_DelBracket(text);
}

OrderRowCheck::OrderRowCheck(TfKDM *kdm, RowCheckCustomer customer, RowCheckOptions options,
                             AddressServices services)
    : m_kdm(kdm), m_customer(std::move(customer)), m_options(std::move(options)),
      m_services(std::move(services)), m_memo(std::make_shared<ExistenceMemo>(kdm ? kdm->db : nullptr))
{
}

void OrderRowCheck::prefetch(const OrderRows &rows)
{
    const ResultGridLayout &layout = rows.layout();
    const bool waybills = layout.has(u"DUNCDE"_s);
    const bool roads = layout.has(u"OWNAD1"_s) && layout.has(u"OWNZIP"_s) &&
                       testsRoadName(m_customer.courier, m_options.zipRefine);
    const bool zones = layout.has(u"OWNZIP"_s) &&
                       !(isOneOf(m_customer.courier, {u"04", u"44", u"01", u"12"}) && m_options.zipRefine);
    const int count = rows.count();

    // The road-name tests of each address are text work alone: worked out on other threads
    // while this one asks the waybill and zone tests (the one connection stays on this thread).
    const bool movesPart = movesBracketedPart(m_customer.courier, m_options.zipRefine);
    const int own1Column = layout.column(u"OWNAD1"_s);
    m_refined.assign(roads ? size_t(count) : 0, {});
    const auto workOut = [&](int from, int to) {
        for (int row = from; row < to; ++row) {
            RefinedAddress &a = m_refined[size_t(row)];
            a.from = importedAddress(blankedAddress(rows.cell(row, own1Column)));
            QString own1 = a.from;
            if (movesPart) {
                QString part = own1;
                wf_juso_garoFind(part);
                if (!part.isEmpty()) {
                    own1.replace(part, u" "_s);
                    a.from.clear(); // the import moves the part elsewhere: it refines this row itself
                }
            }
            a.spaced = spacedAddress(own1);
            a.check = roadNameCheck(a.spaced);
            a.unknown = wf_space_add_chk(wf_doro_spacechk(a.spaced));
            a.known = wf_space_add_chk(wf_doro_spacechk(QString(a.check.rebuilt).remove(u" zz"_s)));
        }
    };
    RowThreads workers(roads ? count : 0, workOut);

    // The waybill and zone tests of each row are text work as well: two places a row, in row order.
    std::vector<ExistenceTest> rowTests(size_t(count) * 2);
    RowThreads(count, [&](int from, int to) {
        for (int row = from; row < to; ++row) {
            if (waybills) {
                const QString number = importedWaybill(rows.value(row, u"DUNCDE"_s));
                if (!number.isEmpty())
                    rowTests[size_t(row) * 2] = waybillTest(number);
            }
            // The file's zip; a zip the refinement changes is asked alone.
            if (zones) {
                QString zip = rows.value(row, u"OWNZIP"_s).remove(u'\'').trimmed();
                if (zip.size() == 4 && allDigits(zip))
                    zip = gf_LPadZero(zip, 5);
                if (auto test = zoneTest(m_customer.courier, zip); test && !zip.isEmpty())
                    rowTests[size_t(row) * 2 + 1] = std::move(*test);
            }
        }
    }).join();
    QList<ExistenceTest> statements;
    statements.reserve(qsizetype(rowTests.size()));
    for (ExistenceTest &test : rowTests) {
        if (!test.condition.isEmpty())
            statements << std::move(test);
    }
    m_memo->prefetch(statements);
    workers.join();
    if (!roads)
        return;
    statements.clear();
    for (const RefinedAddress &a : m_refined) {
        statements << a.check.tests;
        // Only a row that refines itself looks its address up; the others take their own.
        if (a.from.isEmpty())
            m_roadChecks.insert(a.spaced, a.check);
    }
    m_memo->prefetch(statements);
}

bool OrderRowCheck::importRow(OrderRows &rows, int row, QList<TReck> &waybills, RefineQueue &senderQueue,
                              RefineQueue &ownQueue)
{
    Row r{rows, row, Path::Import, {}, {}, {}, {}};
    if (r.has(u"OWNZIP"_s)) {
        QString zip = r.v(u"OWNZIP"_s).remove(u'\'');
        if (zip.size() == 4 && allDigits(zip))
            zip = gf_LPadZero(zip, 5);
        r.set(u"OWNZIP"_s, zip);
    }
    consigneeAddress(r);
    if (r.has(u"OWNAD2"_s)) {
        const QString own2 = removeAll(r.v(u"OWNAD2"_s), {u"|", u"$"});
        r.set(u"OWNAD2"_s, own2);
        r.ownText += u' ' + own2;
    }
    if (r.ownText.trimmed().size() > 120)
        r.add(u"주소 길이 초과오류(120글자 이하요망)"_s);
    if (r.has(u"SNDNME"_s) && r.v(u"SNDNME"_s).trimmed().isEmpty())
        r.add(u"송화인명 에러"_s);
    senderAddressText(r);
    if (r.has(u"SNDAD1"_s) && r.has(u"SNDZIP"_s) && m_customer.senderBatch == u"Y" &&
        !r.senderText.trimmed().isEmpty()) {
        r.senderText = queueCleaning(r.senderText);
        senderQueue.append(r.senderText, r.v(u"SNDZIP"_s), rows.cell(row, ResultGridLayout::RowNumberColumn));
    }
    boxSize(r);
    consigneeName(r);
    cleanCode(r, u"TONCDE"_s);
    orderNumber(r);
    sizes(r);
    linkedWaybill(r);
    const bool refined = refineImport(r, ownQueue);
    if (!m_serviceFailure.isEmpty())
        return false;
    if (!refined) {
        r.replace(u"엑셀 업로드 에러"_s);
        return true;
    }
    if (!zoneChecks(r) || !senderZipImport(r) || !m_serviceFailure.isEmpty() || !waybillNumber(r, &waybills))
        return false;
    quantity(r);
    amount(r);
    senderPhone(r);
    consigneePhone(r);
    mobileFixUp(r);
    if (r.has(u"WIPGBN"_s) && r.v(u"WIPGBN"_s).isEmpty())
        r.set(u"WIPGBN"_s, u"신용"_s);
    customs(r);
    collectRefusal(r);
    return true;
}

void OrderRowCheck::recheckRow(OrderRows &rows, int row, QList<TReck> &waybills)
{
    if (row < 0 || row >= rows.count())
        return;
    Row r{rows, row, Path::Recheck, {}, {}, {}, {}};
    rows.setErrors(row, QString());
    if (r.has(u"OWNZIP"_s)) {
        const QString zip = r.v(u"OWNZIP"_s).trimmed().remove(u'-');
        if (!allDigits(zip))
            r.set(u"OWNZIP"_s, QString());
    }
    if (r.has(u"OWNAD1"_s)) {
        const QString own1 = r.v(u"OWNAD1"_s).trimmed();
        if (own1.isEmpty())
            r.add(u"수화인 주소 항목이 누락 되었습니다."_s);
        if (!wf_chk_addres(own1))
            r.add(u"수화인주소 형식오류(주소의 첫글자는 한글만 등록 가능)"_s);
    }
    consigneeName(r);
    cleanCode(r, u"TONCDE"_s);
    sizes(r);
    linkedWaybill(r);
    orderNumber(r);
    if (r.has(u"SNDNME"_s) && r.v(u"SNDNME"_s).trimmed().isEmpty())
        r.add(u"송화인명 에러"_s);
    r.ownText = r.v(u"OWNAD1"_s);
    if (r.has(u"OWNAD2"_s))
        r.ownText += u' ' + r.v(u"OWNAD2"_s);
    if (r.ownText.trimmed().size() > 120)
        r.add(u"주소 길이 초과오류(120글자 이하요망)"_s);
    boxSize(r);
    waybillNumber(r, nullptr);
    wf_dup_dunchk(rows, waybills);
    senderAddressText(r);
    senderPhone(r);
    // The refinement and the zone checks end quietly on a failure; what they wrote stays.
    if (refineRecheck(r))
        zoneChecks(r);
    senderZipRecheck(r);
    quantity(r);
    amount(r);
    consigneePhone(r);
    mobileTest(r);
    customs(r);
    if (r.has(u"WIPGBN"_s) && r.v(u"WIPGBN"_s).isEmpty())
        r.set(u"WIPGBN"_s, u"신용"_s);
    collectRefusal(r);
}

void OrderRowCheck::consigneeAddress(Row &r)
{
    if (!r.has(u"OWNAD1"_s)) {
        r.add(u"수화인주소1 항목이 누락 되었습니다."_s);
        return;
    }
    QString own1 = r.v(u"OWNAD1"_s);
    if (own1.trimmed().isEmpty())
        r.add(u"수화인주소 에러"_s);
    r.ownText = blankedAddress(own1);
    for (const QString &code : {u"SNDAD1"_s, u"SNDAD2"_s}) {
        if (r.has(code))
            r.set(code, blankAll(removeAll(r.v(code), {u"\"", u"'"}), {u"?", u"\n", u"\r", u"\t"}));
    }
    QString part;
    QString zip;
    own1 = importedAddress(r.ownText, &part, &zip);
    if (!part.isEmpty() && r.has(u"OWNZIP"_s))
        r.set(u"OWNZIP"_s, zip);
    r.set(u"OWNAD1"_s, own1);
    if (!wf_chk_addres(own1))
        r.add(u"수화인주소 형식오류(주소의 첫글자는 한글만 등록 가능)"_s);
}

void OrderRowCheck::senderAddressText(Row &r)
{
    if (!r.has(u"SNDAD1"_s))
        return;
    r.senderText = r.v(u"SNDAD1"_s).trimmed();
    if (r.senderText.isEmpty())
        r.add(u"송화인주소 에러"_s);
    if (r.has(u"SNDAD2"_s) && !r.v(u"SNDAD2"_s).trimmed().isEmpty())
        r.senderText += u' ' + r.v(u"SNDAD2"_s).trimmed();
}

void OrderRowCheck::boxSize(Row &r)
{
    if (!r.has(u"DAAJNG"_s))
        return;
    QString value = r.v(u"DAAJNG"_s);
    const bool known = convertBoxSize(m_customer.courier, value);
    r.set(u"DAAJNG"_s, value);
    if (!known)
        r.add(u"규격코드 오류"_s);
}

void OrderRowCheck::consigneeName(Row &r)
{
    if (!r.has(u"MEMNME"_s)) {
        r.add(u"수화인명 항목이 누락 되었습니다."_s);
        return;
    }
    QString name = r.v(u"MEMNME"_s);
    if (r.path == Path::Recheck) {
        r.set(u"MEMNME"_s, removeAll(name, {u"\\", u"\"", u"'", u"|"}));
        if (name.trimmed().isEmpty())
            r.add(u"수화인명 항목이 누락 되었습니다."_s);
        return;
    }
    if (!name.trimmed().isEmpty())
        r.set(u"MEMNME"_s, name.remove(u'|'));
    else
        r.add(u"수화인명 에러"_s, u", 수화인 에러"_s);
}

void OrderRowCheck::cleanCode(Row &r, const QString &code)
{
    if (r.has(code))
        r.set(code, removeAll(r.v(code), {u"\\", u"\"", u"'", u"|"}));
}

void OrderRowCheck::orderNumber(Row &r)
{
    if (r.has(u"ORDCDE"_s) && (m_customer.bundling == u"0" || m_customer.bundling == u"5") &&
        r.v(u"ORDCDE"_s).trimmed().isEmpty())
        r.add(u"주문번호 합포공백에러"_s);
}

void OrderRowCheck::sizes(Row &r)
{
    struct Size
    {
        QString code, name;
    };
    for (const Size &s :
         {Size{u"SGAROO"_s, u"length"_s}, Size{u"SSEROO"_s, u"width"_s}, Size{u"HEIGHT"_s, u"높이"_s}}) {
        if (!r.has(s.code))
            continue;
        QString value = r.v(s.code);
        if (value.isEmpty()) {
            value = u"0"_s;
            r.set(s.code, value);
        }
        if (!gm_chk_numdot(value))
            r.add(u" %1 형식 오류 "_s.arg(s.name), u", %1 형식 오류  "_s.arg(s.name));
        // A size that is no number was reported above; it must not end the import.
        bool ok = false;
        const double size = value.trimmed().toDouble(&ok);
        if (ok && size > 10000)
            r.add(u" %1 범위 오류 "_s.arg(s.name), u", %1 범위 오류  "_s.arg(s.name));
    }
}

void OrderRowCheck::linkedWaybill(Row &r)
{
    if (!r.has(u"CHNCDE"_s))
        return;
    const QString linked = r.v(u"CHNCDE"_s);
    if (linked.size() >= 14)
        r.add(u"연결송장 길이 오류"_s);
    else
        cleanCode(r, u"CHNCDE"_s);
}

bool OrderRowCheck::waybillNumber(Row &r, QList<TReck> *waybills)
{
    if (!r.has(u"DUNCDE"_s))
        return true;
    const QString number = importedWaybill(r.v(u"DUNCDE"_s));
    if (waybills)
        r.set(u"DUNCDE"_s, number);
    if (number.trimmed().isEmpty())
        r.add(u"송장번호 필수 오류"_s);
    if (waybills ? number.isEmpty() : number.trimmed().isEmpty())
        return true;
    bool ok = true;
    const bool stored = m_memo->exists(waybillTest(number), &ok);
    if (!ok)
        return false;
    if (stored)
        r.add(u"송장번호 중복 에러"_s);
    else if (number.contains(u' '))
        r.add(u"송장번호 형식에러"_s);
    if (!wf_bacode_chk(number, m_customer.courier, m_customer.waybillRanges))
        r.add(u"송장번호 체번규칙 오류"_s);
    if (waybills) {
        const QString rowKey = r.rows.cell(r.row, ResultGridLayout::RowNumberColumn);
        // The list of a large file is searched through an index of its numbers.
        if (m_indexedList != waybills || m_waybillIndex.size() > waybills->size()) {
            m_waybillIndex.clear();
            m_waybillIndex.reserve(qMax(waybills->size(), qsizetype(r.rows.count())));
            for (int i = 0; i < waybills->size(); ++i) {
                if (!m_waybillIndex.contains(waybills->at(i).DUNCDE))
                    m_waybillIndex.insert(waybills->at(i).DUNCDE, i);
            }
            m_indexedList = waybills;
        }
        const int at = m_waybillIndex.value(number, -1);
        if (at < 0) {
            TReck entry;
            entry.DUNCDE = number;
            entry.SUNSER = rowKey;
            waybills->append(entry);
            m_waybillIndex.insert(number, int(waybills->size()) - 1);
        } else {
            (*waybills)[at].SUNSER += u',' + rowKey;
            (*waybills)[at].JUNCNT = 1;
        }
    }
    return true;
}

void OrderRowCheck::quantity(Row &r)
{
    if (!r.has(u"ORDQTY"_s))
        return;
    QString qty = r.v(u"ORDQTY"_s);
    if (r.path == Path::Import) {
        qty = wf_remove_garoCharacter(qty);
        r.set(u"ORDQTY"_s, qty);
        qty = KeepDigits(qty);
        r.set(u"ORDQTY"_s, qty);
    }
    if (!gf_IsNumber(qty)) {
        const QString text = u", 픔목 수량이 숫자 형식이 아닙니다."_s;
        r.add(r.path == Path::Import ? text : text.mid(1), text);
        return;
    }
    // Digits beyond any integer are out of range as well.
    bool ok = false;
    const qlonglong n = qty.trimmed().toLongLong(&ok);
    if (!ok || n > 9999999)
        r.add(u" 픔목 수량 범위초과."_s, u", 픔목 수량 범위초과"_s);
}

void OrderRowCheck::amount(Row &r)
{
    if (!r.has(u"ORDAMT"_s))
        return;
    QString amount = r.v(u"ORDAMT"_s);
    if (r.path == Path::Import) {
        amount = KeepDigits(amount);
        r.set(u"ORDAMT"_s, amount);
    }
    if (!gf_IsNumber(amount)) {
        const QString text = u", 금액이 숫자 형식이 아닙니다."_s;
        r.add(r.path == Path::Import ? text : text.mid(1), text);
    }
}

void OrderRowCheck::senderPhone(Row &r)
{
    if (!r.has(u"SNDTEL"_s))
        return;
    const QString tel = r.v(u"SNDTEL"_s).remove(u'-');
    if (tel.size() < 8 || tel.size() > 12)
        r.add(u"송화인 전화번호 에러"_s);
    else if (!allDigits(tel))
        r.replace(u"송화인 전화번호 에러"_s);
}

void OrderRowCheck::consigneePhone(Row &r)
{
    if (!r.has(u"OWNTEL"_s)) {
        r.add(u"수화인전화번호 항목이 누락 되었습니다."_s);
        return;
    }
    QString tel;
    if (r.path == Path::Import) {
        tel = cleanPhone(r.v(u"OWNTEL"_s));
        if (tel.isEmpty() && r.has(u"MODTEL"_s))
            tel = r.v(u"MODTEL"_s).remove(u'-');
        tel = digitsOfPhone(tel);
        r.set(u"OWNTEL"_s, tel);
    } else {
        tel = r.v(u"OWNTEL"_s).remove(u'-');
        if (tel.trimmed().isEmpty() && r.has(u"MODTEL"_s))
            tel = r.v(u"MODTEL"_s).remove(u'-');
    }
    r.phone = tel;
    if (tel.size() < 7 || tel.size() > 12 || !allDigits(tel))
        r.add(u"수화인전화번호 에러"_s);
}

void OrderRowCheck::mobileFixUp(Row &r)
{
    if (!r.has(u"MODTEL"_s))
        return;
    const QString mobile = digitsOfPhone(cleanPhone(r.v(u"MODTEL"_s)));
    r.set(u"MODTEL"_s, mobile);
    const bool fits = mobile.size() >= 8 && mobile.size() <= 12 && allDigits(mobile);
    const QString errors = r.errors();
    if (!errors.contains(u"수화인전화번호")) {
        if (!fits)
            r.set(u"MODTEL"_s, r.v(u"OWNTEL"_s));
        return;
    }
    if (!fits)
        return;
    if (r.has(u"OWNTEL"_s))
        r.set(u"OWNTEL"_s, r.v(u"MODTEL"_s));
    QString text = errors;
    if (!text.contains(u','))
        text.remove(u"수화인전화번호 에러"_s);
    else if (text.contains(u", 수화인전화"))
        text.remove(u", 수화인전화번호 에러"_s);
    else
        text.remove(u"수화인전화번호 에러, "_s);
    r.replace(text);
}

void OrderRowCheck::mobileTest(Row &r)
{
    if (!r.has(u"MODTEL"_s))
        return;
    QString mobile = r.v(u"MODTEL"_s).remove(u'-');
    if (!r.errors().contains(u"수화인전화번호") && mobile.trimmed().isEmpty()) {
        r.set(u"MODTEL"_s, r.v(u"OWNTEL"_s));
        mobile = r.phone;
    }
    if (mobile.trimmed().isEmpty())
        mobile = r.v(u"MODTEL"_s).remove(u'-');
    if (mobile.size() < 8 || mobile.size() > 12)
        r.add(u"수화인핸드폰번호 에러"_s);
    else if (!allDigits(mobile))
        r.replace(u"수화인핸드폰번호 에러"_s);
}

bool OrderRowCheck::refineImport(Row &r, RefineQueue &ownQueue)
{
    if (!r.has(u"OWNZIP"_s)) {
        r.add(u"수화인우편번호 항목이 누락 되었습니다."_s);
        return true;
    }
    const QString &c = m_customer.courier;
    QString own1 = r.v(u"OWNAD1"_s);
    if (movesBracketedPart(c, m_options.zipRefine)) {
        QString part = own1;
        wf_juso_garoFind(part);
        if (!part.isEmpty()) {
            own1.replace(part, u" "_s);
            if (r.has(u"OWNAD2"_s))
                r.set(u"OWNAD2"_s, r.v(u"OWNAD2"_s) + u' ' + part);
            else
                own1 += u' ' + part;
        }
    }
    const RefinedAddress *refined =
        r.row < int(m_refined.size()) && !own1.isEmpty() && m_refined[size_t(r.row)].from == own1
            ? &m_refined[size_t(r.row)]
            : nullptr;
    if (refined) {
        // Worked out by prefetch(): only the road-name test's answer is left to read.
        bool ok = true;
        const bool known = wf_gibunjuremove(*m_memo, refined->check, refined->spaced, &ok) != refined->spaced;
        if (!ok)
            return false;
        own1 = known ? refined->known : refined->unknown;
        r.set(u"OWNAD1"_s, own1);
        return refineRest(r, own1, ownQueue);
    }
    own1 = spacedAddress(own1);
    if (testsRoadName(c, m_options.zipRefine)) {
        bool ok = true;
        const auto check = m_roadChecks.constFind(own1);
        own1 = check != m_roadChecks.cend() ? wf_gibunjuremove(*m_memo, *check, own1, &ok)
                                            : wf_gibunjuremove(*m_memo, own1, &ok);
        if (!ok)
            return false;
    }
    own1 = wf_doro_spacechk(own1);
    r.set(u"OWNAD1"_s, own1);
    own1 = wf_space_add_chk(own1);
    r.set(u"OWNAD1"_s, own1);
    return refineRest(r, own1, ownQueue);
}

bool OrderRowCheck::refineRest(Row &r, const QString &own1, RefineQueue &ownQueue)
{
    const QString &c = m_customer.courier;
    const bool batchGroup = isOneOf(c, {u"01", u"02", u"04", u"44"}) && m_options.zipRefine;
    QString sent = own1;
    if (!r.v(u"OWNAD2"_s).isEmpty())
        sent += u' ' + r.v(u"OWNAD2"_s);

    if (isOneOf(c, {u"06", u"12"}) || batchGroup) {
        if (!sent.trimmed().isEmpty()) {
            ownQueue.append(queueCleaning(sent), r.v(u"OWNZIP"_s),
                            r.rows.cell(r.row, ResultGridLayout::RowNumberColumn));
        }
        return true;
    }
    if (c == u"07")
        return ediArea(r, sent);
    if (c == u"03" || c == u"05")
        return courierArea(r, sent);
    return postalRefine(r, sent);
}

bool OrderRowCheck::refineRecheck(Row &r)
{
    if (!r.has(u"OWNZIP"_s)) {
        r.add(u"수화인우편번호 항목이 누락 되었습니다."_s);
        return true;
    }
    r.set(u"OWNAD1"_s, removeAll(r.v(u"OWNAD1"_s), {u"|", u"$"}));
    if (r.has(u"OWNAD2"_s))
        r.set(u"OWNAD2"_s, removeAll(r.v(u"OWNAD2"_s), {u"|", u"$"}));
    QString sent = r.v(u"OWNAD1"_s);
    if (!r.v(u"OWNAD2"_s).isEmpty())
        sent += u' ' + r.v(u"OWNAD2"_s);
    const QString &c = m_customer.courier;
    if (c == u"02")
        return postalRefine(r, sent);
    if (c == u"03" || c == u"05")
        return courierArea(r, sent);
    if (c == u"06")
        return addressList(r, sent);
    if (c == u"07")
        return ediArea(r, sent);
    return zipTable(r, sent);
}

bool OrderRowCheck::postalRefine(Row &r, const QString &sent)
{
    return postalZip(r, u"OWNZIP"_s, sent, u"수취인주소오류"_s);
}

bool OrderRowCheck::serviceDown(Row &r, const QString &service, const QString &ownText)
{
    const QString cause = m_services.lastFailure ? m_services.lastFailure() : QString();
    if (cause.isEmpty())
        return false;
    const QString text = platform::unreachableText(service, cause);
    if (r.path == Path::Recheck) {
        r.add(text);
        return true;
    }
    m_serviceFailure = (ownText.isEmpty() ? QString() : ownText + u": "_s) + text +
                       u".\r잠시 후 주문서를 다시 불러와 주세요."_s;
    return true;
}

bool OrderRowCheck::postalZip(Row &r, const QString &zipCode, const QString &address, const QString &message)
{
    const QString answer = m_services.postalArea
                               ? m_services.postalArea(m_options.postalKey, zipSent(r.v(zipCode)), address)
                               : QString();
    if (serviceDown(r, service::postal))
        return true;
    if (answer.left(2).toUpper() != u"OK") {
        r.add(message);
        return true;
    }
    // Only the zip (the sixth field) is read of the record: the others are not even split.
    qsizetype start = 0;
    for (int field = 0; field < 5; ++field) {
        start = answer.indexOf(u'|', start);
        if (start < 0)
            return false;
        ++start;
    }
    const qsizetype end = answer.indexOf(u'|', start);
    r.set(zipCode, answer.mid(start, end < 0 ? -1 : end - start));
    if (r.v(zipCode).trimmed().isEmpty())
        r.add(message);
    return true;
}

void OrderRowCheck::setJejuFare(Row &r, const QString &fare)
{
    r.setJeju(fare != u"0" && m_customer.jejuFare != u"0" ? m_customer.jejuFare : fare);
}

bool OrderRowCheck::ediArea(Row &r, const QString &sent)
{
    const QString answer =
        m_services.ediArea ? m_services.ediArea(u"21465420"_s, QString(), sent) : QString();
    if (serviceDown(r, service::edi))
        return true;
    const bool accepted = answer.left(2).toUpper() == u"OK";
    if (!accepted) {
        r.add(u"주소오류"_s);
    } else {
        const QStringList f = wf_Rtn_StringList(answer, u"|"_s);
        if (f.size() <= 10)
            return false;
        const QString zip = f.at(7);
        if (!zip.isEmpty())
            r.set(u"OWNZIP"_s, zip);
        setJejuFare(r, f.at(9) != u"0" ? u"1500"_s : u"0"_s);
        r.setFerry(f.at(10));
        if (r.path == Path::Recheck) {
            const QString own = r.v(u"OWNZIP"_s).trimmed().remove(u'-');
            if ((own.size() != 5 && own.size() != 6) || !allDigits(own))
                r.set(u"OWNZIP"_s, QString());
        }
    }
    if ((accepted || r.path == Path::Recheck) && (r.ferry() != u"0" || r.jeju() != u"0") &&
        r.has(u"WIPGBN"_s) && isOneOf(r.v(u"WIPGBN"_s), {u"착불", u"2"}))
        r.replace(kCollectRefusal);
    return true;
}

bool OrderRowCheck::courierArea(Row &r, const QString &sent)
{
    QString sender = r.senderText;
    if (sender.isEmpty()) {
        sender = m_customer.ownAddress;
        if (!m_customer.ownAddress2.isEmpty())
            sender += u' ' + m_customer.ownAddress2;
    }
    const QString answer =
        m_services.courierAddress
            ? m_services.courierAddress(m_customer.cjContract, sender, sent, m_customer.cjBox)
            : QString();
    if (serviceDown(r, service::courier, u"정제시스템오류"_s))
        return true;
    if (answer.isEmpty()) {
        r.add(u"정제시스템오류"_s);
        return true;
    }
    r.reply = answer.split(u'|');
    const QString code = r.reply.value(21);
    QString suffix;
    if (code == u"-20009")
        suffix = u"(배송불가)"_s;
    else if (code == u"-20008")
        suffix = u"(운임타입설정오류)"_s;
    else if (code == u"-20001")
        suffix = u"(연계코드오류)"_s;
    else if (code == u"-20010")
        suffix = u"(배송지연)"_s;
    if (code != u"0" || r.reply.size() != 25) {
        r.add(u"주소오류"_s + suffix);
        return true;
    }
    if (wf_space_add_count(sent) > 1) {
        r.set(u"OWNZIP"_s, r.reply.at(0));
        setJejuFare(r, r.reply.at(18));
        r.setFerry(r.reply.at(20));
        if (r.v(u"OWNAD1"_s).isEmpty() || r.v(u"OWNZIP"_s).isEmpty())
            r.add(u"주소오류"_s);
    } else {
        r.add(u"주소오류"_s);
    }
    return true;
}

bool OrderRowCheck::addressList(Row &r, const QString &sent)
{
    const QString address = queueCleaning(sent, false);
    const QString answer =
        m_services.gatewayAddresses
            ? m_services.gatewayAddresses(m_customer.cjContract, u" "_s, m_customer.hdNetwork, address)
            : QString();
    if (serviceDown(r, service::gateway))
        return true;
    const QStringList f = answer.split(u'|');
    if (f.at(0).toUpper() != u"SUCCESS") {
        r.add(u"정제주소오류"_s);
        return true;
    }
    if (f.size() <= 15)
        return false;
    const QString zip = f.at(10).trimmed().isEmpty() ? f.at(11) : f.at(10);
    const QString jeju = f.at(8).isEmpty() ? u"0"_s : f.at(8);
    const QString ferry = f.at(9).isEmpty() ? u"0"_s : f.at(9);
    if (removeAll(f.at(15), {u"[", u"]", u"$"}) == u"배송불가")
        r.add(u"배송불가권역"_s);
    r.set(u"OWNZIP"_s, zip);
    setJejuFare(r, jeju);
    r.setFerry(ferry);
    if (r.v(u"OWNAD1"_s).isEmpty() || r.v(u"OWNZIP"_s).isEmpty())
        r.add(u"주소오류"_s);
    return true;
}

bool OrderRowCheck::zipTable(Row &r, const QString &sent)
{
    const QString zip = r.v(u"OWNZIP"_s).trimmed();
    QString compared = r.v(u"OWNAD1"_s);
    if (!r.v(u"OWNAD2"_s).isEmpty())
        compared += u' ' + r.v(u"OWNAD2"_s);
    if (zip.size() != 6) {
        bool ok = true;
        const bool agrees = wf_zone_addres_chk(m_kdm->db, zip, gf_DelBracket(sent), &ok);
        if (!ok)
            return false;
        if (!agrees)
            r.add(u"수취인주소 및 우편번호에러"_s);
        return true;
    }
    TXDataset q(m_kdm->db);
    q.setSQL(
        u"SELECT ZIPCDE, DOONME, GUNNME, DONGNM, ADDRTL FROM J701 WHERE ZIPCDE = :ZIPCDE ORDER BY ZIPCDE"_s);
    q.setParam(u"ZIPCDE"_s, r.v(u"OWNZIP"_s));
    if (!q.Open()) {
        qCWarning(lcGeneration).noquote() << "zip candidates:" << q.lastError();
        return false;
    }
    if (q.IsEmpty()) {
        r.set(u"OWNZIP"_s, wf_find_zipcde(m_kdm->db, compared));
        if (r.v(u"OWNZIP"_s).isEmpty())
            r.add(u"우편번호 잘못 입력"_s);
        return true;
    }
    QStringList candidates;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList words;
        for (const QString &field : {u"DOONME"_s, u"GUNNME"_s, u"DONGNM"_s, u"ADDRTL"_s}) {
            QString word = q.FieldByName(field).AsString();
            if (field == u"DOONME")
                word = shortProvinceNames(word);
            if (!word.isEmpty())
                words << word;
        }
        candidates << words.join(u' ');
    }
    compared = shortProvinceNames(compared);
    if (!wf_zip_chk(compared, candidates)) {
        r.set(u"OWNZIP"_s, wf_find_zipcde(m_kdm->db, compared));
        if (r.v(u"OWNZIP"_s).isEmpty())
            r.replace(u"우편번호 및 주소오류 "_s);
    }
    return true;
}

bool OrderRowCheck::zoneChecks(Row &r)
{
    const QString &c = m_customer.courier;
    const QString zip = r.v(u"OWNZIP"_s).trimmed();
    if (!r.has(u"OWNZIP"_s) || zip.isEmpty())
        return true;
    if (r.path == Path::Import && isOneOf(c, {u"04", u"44", u"01", u"12"}) && m_options.zipRefine)
        return true;
    if (c != u"03" && c != u"05" && m_options.closedZips.contains(zip))
        r.add(u"배송불가권역"_s);
    if (r.path == Path::Import && !m_options.zipRefine && c == u"02" && m_options.nextDayErrors &&
        wf_post_dosan(zip, m_options.nextDayOffZips))
        r.add(u"익일배송불가예정"_s);
    bool ok = true;
    const std::optional<ExistenceTest> zone = zoneTest(c, zip);
    const bool served = !zone || m_memo->exists(*zone, &ok);
    if (!ok)
        return false;
    if (!served)
        r.add(u"배송불가 우편번호권역 "_s, u", 배송불가 우편번호권역"_s);
    return true;
}

bool OrderRowCheck::senderZipImport(Row &r)
{
    if (!r.has(u"SNDZIP"_s) || m_customer.senderBatch == u"Y")
        return true;
    QString address = r.v(u"SNDAD1"_s);
    if (r.has(u"SNDAD2"_s) && !r.v(u"SNDAD2"_s).isEmpty())
        address += u' ' + r.v(u"SNDAD2"_s);
    return postalZip(r, u"SNDZIP"_s, address, u"송화인주소오류"_s);
}

void OrderRowCheck::senderZipRecheck(Row &r)
{
    if (!r.has(u"SNDZIP"_s))
        return;
    const QString zip = r.v(u"SNDZIP"_s);
    if (zip.isEmpty()) {
        r.add(u"송화인 우편번호 검색 못함 "_s);
        return;
    }
    const QString digits = QString(zip).remove(u'-');
    if ((digits.size() != 5 && digits.size() != 6) || !allDigits(digits))
        r.add(u"송화인 우편번호 오류 "_s);
}

void OrderRowCheck::collectRefusal(Row &r)
{
    if ((m_customer.courier == u"05" || m_customer.courier == u"03") && r.reply.size() == 25 &&
        r.reply.at(21) == u"0" && r.has(u"WIPGBN"_s) && r.ferry() != u"0" &&
        isOneOf(r.v(u"WIPGBN"_s), {u"착불", u"2"}))
        r.replace(kCollectRefusal);
}

} // namespace generation
