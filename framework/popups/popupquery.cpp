/*
 * Turns an opener's query text into SQL and builds the popup's column lists; it touches neither
 * window nor database. In the query a bracket after a column holds its caption, a star marks a
 * returned column, and a caret sets off text for the first search only. preparePopupQuery() comes
 * first, since the later keyword searches look for upper-case words. The column builders and
 * rewritePopupQuery() must number columns alike, because field names serve as SQL aliases.
 */
#include "popupquery.h"

#include "platform/check.h"
#include "platform/sqlquote.h"

using namespace Qt::StringLiterals;

QString gf_ReplaceChar(const QString &text, QChar ch, QChar replacement)
{
    // Text of one or two characters comes back unchanged, even when it holds ch.
    if (text.size() <= 2)
        return text;
    QString out = text;
    out.replace(ch, replacement);
    return out;
}

int gf_CharCount(const QString &text, const QString &ch)
{
    PARVEX_CHECK(ch.size() == 1, return 0);
    return int(text.count(ch.at(0)));
}

// An opening bracket without a closing one ends the scan; an empty pair still counts and adds an
// empty caption, so later positions do not shift.
QStringList gf_BracketCaptions(const QString &query)
{
    QStringList captions;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = query.indexOf(u'[', from);
        if (open < 0)
            break;
        const qsizetype close = query.indexOf(u']', open + 1);
        if (close < 0)
            break;
        captions << query.mid(open + 1, close - open - 1);
        from = close + 1;
    }
    return captions;
}

QString gf_ListItem(const QString &list, int n)
{
    const QStringList items = list.split(u',');
    // Clamped into the list: for "a,b,c" an n of 7 gives "c" and a negative n gives "a". split()
    // returns one empty item for an empty list, so at() has an element.
    return items.at(qBound(0, n, int(items.size()) - 1));
}

