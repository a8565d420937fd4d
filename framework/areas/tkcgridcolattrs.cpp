/*
 * Keeps grid columns as separately owned heap copies, so a pointer returned by the lookups stays
 * valid when a later add() makes the vector grow. Positions are 0-based while ColIndex is 1-based,
 * and add() assigns both in insertion order.
 */
#include "tkcgridcolattrs.h"

#include "platform/check.h"

TkcGridColAttrs::TkcGridColAttrs(const TkcGridColAttrs &other) : SelectedRec(nullptr)
{
    *this = other;
}

TkcGridColAttrs &TkcGridColAttrs::operator=(const TkcGridColAttrs &other)
{
    if (this == &other)
        return *this;
    // Frees the columns held so far, so pointers taken from this list earlier must not be used
    // after an assignment.
    m_columns.clear();
    m_columns.reserve(other.m_columns.size());
    for (const auto &c : other.m_columns)
        m_columns.push_back(std::make_unique<TkcGridColAttr>(*c));
    // The other list's selection would point at a column which that list owns, so the copy starts
    // without one.
    SelectedRec = nullptr;
    return *this;
}

int TkcGridColAttrs::add(const TkcGridColAttr &aRec)
{
    auto copy = std::make_unique<TkcGridColAttr>(aRec);
    // Counted before the push: with two columns stored, the new one gets ColIndex 3 and add()
    // returns 2.
    copy->ColIndex = count() + 1;
    if (m_columns.empty())
        copy->Width += 5;
    if (copy->DataType == dttCharacter || copy->DataType == dttText || copy->DataType == dttBool)
        copy->MaskDefsPicture.clear();
    m_columns.push_back(std::move(copy));
    return count() - 1;
}

TkcGridColAttr *TkcGridColAttrs::itemAt(int index) const
{
    PARVEX_CHECK(index >= 0 && index < count(), return nullptr);
    return m_columns[size_t(index)].get();
}

TkcGridColAttr *TkcGridColAttrs::findByFieldName(const QString &strFieldName) const
{
    const int i = FindByColIndexNumber(strFieldName);
    return i < 0 ? nullptr : m_columns[size_t(i)].get();
}

int TkcGridColAttrs::FindByColIndexNumber(const QString &strFieldName) const
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i]->FieldName == strFieldName)
            return int(i);
    }
    return -1;
}

TkcGridColAttr *TkcGridColAttrs::findByColIndex(int ColIndex) const
{
    for (const auto &c : m_columns) {
        if (c->ColIndex == ColIndex)
            return c.get();
    }
    return nullptr;
}
