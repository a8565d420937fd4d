#pragma once

#include <QString>
#include <QTableWidget>

namespace shell {

class BandHeader;

// A read-only list that a screen fills itself, cell by cell, after setting
// its record count. Columns are declared once and found by their names;
// Enter moves to the next cell.
class UnboundView : public QTableWidget
{
    Q_OBJECT
public:
    enum class Kind { Text, Amount, Check };
    struct Column
    {
        QString name;
        QString caption;
        int width = 80;
        Kind kind = Kind::Text;
        Qt::Alignment headerAlign = Qt::AlignLeft;
        QString format = QStringLiteral("#,#"); // display pattern of amounts
    };

    explicit UnboundView(QWidget *parent = nullptr);

    int addColumn(const Column &column);
    // The column of that name, -1 when none has it.
    int FindColumn(const QString &name) const;
    // The band the column belongs to: neighbouring columns of one band share
    // its caption above their own.
    void setBand(int col, const QString &band);
    QString band(int col) const;

    // Empties every cell and gives the view that many records.
    void setRecordCount(int count);
    int recordCount() const { return rowCount(); }
    void setText(int record, int col, const QString &text);
    void setAmount(int record, int col, double value);
    void setCheck(int record, int col, bool checked);
    QString text(int record, int col) const;
    bool checked(int record, int col) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setHeader(int col);

    QList<Column> m_columns;
    BandHeader *m_header = nullptr;
};

} // namespace shell
