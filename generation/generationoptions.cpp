/*
 * Reads and stores the generation screen's remembered choices under one registry key, and supplies
 * its bundling and return-batch texts. The remember functions share one helper that opens the key,
 * writes what changed and gives a single result. No settings are cached here, so a read takes what
 * the registry holds at that moment.
 */
#include "generationoptions.h"

#include "platform/registrykeys.h"
#include "platform/tregistry.h"

using namespace Qt::StringLiterals;

namespace generation {

namespace {

QString yesNo(bool on)
{
    return on ? u"Y"_s : u"N"_s;
}

bool write(std::initializer_list<std::pair<QString, QString>> values)
{
    TRegistry reg;
    if (!reg.openKey(NorlikLogisKey))
        return false;
    // In the loop the write stands left of the &&, so a failed first value does not keep the
    // second from being tried, yet the result stays false. The valueExists test lets an absent
    // value be created even when the new text is empty.
    bool ok = true;
    // Every write flushes the file: a value already stored is left as it is.
    for (const auto &[name, value] : values)
        if (!reg.valueExists(name) || reg.readString(name) != value)
            ok = reg.writeString(name, value) && ok;
    return ok;
}

} // namespace

// Text without a colon is taken whole, so "3" gives 3. A stored "-1:" parses but is negative, and
// so names no item.
std::optional<int> storedItemIndex(const QString &value)
{
    const QString number = value.section(u':', 0, 0).trimmed();
    bool ok = false;
    const int index = number.toInt(&ok);
    if (!ok || index < 0)
        return std::nullopt;
    return index;
}

RememberedOptions RememberedOptions::read()
{
    RememberedOptions o;
    TRegistry reg;
    if (!reg.openKey(NorlikLogisKey))
        return o;
    o.lastLayoutChecked = reg.readString(u"lastlay_chk"_s) == u"Y"_s;
    o.lastLayout = reg.readString(u"lastlay"_s);
    o.boxPerQuantity = reg.readString(u"boxdunchk"_s) == u"Y"_s;
    o.orderDir = reg.readString(u"dir_find1"_s);
    o.uploadDir = reg.readString(u"dir_find3"_s);
    // Empty counts as ticked here, unlike the other flags, so the refinement stays on until an "N"
    // is stored.
    const QString refine = reg.readString(u"jusochk2"_s);
    o.zipRefine = refine.isEmpty() || refine == u"Y"_s;
    o.nextDayErrors = reg.readString(u"post_dochk"_s) == u"Y"_s;
    o.addressHistory = reg.readString(u"jusochk"_s) == u"Y"_s;
    o.weightItem = storedItemIndex(reg.readString(u"post_Weight"_s));
    o.volumeItem = storedItemIndex(reg.readString(u"post_Bupi"_s));
    o.printForm = reg.readString(u"prngbn"_s);
    return o;
}

bool rememberZipRefine(bool ticked)
{
    return write({{u"jusochk2"_s, yesNo(ticked)}});
}

bool rememberAddressHistory(bool ticked)
{
    return write({{u"jusochk"_s, yesNo(ticked)}});
}

bool rememberNextDayErrors(bool ticked)
{
    return write({{u"post_dochk"_s, yesNo(ticked)}});
}

// Index 2 with "5kg" is stored as "2:5kg". The text may hold colons itself, since reading stops at
// the first.
bool rememberWeight(int index, const QString &text)
{
    return write({{u"Post_Weight"_s, QString::number(index) + u':' + text}});
}

bool rememberVolume(int index, const QString &text)
{
    return write({{u"Post_Bupi"_s, QString::number(index) + u':' + text}});
}

bool rememberLastLayout(bool ticked, const QString &layout)
{
    return write({{u"lastlay_chk"_s, yesNo(ticked)}, {u"lastlay"_s, layout}});
}

bool rememberBoxPerQuantity(bool ticked)
{
    return write({{u"boxdunchk"_s, yesNo(ticked)}});
}

bool rememberOrderDir(const QString &folder)
{
    return write({{u"dir_find1"_s, folder}});
}

QString bundlingKeyName(const QString &mukfil)
{
    static const QStringList names = {u"주문번호"_s,
                                      u"수취인이름"_s,
                                      u"수취인이름+수취인전화번호"_s,
                                      u"수취인이름+수취인주소"_s,
                                      u"수취인이름+수취인주소+수취인전화번호"_s,
                                      u"주문번호+수취인이름+수취인주소"_s};
    // The size test comes first, so at(0) is not reached for an empty value. The range must match
    // the list: "3" gives index 3, the fourth name, and "6" would run past the end.
    if (mukfil.size() != 1 || mukfil.at(0) < u'0' || mukfil.at(0) > u'5')
        return {};
    return names.at(mukfil.at(0).unicode() - u'0');
}

QString bundlingCaption(bool ticked, const QString &mukfil)
{
    if (!ticked)
        return u"묶음여부(체크시 합포)"_s;
    return u"묶음여부(체크시 합포:"_s + bundlingKeyName(mukfil) + u')';
}

QString returnBatchNotice()
{
    return u" 반품일괄등록을 합니다.  수화인쪽 정보는 자동으로 송화인 정보로 변경되어 등록되며 "_s + u'\r' +
           u" 선불을 제외한 등록은 자동으로 착불(착지신용)_으로 접수됩니다 .                    "_s + u'\r' +
           u"  그리고 주문건은 묶음처리되지 않으니 주의해 주시기 바랍니다.  "_s;
}

} // namespace generation
