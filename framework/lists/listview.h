#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QSortFilterProxyModel>
#include <QTableView>

namespace framework::lists {

// The rows of a self-filled list: one text per column and row. Numeric
// columns keep the text as the database gave it and show it as "#,#".
class ListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Column
    {
        QString name;
        QString caption;
        int width = 80;
        bool numeric = false;
        bool visible = true;
    };

    using QAbstractTableModel::QAbstractTableModel;

    int addColumn(const Column &column);
    const QList<Column> &columns() const { return m_columns; }
    int column(const QString &name) const { return m_byName.value(name, -1); }

    void clear();
    // Appends rows, each as long as the columns.
    void append(QList<QStringList> rows);
    QString text(int row, int col) const;
    void setText(int row, int col, const QString &text);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<Column> m_columns;
    QHash<QString, int> m_byName;
    QList<QStringList> m_rows;
};

// A read-only list over a ListModel: columns the user moves and resizes,
// rows filtered by the values of a column (the title's context menu), several
// rows selected; Ctrl+C copies the current cell. Its layout is given and
// taken as "NAME:n" entries joined by ",", one per column in shown order.
class ListView : public QTableView
{
    Q_OBJECT
public:
    explicit ListView(QWidget *parent = nullptr);

    ListModel *list() const { return m_model; }
    int addColumn(const ListModel::Column &column);
    void setColumnShown(const QString &name, bool shown);
    bool isColumnShown(const QString &name) const;

    // The model's columns in the order the user sees them (hidden ones too).
    QList<int> columnsInViewOrder() const;
    QList<int> shownColumnsInViewOrder() const;

    QString columnOrder() const; // "COLCNT:0,INNENDDSC:1,..."
    QString columnSizes() const; // "COLCNT:40,INNENDDSC:50,..."
    // Applies stored entries; names without a column and numbers that are
    // no whole number are skipped.
    void applyColumnOrder(const QString &value);
    void applyColumnSizes(const QString &value);

    // Keeps only the rows whose column holds that value (filters of several columns add up).
    void setFilter(const QString &name, const QString &value);
    void clearFilter();
    bool isFiltered() const;
    int shownRowCount() const;
    // The model row of the current (focused) row; -1 without one.
    int currentRecord() const;
    QString currentText(const QString &name) const;

signals:
    void filterChanged();
    void columnMoved();
    void columnResized();
    void recordActivated(int record); // double click on a row

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showFilterMenu(const QPoint &pos);

    ListModel *m_model;
    class FilterProxy;
    FilterProxy *m_proxy;
    bool m_applying = false;
};

} // namespace framework::lists
