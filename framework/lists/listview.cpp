#include "listview.h"

#include "framework/columnwidth.h"
#include "framework/lib_general.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QSet>

using namespace Qt::StringLiterals;

namespace framework::lists {

namespace {

// The "name:number,..." entries of a saved column layout whose name is a
// column of the list, as column and number.
QList<std::pair<int, int>> columnEntries(const ListModel &model, const QString &value)
{
    QList<std::pair<int, int>> entries;
    if (value.isEmpty())
        return entries;
    for (const QString &entry : value.split(u',')) {
        const int col = model.column(gf_GetToken(entry, 0));
        bool ok = false;
        const int number = gf_GetToken(entry, 1).toInt(&ok);
        if (col >= 0 && ok)
            entries.append({col, number});
    }
    return entries;
}

} // namespace

int ListModel::addColumn(const Column &column)
{
    m_byName.insert(column.name, int(m_columns.size()));
    beginInsertColumns({}, int(m_columns.size()), int(m_columns.size()));
    m_columns << column;
    endInsertColumns();
    return int(m_columns.size()) - 1;
}

void ListModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void ListModel::append(QList<QStringList> rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size()) - 1);
    m_rows.append(std::move(rows));
    endInsertRows();
}

QString ListModel::text(int row, int col) const
{
    if (row < 0 || row >= m_rows.size() || col < 0)
        return {};
    const QStringList &r = m_rows.at(row);
    return col < r.size() ? r.at(col) : QString();
}

void ListModel::setText(int row, int col, const QString &text)
{
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= m_columns.size())
        return;
    QStringList &r = m_rows[row];
    while (r.size() <= col)
        r << QString();
    r[col] = text;
    emit dataChanged(index(row, col), index(row, col));
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Column &c = m_columns.at(index.column());
    if (role == Qt::DisplayRole) {
        const QString t = text(index.row(), index.column());
        if (!c.numeric || t.isEmpty())
            return t;
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (!ok)
            return t;
        // "#,#": thousands separated, no zero shown.
        if (v == 0)
            return QString();
        return QLocale(QLocale::English).toString(v, 'f', t.contains(u'.') && v != qRound64(v) ? 2 : 0);
    }
    if (role == Qt::EditRole)
        return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole && c.numeric)
        return QVariant::fromValue(
            Qt::Alignment((index.column() == 0 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter));
    return {};
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_columns.size())
        return m_columns.at(section).caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}

class ListView::FilterProxy : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    QHash<int, QString> filters;

    void refilter() { invalidateRowsFilter(); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &) const override
    {
        const auto *m = static_cast<const ListModel *>(sourceModel());
        for (auto it = filters.cbegin(); it != filters.cend(); ++it) {
            if (m->text(row, it.key()) != it.value())
                return false;
        }
        return true;
    }
};

ListView::ListView(QWidget *parent)
    : QTableView(parent), m_model(new ListModel(this)), m_proxy(new FilterProxy(this))
{
    m_proxy->setSourceModel(m_model);
    setModel(m_proxy);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView *h = horizontalHeader();
    h->setSectionsMovable(true);
    h->setHighlightSections(false);
    h->setContextMenuPolicy(Qt::CustomContextMenu);
    h->setToolTip(u"오른쪽 단추: 이 칼럼의 값으로 거르기"_s);
    connect(h, &QWidget::customContextMenuRequested, this, &ListView::showFilterMenu);
    connect(h, &QHeaderView::sectionMoved, this, [this] {
        if (!m_applying)
            emit columnMoved();
    });
    connect(h, &QHeaderView::sectionResized, this, [this] {
        if (!m_applying)
            emit columnResized();
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        if (i.isValid())
            emit recordActivated(m_proxy->mapToSource(i).row());
    });
}

int ListView::addColumn(const ListModel::Column &column)
{
    const int col = m_model->addColumn(column);
    m_applying = true;
    setColumnWidth(col, framework::titledColumnWidth(horizontalHeader(), column.caption, column.width));
    setColumnHidden(col, !column.visible);
    m_applying = false;
    return col;
}

void ListView::setColumnShown(const QString &name, bool shown)
{
    const int col = m_model->column(name);
    if (col >= 0)
        setColumnHidden(col, !shown);
}

