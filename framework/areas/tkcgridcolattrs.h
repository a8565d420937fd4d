#pragma once

#include "tkcgridcolattr.h"

#include <memory>
#include <vector>

// The ordered column list of a grid. It owns copies of the columns given to add().
class TkcGridColAttrs
{
public:
    TkcGridColAttrs() = default;
    TkcGridColAttrs(const TkcGridColAttrs &other);
    TkcGridColAttrs &operator=(const TkcGridColAttrs &other);
    TkcGridColAttrs(TkcGridColAttrs &&) = default;
    TkcGridColAttrs &operator=(TkcGridColAttrs &&) = default;

    // Stores a copy of aRec and returns its 0-based position. The copy's
    // ColIndex is its 1-based position; the first column of a list is stored 5
    // pixels wider; text and flag columns lose their mask picture.
    int add(const TkcGridColAttr &aRec);

    int count() const { return int(m_columns.size()); }
    // A position outside the list is a caller error: asserted, null.
    TkcGridColAttr *itemAt(int index) const;
    // First column of that exact field name (case counts), or null.
    TkcGridColAttr *findByFieldName(const QString &strFieldName) const;
    // 0-based position of the first column of that field name, or -1.
    int FindByColIndexNumber(const QString &strFieldName) const;
    TkcGridColAttr *findByColIndex(int ColIndex) const;

    // Not set or read by the framework.
    TkcGridColAttr *SelectedRec = nullptr;
    TkcGridColAttr *SelectedRecord() const { return SelectedRec; }

private:
    std::vector<std::unique_ptr<TkcGridColAttr>> m_columns;
};
