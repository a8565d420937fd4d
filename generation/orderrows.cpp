#include "orderrows.h"

#include "framework/lib_general.h"

using namespace Qt::StringLiterals;

namespace generation {

QString OrderRows::value(int row, const QString &fieldCode) const
{
    const int col = m_layout.column(fieldCode);
    return col > 0 ? m_store.text(col, row) : QString();
}

void OrderRows::setValue(int row, const QString &fieldCode, const QString &text)
{
    if (const int col = m_layout.column(fieldCode); col > 0)
        m_store.setText(col, row, text);
}

int OrderRows::rowNumber(int row) const
{
    bool ok = false;
    const int n = m_store.text(ResultGridLayout::RowNumberColumn, row).trimmed().toInt(&ok);
    return ok ? n : -1;
}

void OrderRows::setRowNumber(int row, int number)
{
    m_store.setText(ResultGridLayout::RowNumberColumn, row, QString::number(number));
}

QString OrderRows::errors(int row) const
{
    return m_store.text(ResultGridLayout::ErrorColumn, row);
}

void OrderRows::setErrors(int row, const QString &text)
{
    m_store.setText(ResultGridLayout::ErrorColumn, row, text);
}

void OrderRows::addError(int row, const QString &text, const QString &separator)
{
    const QString now = errors(row);
    setErrors(row, now.isEmpty() ? text : now + separator + text);
}

QString OrderRows::keyword(int row) const
{
    return m_layout.isEmpty() ? QString() : m_store.text(m_layout.keywordColumn(), row);
}

void OrderRows::setKeyword(int row, const QString &text)
{
    if (!m_layout.isEmpty())
        m_store.setText(m_layout.keywordColumn(), row, text);
}

int OrderRows::findRowByNumber(int number) const
{
    for (int r = 0; r < count(); ++r) {
        if (rowNumber(r) == number)
            return r;
    }
    return -1;
}

QString OrderRows::errorLine() const
{
    QStringList positions;
    for (int r = 0; r < count(); ++r) {
        if (hasErrors(r))
            positions << QString::number(r + 1);
    }
    return positions.join(u", "_s);
}

int OrderRows::nextErrorRow(int row) const
{
    for (int r = row < 0 ? 1 : row + 1; r < count(); ++r) {
        if (hasErrors(r))
            return r;
    }
    return -1;
}

int OrderRows::previousErrorRow(int row) const
{
    for (int r = qMin(row, count()) - 1; r >= 0; --r) {
        if (hasErrors(r))
            return r;
    }
    return -1;
}

void OrderRows::removeRows(int from, int to)
{
    from = qMax(from, 0);
    for (int r = qMin(to, count() - 1); r >= from; --r)
        m_store.removeRow(r);
}

int OrderRows::removeRowsWithError(const QString &text)
{
    QList<int> removed;
    for (int r = 0; r < count(); ++r) {
        if (errors(r).contains(text))
            removed << r;
    }
    m_store.removeRows(removed);
    return int(removed.size());
}

DeleteRange parseDeleteRange(const QString &answer, const QList<int> &rowNumbers)
{
    if (gf_TokenCount(answer) >= 3)
        return {.message = u"범위선택 오류입니다."_s};
    const qsizetype comma = answer.indexOf(u',');
    if (comma < 0)
        return {};
    const QString first = answer.left(comma).trimmed();
    const QString last = answer.mid(comma + 1).trimmed();
    if (!gf_IsNumber(first) || !gf_IsNumber(last))
        return {.message = u"숫자만 입력가능합니다."_s};
    // Digits beyond what a row number can be are outside every range.
    const qint64 start = first.size() > 9 ? Q_INT64_C(9999999999) : first.toLongLong();
    const qint64 end = last.size() > 9 ? Q_INT64_C(9999999999) : last.toLongLong();
    if (start > end)
        return {.message = u"시작 조건값이 마지막 조건값보다 같거나  클수 없습니다."_s};
    const qint64 low = rowNumbers.isEmpty() ? 1 : rowNumbers.first();
    const qint64 high = rowNumbers.isEmpty() ? 0 : rowNumbers.last();
    if (start < low || start > high)
        return {.message = u"시작조건갑이 조건범위에 포함되어 있지 않습니다."_s};
    if (end < low || end > high)
        return {.message = u"마지막조건값이 조건범위에 포함되어 있지 않습니다."_s};

    // A number whose row was deleted before has no row of its own: the range
    // then starts at the next row above it and ends at the last row below it.
    int from = int(rowNumbers.indexOf(int(start)));
    int to = int(rowNumbers.indexOf(int(end)));
    if (from < 0) {
        for (int i = 0; i < rowNumbers.size() && from < 0; ++i) {
            if (rowNumbers.at(i) >= start)
                from = i;
        }
    }
    if (to < 0) {
        for (int i = int(rowNumbers.size()) - 1; i >= 0 && to < 0; --i) {
            if (rowNumbers.at(i) <= end)
                to = i;
        }
    }
    if (from < 0 || to < 0 || from > to)
        return {};
    return {.from = from, .to = to};
}

} // namespace generation
