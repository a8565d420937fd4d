/*
 * Finds, for each catalogue field of a layout, the column of an order file whose title is known
 * for that field. matchFields walks the fields top to bottom and asks findTitle, which tries the
 * entries of titlesFor one by one against the title row. The table behind them is constant, and
 * the only thing carried from one field to the next is the list of positions found so far, which
 * decides whether a second address column is looked for. waybillColumn works apart from the table.
 */
#include "automatch.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace customers::automatch {

namespace {

// The one field matchFields looks up only under a condition; the text must equal its key in
// lists().
const QString kAddress2 = u"수화인주소2"_s;
// The one field whose list titlesFor extends when orders are not bundled.
const QString kProductName = u"상품명"_s;

// Built on the first call and shared by reference afterwards. The order inside a list is
// precedence: for 수화인명, 주문자 stands before 받는분 and wins when a file has both, so moving an entry
// can change which column is taken. Entries are compared as whole texts, so blanks within or after
// them, as in "비 고", are part of the title and must not be tidied away. A title may stand in
// several lists, such as 비고 under 배송메모 and 정산구분, and can then match both fields.
const QHash<QString, QStringList> &lists()
{
    static const QHash<QString, QStringList> byField = {
        {u"수화인명"_s, {u"수령자"_s, u"수취인명"_s, u"수취인"_s, u"주문자"_s, u"수령인"_s, u"수취인이름"_s, u"받는사람"_s, u"선물받는분"_s, u"수화인"_s, u"수화인명"_s, u"이름"_s, u"받는분"_s, u"수령자명"_s, u"수하인"_s, u"성명"_s, u"수화인이름"_s, u"인수자"_s, u"받는분성명"_s, u"name"_s, u"받는분이름"_s, u"고객명"_s, u"수령자이름"_s, u"수하인명"_s, u"수신자"_s, u"수취인성명"_s, u"받는인"_s, u"ToNm"_s, u"구매자이름"_s, u"받는고객"_s, u"수령인명"_s, u"수령자(주문자)"_s, u"수화주"_s, u"수화주명"_s, u"수령자/수취인"_s, u"수하인이름"_s, u"받으시는분"_s, u"받는분성함"_s, u"보내는고객명"_s, u"구매자"_s, u"담당자"_s}},
        {u"수화인우편번호"_s, {u"우편번호"_s, u"배송지우편번호"_s, u"수취인우편번호"_s, u"수화인우편번호"_s, u"수령인우편번호"_s, u"배송지우편"_s, u"우편번호(XXX-XXX)"_s, u"zip"_s, u"받는분우편번호"_s, u"수령자우편번호"_s, u"우편"_s, u"수취인-우편번호"_s, u"ToZiCd"_s, u"수신자우편번호"_s, u"수령자 우편번호"_s, u"수_우편번호"_s, u"수화인 우편번호"_s, u"수취인 우편번호"_s, u"수령지우편번호"_s, u"받는사람우편번호"_s, u"수하인우편번호"_s, u"보내는고객우편번호"_s, u"수령인우편"_s, u"수하인 우편번호"_s, u"배송처POST"_s, u"우편번호(XXXXXX)"_s, u"받는분 우편번호"_s, u"수화주 우편번호"_s, u"구매자우편번호"_s}},
        {u"수화인주소1"_s, {u"주소"_s, u"배송지"_s, u"배송지앞주소"_s, u"수취인주소"_s, u"배송지주소"_s, u"수령인주소"_s, u"수화인주소"_s, u"수령지주소"_s, u"받는분주소(전체, 분할)"_s, u"수령자주소"_s, u"배송주소"_s, u"수령자 주소"_s, u"ToAddr"_s, u"수하인주소"_s, u"수신자주소"_s, u"수취인 주소"_s, u"수_주소"_s, u"수령 주소"_s, u"배달지"_s, u"수화인 주소"_s, u"배송 주소지"_s, u"받는고객전체주소"_s, u"수령지 주소"_s, u"받는사람주소"_s, u"배송지 주소"_s, u"주 소"_s, u"수취주소지"_s, u"보내는고객주소"_s, u"받는분주소"_s, u"수화주주소"_s, u"받는분주소(전체.분할)"_s, u"받는분 주소"_s, u"회수지"_s, u"총주소"_s, u"수취인주소1"_s, u"수화인주소1"_s, u"주소1"_s, u"add1"_s, u"배송지주소1"_s, u"수취인-주소1(우편주소)"_s, u"수화인주소-1"_s, u"수령인주소1"_s, u"수하인 주소1"_s, u"주소 앞부분"_s, u"기본주소"_s}},
        {u"수화인주소2"_s, {u"수취인주소2"_s, u"수화인주소2"_s, u"주소2"_s, u"add2"_s, u"배송지주소2"_s, u"수취인-주소2(상세주소)"_s, u"수화인주소-2"_s, u"수령인주소2"_s, u"수화인 주소2"_s, u"상세주소"_s, u"주소"_s, u"배송지뒷주소"_s, u"기타주소"_s}},
        {u"배송메모"_s, {u"배송시요구사항"_s, u"구매자메모"_s, u"배송메시지"_s, u"비고"_s, u"배송메모"_s, u"배송시요청"_s, u"배송시요청사항"_s, u"상세요구사항"_s, u"배송메세지"_s, u"전달사항"_s, u"배송시 요청사항"_s, u"베송메시지"_s, u"요구사항2"_s, u"고객전달메세지"_s, u"메모"_s, u"고객요구사항"_s, u"특기사항"_s, u"배송메세지1"_s, u"memo"_s, u"주문요청사항"_s, u"주문자메모"_s, u"전언"_s, u"요청사항"_s, u"배송시전할말"_s, u"주문메모"_s, u"요구사항"_s, u"배송참고"_s, u"주문시요구사항"_s, u"배송요청사항"_s, u"배송시요구사항1"_s, u"배송시선택사항"_s, u"메시지"_s, u"배송매모"_s, u"주의사항"_s, u"베송메모"_s, u"메세지"_s, u"전달글"_s, u"택배기사 유의사항"_s, u"배송 MESSAGE"_s, u"배송메시지*"_s, u"배송 메모"_s, u"배송기재사항"_s, u"특이사항"_s, u"기타"_s, u"고객메세지"_s, u"남기는말"_s, u"배송시유의사항"_s, u"배달메시지"_s, u"배송유의사항"_s, u"택배기사요청 메세지"_s, u"전달사항(태그제거안함)"_s, u"배송시전달사항"_s, u"택배사메모"_s, u"특기"_s, u"배송시매모사항"_s, u"배송요구사항"_s, u"11 비고"_s, u"배송요청"_s, u"cH택배전송폼_품목_비고내역 ALL"_s, u"베송매모"_s, u"배송시 전할말"_s, u"사유"_s, u"주문요구사항"_s, u"배송특기사항"_s, u"비    고"_s, u"비 고"_s, u"택배메세지"_s, u"받은사람비고란"_s, u"기재사항"_s, u"주문시요청사항"_s, u"배송 요청사항"_s, u"전하실말씀"_s, u"고객요청사항"_s, u"전달메시지"_s, u"배송시요구사항2"_s, u"기타사항"_s, u"고객메모"_s, u"수기송장"_s, u"주문선택사항"_s, u"비고(주문요청란)"_s, u"고객배송관련요청"_s, u"배송 메시지"_s, u"발송내역 비고목록ALL"_s, u"베시지"_s, u"메모란"_s, u"전하는말"_s}},
        {u"수화인전화번호"_s, {u"전화번호"_s, u"수취인연락처1"_s, u"수취인전화번호"_s, u"받는분전화번호"_s, u"수화인전화번호"_s, u"수령인전화번호"_s, u"수령자전화번호"_s, u"전화"_s, u"전화번호1"_s, u"연락처1"_s, u"연락처"_s, u"수취인전화번호1"_s, u"tel"_s, u"수취인연락처"_s, u"전화번호(XX-XXXX-XXXX)"_s, u"받는사람전화번호"_s, u"수취인 전화번호"_s, u"일반전화"_s, u"전화1"_s, u"수령자전화"_s, u"인수자Tel"_s, u"주문자 전화(XXXXXXXX)"_s, u"수령인전화"_s, u"유선전화"_s, u"수취인-전화"_s, u"수령자 전화번호"_s, u"ToTel"_s, u"받는인연락처"_s, u"수신자전화번호"_s, u"인수자(연락처)"_s, u"수_전화번호"_s, u"전번"_s, u"수취인전화1"_s, u"수취인전화"_s, u"수취인TEL"_s, u"수하인전화번호"_s, u"주문자 전화번호"_s, u"일반전화"_s, u"수화인연락처"_s, u"수령자 전화"_s, u"받는고객전화번호"_s, u"수령자 연락처"_s, u"전화번호/수취인 연락1"_s, u"수령전화"_s, u"구매자연락처"_s, u"집전화"_s}},
        {u"수화인핸드폰번호"_s, {u"핸드폰"_s, u"수취인연락처2"_s, u"휴대폰"_s, u"수취인휴대폰"_s, u"휴대폰번호"_s, u"핸드폰번호"_s, u"수령인핸드폰번호"_s, u"수령자핸드폰"_s, u"수화인휴대폰"_s, u"연락처2"_s, u"전화번호2"_s, u"수취인전화번호2"_s, u"수화인핸드폰번호"_s, u"비상전화(XX-XXXX-XXXX)"_s, u"수취 핸드폰번호"_s, u"받는분기타연락처"_s, u"받는분전화번호"_s, u"휴대전화"_s, u"hp"_s, u"받는분핸드폰"_s, u"수령자휴대폰번호"_s, u"전화2"_s, u"인수자Hp"_s, u"전화번호 비상전화"_s, u"수령인핸드폰"_s, u"모바일"_s, u"수취인 휴대전화번호"_s, u"수취인-휴대폰번호"_s, u"ToEmTel"_s, u"핸폰"_s, u"수취인핸드폰"_s, u"수신자휴대전화"_s, u"수령자 휴대폰번호"_s, u"수령자 휴대폰"_s, u"수취인 휴대폰"_s, u"수화인연락처2"_s, u"수령인HP"_s, u"수취인전화2"_s, u"수령자핸드폰번호"_s, u"수취인HP"_s, u"인수자(휴대폰)"_s, u"수취인핸드폰번호"_s, u"HP(인수자)"_s, u"수취인연락처1"_s, u"수화인핸드폰"_s, u"수취인 핸드폰"_s, u"받는고객핸드폰번호"_s, u"수령HP"_s, u"수령자휴대전화"_s, u"전번2"_s, u"수_기타전화"_s, u"인수자(핸드폰)"_s, u"수하인휴대폰"_s, u"핸드폰/수취인 연락2"_s, u"주문자 핸드폰번호"_s, u"수_핸드폰번호"_s, u"주문자 전화(XX-XXXX-XXXX)"_s, u"이동통신"_s, u"핸 드 폰"_s, u"수하인핸드폰"_s}},
        {u"상품명"_s, {u"상품명"_s, u"품목"_s, u"제품명"_s, u"물품명"_s, u"주문상품명"_s, u"품목명"_s, u"품명"_s, u"prodt"_s, u"내품명"_s, u"상품선택"_s, u"제품명2"_s, u"판매자상품코드"_s, u"판매 상품명"_s, u"내품명1"_s, u"상품"_s, u"상품목록"_s, u"주문상품"_s, u"대표품명"_s, u"상품명1"_s, u"PrdNm"_s, u"품명1"_s, u"배송상품명"_s, u"관리상품명"_s, u"상품명(송장)"_s, u"판매자 상품코드"_s, u"상품코드"_s, u"품목(상품명)"_s, u"상품명(인터넷)"_s, u"추가구성상품"_s}},
        {u"상품옵션"_s, {u"옵션"_s, u"선택정보"_s, u"주문선택사항"_s, u"상품옵션"_s, u"추가구성상품"_s, u"옵션1"_s, u"옵션(특징포함)"_s, u"주문옵션"_s, u"단품상세"_s, u"요구사항1"_s, u"선택사항"_s, u"옵션/추가구성"_s, u"단품명"_s, u"단품"_s, u"속성명"_s, u"사은품"_s, u"옵션내용"_s, u"배송상품SKU"_s, u"OptNm"_s, u"판매자상품코드"_s, u"옵션명"_s, u"옵션값"_s, u"상품코드"_s, u"모델명"_s, u"추가주문"_s}},
        {u"상품수량"_s, {u"수량"_s, u"주문수량"_s, u"주문 수량"_s, u"상품수량"_s, u"갯수"_s, u"총주문수량"_s, u"busu"_s, u"구매수량"_s, u"내품수량"_s, u"배송수량"_s, u"박스수량"_s, u"실수량"_s, u"총수량"_s, u"수량1"_s, u"Qty"_s, u"상품수"_s}},
        {u"주문번호"_s, {u"주문번호"_s, u"체결번호"_s, u"판매처주문번호"_s, u"주문코드"_s, u"낙찰(구매번호)"_s, u"NO"_s, u"낙찰번호"_s, u"고객주문번호"_s, u"주문ID/주문번호"_s, u"낙찰(구매)번호"_s, u"번호"_s, u"사이즈"_s, u"주문서NO"_s, u"체결"_s, u"출고번호"_s, u"상품번호"_s, u"주문(체결)번호"_s, u"순번"_s, u"쇼핑몰-주문번호"_s, u"주문상세번호"_s, u"거래번호"_s, u"샵링커주문번호"_s, u"DB번호"_s, u"주문고유번호"_s, u"배송번호"_s, u"채결번호"_s, u"배송ID"_s, u"_묶음배송코드_최종"_s, u"결제번호"_s, u"사이트주문번호"_s, u"거래처구분"_s, u"묵음코드"_s, u"주문ID"_s, u"출고번호(임의,,)"_s, u"주문일련번호"_s, u"sendno"_s, u"쇼핑몰주문번호"_s}},
        {u"정산구분"_s, {u"배송비형태"_s, u"배송비"_s, u"배송비구분"_s, u"정산구분"_s, u"선후불구분"_s, u"운임구분"_s, u"결재유형"_s, u"결제유형"_s, u"배송비납부방식(선불,착불)"_s, u"정산"_s, u"운임"_s, u"배송형태"_s, u"선착불"_s, u"착불여부"_s, u"결제수단"_s, u"착불"_s, u"택배비"_s, u"배송구분"_s, u"지불조건"_s, u"배송료"_s, u"선착불구분"_s, u"신용"_s, u"배송비유형"_s, u"배송비부담"_s, u"택배비형태"_s, u"결제방법(상태)"_s, u"배송비부담내용"_s, u"배송조건"_s, u"배송비지불방식"_s, u"배송료구분"_s, u"요금구분"_s, u"지불"_s, u"운임구분"_s, u"요금"_s, u"기본운임"_s, u"지불수단"_s, u"배송방법"_s, u"배송방법(묶음/조건적용후)"_s, u"상품배송비종류"_s, u"개별배송비"_s, u"배송비결제금액"_s, u"선착"_s, u"선불"_s, u"선불배송비"_s, u"배송비 구분"_s, u"배송결제(신용,착불)"_s, u"착불배송"_s, u"여부"_s, u"결재"_s, u"결제조건"_s, u"배송료착불여부"_s, u"정상구분"_s, u"운송비부담"_s, u"택배비지불"_s, u"cH택배전송폼_선착불기호표시"_s, u"지불조건(신용,착불)"_s, u"배송정보"_s, u"유료배송"_s, u"선/착불 "_s, u"8 선착불"_s, u"비고"_s, u"택배운임"_s, u"배송방법(원본)"_s, u"운임타입"_s, u"배송비종류"_s}},
        {u"주문처명"_s, {u"주문처정보"_s, u"기타([총수량]/상품줄수/주문사/주문일자)"_s, u"판매처주문번호"_s, u"판매사이트"_s, u"사이트"_s, u"주문처"_s, u"주문처명"_s, u"쇼핑몰명"_s, u"판매처이름"_s, u"쇼핑몰"_s, u"거래처구분"_s, u"마켓명"_s, u"주문자"_s, u"판매사이트명"_s, u"업체명"_s, u"거래처"_s, u"판매처"_s, u"주문자성명"_s, u"판매마켓"_s, u"사용자정의3"_s, u"발주처"_s, u"구매자ID"_s, u"주문업체"_s}},
    };
    return byField;
}

// The option titles that also name a product when orders are not bundled.
const QStringList &unbundledProductTitles()
{
    // These titles are in the 상품옵션 list as well, so without bundling one column can serve both the
    // product name and the option.
    static const QStringList titles = {u"옵션"_s, u"선택정보"_s, u"주문선택사항"_s, u"상품옵션"_s, u"추가구성상품"_s, u"옵션1"_s, u"옵션(특징포함)"_s};
    return titles;
}

} // namespace