bool ListView::isColumnShown(const QString &name) const
{
    const int col = m_model->column(name);
    return col >= 0 && !isColumnHidden(col);
}

QList<int> ListView::columnsInViewOrder() const
{
    QList<int> cols;
    for (int v = 0; v < m_model->columnCount(); ++v)
        cols << horizontalHeader()->logicalIndex(v);
    return cols;
}

QList<int> ListView::shownColumnsInViewOrder() const
{
    QList<int> cols;
    for (const int c : columnsInViewOrder()) {
        if (!isColumnHidden(c))
            cols << c;
    }
    return cols;
}

QString ListView::columnOrder() const
{
    QStringList entries;
    const QList<int> cols = columnsInViewOrder();
    for (int v = 0; v < cols.size(); ++v)
        entries << m_model->columns().at(cols.at(v)).name + u':' + QString::number(v);
    return entries.join(u',');
}

QString ListView::columnSizes() const
{
    QStringList entries;
    for (const int c : columnsInViewOrder())
        entries << m_model->columns().at(c).name + u':' + QString::number(horizontalHeader()->sectionSize(c));
    return entries.join(u',');
}

void ListView::applyColumnOrder(const QString &value)
{
    m_applying = true;
    for (const auto &[col, pos] : columnEntries(*m_model, value)) {
        if (pos >= 0 && pos < m_model->columnCount())
            horizontalHeader()->moveSection(horizontalHeader()->visualIndex(col), pos);
    }
    m_applying = false;
}

void ListView::applyColumnSizes(const QString &value)
{
    m_applying = true;
    for (const auto &[col, width] : columnEntries(*m_model, value)) {
        if (width >= 0)
            horizontalHeader()->resizeSection(col, width);
    }
    m_applying = false;
}

void ListView::setFilter(const QString &name, const QString &value)
{
    const int col = m_model->column(name);
    if (col < 0)
        return;
    m_proxy->filters.insert(col, value);
    m_proxy->refilter();
    emit filterChanged();
}

void ListView::clearFilter()
{
    if (m_proxy->filters.isEmpty())
        return;
    m_proxy->filters.clear();
    m_proxy->refilter();
    emit filterChanged();
}

bool ListView::isFiltered() const
{
    return !m_proxy->filters.isEmpty();
}

int ListView::shownRowCount() const
{
    return m_proxy->rowCount();
}

int ListView::currentRecord() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? m_proxy->mapToSource(i).row() : -1;
}

QString ListView::currentText(const QString &name) const
{
    return m_model->text(currentRecord(), m_model->column(name));
}

void ListView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        const QModelIndex i = currentIndex();
        if (i.isValid())
            QApplication::clipboard()->setText(i.data(Qt::DisplayRole).toString());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ListView::showFilterMenu(const QPoint &pos)
{
    const int col = horizontalHeader()->logicalIndexAt(pos);
    if (col < 0)
        return;
    QMenu menu(this);
    QAction *all = menu.addAction(u"(전체)"_s);
    QAction *clearAll = menu.addAction(u"필터 모두 해제"_s);
    clearAll->setEnabled(isFiltered());
    menu.addSeparator();
    QStringList values;
    QSet<QString> seen;
    for (int r = 0; r < m_model->rowCount() && values.size() < 500; ++r) {
        const QString t = m_model->text(r, col);
        if (!seen.contains(t)) {
            seen.insert(t);
            values << t;
        }
    }
    values.sort();
    for (const QString &v : std::as_const(values)) {
        QAction *a = menu.addAction(v.isEmpty() ? u"(공백)"_s : v);
        a->setData(v);
        a->setCheckable(true);
        a->setChecked(m_proxy->filters.contains(col) && m_proxy->filters.value(col) == v);
    }
    QAction *chosen = menu.exec(horizontalHeader()->mapToGlobal(pos));
    if (!chosen)
        return;
    if (chosen == clearAll) {
        clearFilter();
    } else if (chosen == all) {
        if (m_proxy->filters.remove(col)) {
            m_proxy->refilter();
            emit filterChanged();
        }
    } else {
        m_proxy->filters.insert(col, chosen->data().toString());
        m_proxy->refilter();
        emit filterChanged();
    }
}

} // namespace framework::lists
