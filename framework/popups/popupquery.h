#pragma once

#include "framework/areas/tkcgridcolattrs.h"

#include <QString>
#include <QStringList>

// The small text routines of the popup queries.
//
// Replaces every ch by replacement when the text is longer than two characters.
QString gf_ReplaceChar(const QString &text, QChar ch, QChar replacement);
// How often ch (a one-character text) occurs in text.
int gf_CharCount(const QString &text, const QString &ch);
// The texts between "[" and "]", in order: a popup query's captions.
QStringList gf_BracketCaptions(const QString &query);
// The n-th (0-based) comma-separated item; the last one when n is beyond the last comma.
QString gf_ListItem(const QString &list, int n);

namespace framework::popups {

// A popup query is a select in which every shown column is followed by its
// caption in brackets, the code first and its name second:
//   select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-010'
// "^" marks where text for the first search only begins (the openers append
// "^ limit 1000 "); in the multi-column popup each "*" stands for one returned column.

// The text every popup works on: upper case, double quotes made single.
QString preparePopupQuery(const QString &query);

// What one open popup keeps of its query.
struct PopupStatements
{
    QStringList captions;
    QString codeColumn; // the column of the first caption, for typed searches by code
    QString nameColumn; // the column of the second caption, for typed searches by name
    QString first;      // the statement of the first search
    QString base;       // what typed searches are built on
};

// Rewrites a prepared query for the popup grid: the n-th bracketed column gets
// the alias aliases[n - 1] (the popup grid's field names after its row-number
// column), the captions become comments, the "^" part stays with the first
// search only, and a statement without GROUP or ORDER is ordered by its first
// column (the base always, the first search only without "^"):
//   SELECT CDEKEY[코드], CDENME[코드명] FROM J104 WHERE JOBCDE = 'C-010' ^ limit 1000
//   first: SELECT CDEKEY AS WIPGBN/*코드*/, CDENME AS WIPGBNDSC/*코드명*/ FROM J104 WHERE JOBCDE = 'C-010'
//   limit 1000 base:  SELECT CDEKEY AS WIPGBN/*코드*/, ... WHERE JOBCDE = 'C-010'  ORDER BY 1
// removeStars: the multi-column popup's "*" marks are dropped.
PopupStatements rewritePopupQuery(const QString &query, const QStringList &aliases, bool removeStars);

// A typed search on the base: codes that begin with text (byCode) or names
// that contain it, the text quoted as a value. No row limit.
QString typedSearchSql(const PopupStatements &statements, bool byCode, const QString &text);

// A column the openers describe the caller's side with: left-aligned, visible,
// read-only, no colours, input, popup, query, joins or checks.
TkcGridColAttr openerColumn(const QString &title, int width, const QString &fieldName);

// The columns of the two-column popup's grid: "행번", copies of the caller's
// code column aInx (1-based) and of the name column after it, and one column
// "XEA_<n>" for each further caption n.
TkcGridColAttrs defaultPopupColumns(const TkcGridColAttrs &caller, int aInx, const QStringList &captions);
// The columns of the multi-column popup's grid: "행번", the caller's columns
// aInx .. aInx + aRtnC - 1 unchanged, then "XEA_<n>" for captions beyond aRtnC.
TkcGridColAttrs customPopupColumns(const TkcGridColAttrs &caller, int aInx, int aRtnC,
                                   const QStringList &captions);
// The field names of the popup grid's columns after the row number: the aliases
// rewritePopupQuery() gives the bracketed columns.
QStringList popupAliases(const TkcGridColAttrs &popupColumns);

} // namespace framework::popups