QStringList titlesFor(const QString &fieldName, bool bundleMode)
{
    // A copy, so the addition below does not reach the shared table; an unknown field name gives
    // an empty list.
    QStringList titles = lists().value(fieldName);
    // Added at the end, so a real product title wins: with the columns 옵션 and 품명, 품명 is still the
    // one taken.
    if (fieldName == kProductName && !bundleMode)
        titles += unbundledProductTitles();
    return titles;
}

int findTitle(const QString &fieldName, const QStringList &titles, bool bundleMode)
{
    // The outer loop runs over the entries and not the columns, so precedence beats position. For
    // 수화인명 and the titles 받는분, 수령자 the result is 1, because 수령자 is the first entry. Where the same
    // title occurs twice, indexOf gives the leftmost.
    for (const QString &entry : titlesFor(fieldName, bundleMode)) {
        const qsizetype at = titles.indexOf(entry);
        if (at >= 0)
            return int(at);
    }
    return -1;
}

// Narrower than the 수화인주소1 list: a title such as 주소 can match that field but is not here, since it
// may hold the whole address in one column.
bool isAddressSplitTitle(const QString &title)
{
    static const QStringList split = {u"수취인주소1"_s, u"주소1"_s, u"add1"_s, u"배송지주소1"_s, u"수취인-주소1(우편주소)"_s, u"수화인주소-1"_s, u"수령인주소1"_s, u"주소 앞부분"_s, u"기본주소"_s};
    return split.contains(title);
}