namespace framework::popups {

namespace {

// The column before a caption: the word between the last blank or comma and
// the "[", so "CDEKEY[코드]" and "CDEKEY [코드]" both name CDEKEY.
QString columnBefore(const QString &text, qsizetype bracket)
{
    qsizetype end = bracket;
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    qsizetype start = end;
    while (start > 0 && !text.at(start - 1).isSpace() && text.at(start - 1) != u',')
        --start;
    QString name = text.mid(start, end - start).trimmed();
    // The star marks a returned column and is no part of the name used in the LIKE condition.
    name.remove(u'*');
    return name;
}

bool isOrdered(const QString &text)
{
    return text.contains(u"GROUP"_s) || text.contains(u"ORDER"_s);
}

// Where a WHERE goes into a statement that has none: before its GROUP or ORDER.
qsizetype clauseEnd(const QString &text)
{
    qsizetype at = text.size();
    for (const QString &word : {u"GROUP"_s, u"ORDER"_s}) {
        const qsizetype i = text.indexOf(word);
        if (i >= 0 && i < at)
            at = i;
    }
    return at;
}

} // namespace

QString preparePopupQuery(const QString &query)
{
    return gf_ReplaceChar(query.toUpper(), u'"', u'\'');
}

PopupStatements rewritePopupQuery(const QString &query, const QStringList &aliases, bool removeStars)
{
    PopupStatements s;
    s.captions = gf_BracketCaptions(query);

    QString text;
    text.reserve(query.size() + 32 * aliases.size());
    int n = 0;
    for (qsizetype i = 0; i < query.size(); ++i) {
        const QChar c = query.at(i);
        if (c == u'[') {
            ++n;
            const QString column = columnBefore(query, i);
            if (n == 1)
                s.codeColumn = column;
            else if (n == 2)
                s.nameColumn = column;
            // An empty alias in the list leaves the column without AS; past the list's end the
            // third column becomes XEA_3, the name extraColumn() gives.
            const QString alias = n <= aliases.size() ? aliases.at(n - 1) : u"XEA_"_s + QString::number(n);
            if (!alias.isEmpty())
                text += u" AS "_s + alias;
        }
        text += c;
    }
    // Must come before the brackets turn into SQL comment marks, whose own stars it would
    // otherwise remove.
    if (removeStars)
        text.remove(u'*');
    text.replace(u"["_s, u"/*"_s);
    text.replace(u"]"_s, u"*/"_s);

    const qsizetype caret = text.indexOf(u'^');
    if (caret >= 0) {
        // For "SELECT A FROM T^ limit 1000 " first keeps the limit and gets no ordering, while
        // base becomes "SELECT A FROM T ORDER BY 1 ".
        const QString before = text.left(caret);
        s.base = isOrdered(before) ? before : before + u" ORDER BY 1 "_s;
        s.first = before + text.mid(caret + 1);
    } else {
        if (!isOrdered(text))
            text += u" ORDER BY 1 "_s;
        s.first = s.base = text;
    }
    return s;
}

QString typedSearchSql(const PopupStatements &statements, bool byCode, const QString &text)
{
    const QString &base = statements.base;
    const QString column = byCode ? statements.codeColumn : statements.nameColumn;
    const QString pattern = byCode ? QString(text + u'%') : QString(u'%' + text + u'%');
    const QString condition = u' ' + column + u" LIKE "_s + sqlQuote(pattern) + u' ';
    if (const qsizetype where = base.indexOf(u"WHERE"_s); where >= 0) {
        // With code column A and the typed text X, "WHERE B = 1" becomes "WHERE A LIKE 'X%' AND B
        // = 1"; by name the pattern is '%X%'.
        const qsizetype after = where + 5;
        return base.left(after) + condition + u"AND "_s + base.mid(after);
    }
    // Without a WHERE the condition must precede GROUP or ORDER; base holds one of them after
    // rewritePopupQuery().
    const qsizetype end = clauseEnd(base);
    return base.left(end) + u" WHERE"_s + condition + base.mid(end);
}

TkcGridColAttr openerColumn(const QString &title, int width, const QString &fieldName)
{
    TkcGridColAttr c;
    c.Title = title;
    c.Width = width;
    c.Align = alLeft;
    c.Visible = true;
    c.ReadOnly = true;
    c.InputType = itNone;
    c.PopupType = ptNone;
    c.FieldName = fieldName;
    c.TransactionType = ttNone;
    return c;
}

namespace {

TkcGridColAttr rowNumberColumn()
{
    TkcGridColAttr c;
    c.Title = u"행번"_s;
    c.Width = 40;
    c.Align = alCenter;
    c.ReadOnly = true;
    c.BackColor = 0xFFF4F0;
    c.InputType = itAutoRowCount;
    c.FieldName = u"COLCNT"_s;
    c.FieldType = ftGeneral;
    c.IsPrimarySort = true;
    c.DataType = dttNumeric;
    c.Length = 3;
    return c;
}

// Caller column at the 1-based position, or a plain column when the caller has none there.
TkcGridColAttr callerColumn(const TkcGridColAttrs &caller, int position)
{
    PARVEX_CHECK(position >= 1 && position <= caller.count(), return TkcGridColAttr{});
    return *caller.itemAt(position - 1);
}

TkcGridColAttr shownCopy(TkcGridColAttr c, int minimumWidth)
{
    // A width of 45 is raised to the minimum and 61 stays. c is a copy, so the caller's grid keeps
    // its own popup and join settings.
    if (c.Width <= 60)
        c.Width = minimumWidth;
    c.ReadOnly = true;
    c.PopupType = ptNone;
    c.Query.clear();
    c.JoinTable.clear();
    c.JoinField.clear();
    c.JoinCritiriaValue.clear();
    return c;
}

TkcGridColAttr extraColumn(const TkcGridColAttr &model, const QString &caption, int n)
{
    TkcGridColAttr c = model;
    c.Title = caption;
    c.Width = 120;
    c.FieldName = u"XEA_"_s + QString::number(n);
    c.DataType = dttCharacter;
    return c;
}

} // namespace

TkcGridColAttrs defaultPopupColumns(const TkcGridColAttrs &caller, int aInx, const QStringList &captions)
{
    TkcGridColAttrs cols;
    cols.add(rowNumberColumn());
    cols.add(shownCopy(callerColumn(caller, aInx), 80));
    const TkcGridColAttr name = callerColumn(caller, aInx + 1);
    cols.add(shownCopy(name, 100));
    for (int n = 3; n <= captions.size(); ++n)
        cols.add(extraColumn(name, captions.at(n - 1), n));
    return cols;
}

TkcGridColAttrs customPopupColumns(const TkcGridColAttrs &caller, int aInx, int aRtnC,
                                   const QStringList &captions)
{
    TkcGridColAttrs cols;
    cols.add(rowNumberColumn());
    // Copied as the caller has them; narrow columns are not widened as in defaultPopupColumns().
    for (int k = 0; k < aRtnC; ++k)
        cols.add(callerColumn(caller, aInx + k));
    if (captions.size() > aRtnC) {
        // The extra columns look like the name column; a caller with one column has none.
        TkcGridColAttr model = aInx + 1 <= caller.count() ? *caller.itemAt(aInx) : TkcGridColAttr{};
        model.Align = alLeft;
        for (int n = aRtnC + 1; n <= captions.size(); ++n)
            cols.add(extraColumn(model, captions.at(n - 1), n));
    }
    return cols;
}

QStringList popupAliases(const TkcGridColAttrs &popupColumns)
{
    QStringList names;
    // Starts behind the row number column, which has no counterpart in the query, so the first
    // name belongs to the first bracket.
    for (int i = 1; i < popupColumns.count(); ++i)
        names << popupColumns.itemAt(i)->FieldName;
    return names;
}

} // namespace framework::popups
