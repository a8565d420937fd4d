#include "multisearch.h"

#include "framework/lib_general.h"
#include "framework/lists/masking.h"
#include "framework/session.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace tracking::multisearch {

namespace {

bool isDateText(const QString &text)
{
    return text.size() == 8 && gf_IsDate(text);
}

QString monthEnd(const QString &date)
{
    return date.left(6) + gf_LastDay(date.left(6)).rightJustified(2, u'0');
}

QString digitsOf(const QString &telephone)
{
    return QString(telephone).remove(u'-');
}

} // namespace

std::optional<SlicePlan> monthSlices(const QString &from, const QString &to)
{
    if (!isDateText(from) || !isDateText(to))
        return std::nullopt;
    SlicePlan plan;
    const bool sameMonth = from.left(6) == to.left(6);
    QString previousEnd = u"0"_s;
    QString start = from;
    while (true) {
        if (previousEnd >= to || start > to)
            break;
        if (plan.slices.size() == kMaxSlices) {
            plan.truncated = true;
            break;
        }
        const QString end = (sameMonth || start.left(6) == to.left(6)) ? to : monthEnd(start);
        plan.slices.append({start, end});
        previousEnd = end;
        // The first of the next month.
        start = gf_AddDays(monthEnd(start), 1);
    }
    return plan;
}

Scope Scope::fromSession()
{
    return {gUserClass, gLVLCDE, gSABUNN};
}

bool hasTextCondition(const Conditions &c)
{
    return !c.memnme.isEmpty() || !c.owntel.isEmpty() || !c.ordcde.isEmpty() || !c.sndnme.isEmpty() ||
           !c.sndtel.isEmpty();
}

QVariantHash SliceQuery::paramsFor(const MonthSlice &slice) const
{
    QVariantHash p = params;
    p.insert(u"FRMDAT"_s, slice.from);
    p.insert(u"TOODAT"_s, slice.to);
    return p;
}

SliceQuery sliceQuery(const Conditions &c, const Scope &scope)
{
    SliceQuery q;
    QString customer;
    if (!c.cuscde.isEmpty()) {
        customer += u" AND A.CUSCDE = :CUSCDE "_s;
        q.params.insert(u"CUSCDE"_s, c.cuscde);
    }
    if (scope.userClass == u"대리점"_s && !scope.lvlcde.isEmpty()) {
        customer += u" AND H.LVLCDE LIKE :LVLCDE "_s;
        q.params.insert(u"LVLCDE"_s, QString(scope.lvlcde + u'%'));
    } else if (scope.userClass == u"영업점"_s) {
        customer += u" AND H.BIZSAB = :BIZSAB "_s;
        q.params.insert(u"BIZSAB"_s, scope.sabunn);
    }

    QString state;
    if (c.registration == Registration::Registered)
        state = u" AND A.INNEND = 'Y' "_s;
    else if (c.registration == Registration::Unregistered)
        state = u" AND A.INNEND = '' "_s;

    // The typed text goes into the pattern as typed; only a blank field adds nothing.
    // Each telephone compares the stored numbers without their dashes, in
    // parentheses of its own, so it combines with the others by AND.
    QStringList texts;
    const auto add = [&](const QString &typed, const QString &name, const QString &sql,
                         const QString &value) {
        if (typed.trimmed().isEmpty())
            return;
        texts << sql;
        q.params.insert(name, value);
    };
    add(c.memnme, u"MEMNME"_s, u"A.MEMNME LIKE :MEMNME"_s, c.memnme + u'%');
    add(c.ordcde, u"ORDCDE"_s, u"A.ORDCDE LIKE :ORDCDE"_s, c.ordcde + u'%');
    add(c.sndnme, u"SNDNME"_s, u"A.SNDNME LIKE :SNDNME"_s, c.sndnme + u'%');
    add(c.sndtel, u"SNDTEL"_s,
        u"(REPLACE(A.SNDTEL,'-','') LIKE :SNDTEL OR REPLACE(A.SNDMOD,'-','') LIKE :SNDTEL)"_s,
        digitsOf(c.sndtel) + u'%');
    add(c.owntel, u"OWNTEL"_s,
        u"(REPLACE(A.OWNTEL,'-','') LIKE :OWNTEL OR REPLACE(A.MODTEL,'-','') LIKE :OWNTEL)"_s,
        u'%' + digitsOf(c.owntel) + u'%');
    const QString text = texts.isEmpty() ? QString() : u" AND ("_s + texts.join(u" AND "_s) + u") "_s;

    // A customer user's names and telephones come masked from the database: the
    // grid takes the first column of a name, so they stand before A.*.
    QString masked;
    if (scope.userClass == u"거래처"_s) {
        const std::pair<QString, int> columns[] = {{u"MEMNME"_s, 1}, {u"SNDNME"_s, 1}, {u"OWNTEL"_s, 4},
                                                   {u"MODTEL"_s, 4}, {u"SNDTEL"_s, 4}, {u"SNDMOD"_s, 4}};
        for (const auto &[column, n] : columns)
            masked += framework::lists::maskTailSql(u"A."_s + column, n) + u" AS "_s + column + u", "_s;
    }
    // A receiver telephone matches anywhere in the number, so no index can seek
    // it: the slice is read on the index that holds both numbers beside the date
    // (L111_ADDTEL), each entry tested there and only the matching rows read. The
    // rows keep the order the whole rows of the slice gave.
    const bool byTelephone = !c.owntel.trimmed().isEmpty();
    QString index, order;
    if (byTelephone) {
        index = c.cuscde.isEmpty() ? u" FORCE INDEX (L111_ADDTEL)"_s
                                   : u" FORCE INDEX (L111_ADDTEL, L111_CUSDAT)"_s;
        order = u" ORDER BY A.ADDDAT, A.DUNCDE"_s;
    }
    q.sql = u" SELECT 0 as COLCNT, "_s + masked +
            u"A.*, IF(A.INNEND = 'Y','등록','미등록') AS INNENDDSC, H.CUSNME AS CUSNME,"
            u" P.CDENME AS PIKCHKDSC, W.CDENME AS WIPGBNDSC, B.CDENME AS BAECDEDSC, N.LAYNME AS LAYNMEDSC"
            u" FROM L111 A"_s +
            index +
            u" LEFT OUTER JOIN L003 H ON(A.CUSCDE = H.CUSCDE)"
            u" LEFT OUTER JOIN J104 P ON(P.JOBCDE = 'C-008' AND P.CDEKEY = A.PIKCHK)"
            u" LEFT OUTER JOIN J104 W ON(W.JOBCDE = 'C-010' AND W.CDEKEY = A.WIPGBN)"
            u" LEFT OUTER JOIN J104 B ON(B.JOBCDE = 'C-001' AND B.CDEKEY = A.BAECDE)"
            u" LEFT OUTER JOIN J117 N ON(A.CUSCDE = N.CUSCDE AND A.CUSSLN = N.CUSSLN)"
            u" WHERE A.ADDDAT BETWEEN :FRMDAT AND :TOODAT "_s +
            customer + state + text + order;
    return q;
}

} // namespace tracking::multisearch