// The result has one position for each field name, in the same order. Nothing marks a column as
// used, so two fields may get the same position.
QList<int> matchFields(const QStringList &fieldNames, const QStringList &titles, bool bundleMode)
{
    QList<int> found;
    found.reserve(fieldNames.size());
    for (qsizetype i = 0; i < fieldNames.size(); ++i) {
        const QString &name = fieldNames.at(i);
        int at = -1;
        // 주소 is in the lists of both address fields, so an unconditional lookup would put a single
        // address column into both. With the fields 수화인주소1, 수화인주소2 and the titles 주소1, 주소2 the
        // result is 0, 1; with the titles 주소, 상세주소 it is 0, -1, because 주소 is no split title.
        if (name == kAddress2) {
            // The order of the tests matters: the first keeps i - 1 in range, and the second keeps
            // a -1 of the field above from being used as an index into titles.
            const bool splitAbove = i > 0 && found.at(i - 1) >= 0 && isAddressSplitTitle(titles.at(found.at(i - 1)));
            if (splitAbove)
                at = findTitle(name, titles, bundleMode);
        } else {
            at = findTitle(name, titles, bundleMode);
        }
        // Runs for unmatched fields too; found.at(i - 1) above relies on one entry per earlier
        // field.
        found.append(at);
    }
    return found;
}

// Looks for a part of the title and not the whole, so 송장번호 and 운송장번호 both count.
int waybillColumn(const QStringList &titles)
{
    for (qsizetype i = 0; i < titles.size(); ++i)
        if (titles.at(i).contains(u"송장"_s))
            return int(i);
    return -1;
}

} // namespace customers::automatch
