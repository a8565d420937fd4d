#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>

#include "rdbresultset.h"

class TRemoteDBDatabase;

// One field of the current row of a dataset. A field that does not exist, or a
// dataset without a current row, reads as NULL: empty text, 0, an invalid date.
class TXField
{
public:
    TXField() = default;
    TXField(const rdb::RdbResultSet *set, int row, int column) : m_set(set), m_row(row), m_col(column) {}

    bool isValid() const { return m_set && m_col >= 0; }
    QString FieldName() const;
    rdb::RdbFieldType DataType() const;
    bool IsNull() const;
    QString AsString() const;
    qint64 AsInteger() const; // 0 when the text is not an integer
    double AsFloat() const;   // 0 when the text is not a number
    QDateTime AsDateTime() const;
    QByteArray AsBytes() const; // raw value as the database sent it
    QVariant Value() const;

private:
    QByteArrayView raw() const;
    const rdb::RdbResultSet *m_set = nullptr;
    int m_row = -1;
    int m_col = -1;
};

// SQL text run on a remote-database connection: Open() for a select, whose rows
// are kept on the client, ExecSQL() for a statement without rows.
//
// Named parameters, the preferred way to put values into new SQL: ":NAME" in
// the SQL text (outside quotes, comments and backquoted names, as sql::scan()
// reads them) is replaced by sqlQuote() of the value given with setParam();
// NULL for a null QVariant. The values never become SQL of their own.
//
// A null SQL text (what sqlFormat() gives for a template that does not match its
// values) is refused: Open() and ExecSQL() return false and send nothing.
class TXDataset
{
public:
    explicit TXDataset(TRemoteDBDatabase *database = nullptr);
    ~TXDataset();
    TXDataset(const TXDataset &) = delete;
    TXDataset &operator=(const TXDataset &) = delete;

    TRemoteDBDatabase *Database() const { return m_db; }
    void setDatabase(TRemoteDBDatabase *database) { m_db = database; }

    QString SQL() const { return m_sql; }
    void setSQL(const QString &sql);

    void setParam(const QString &name, const QVariant &value);
    // Sets every parameter of the hash (name -> value).
    void setParams(const QVariantHash &params);
    void clearParams() { m_params.clear(); }

    [[nodiscard]] bool Open();
    void Close();
    [[nodiscard]] bool ExecSQL();
    bool Active() const { return m_active; }

    int RecordCount() const { return m_active ? m_set.rowCount() : 0; }
    bool IsEmpty() const { return RecordCount() == 0; }
    void First() { m_row = 0; }
    void Next()
    {
        if (m_row < RecordCount())
            ++m_row;
    }
    void Prior()
    {
        if (m_row > 0)
            --m_row;
    }
    void Last() { m_row = RecordCount() > 0 ? RecordCount() - 1 : 0; }
    bool Eof() const { return m_row >= RecordCount(); }
    int RecNo() const { return m_row + 1; } // 1-based, as shown to users
    void setRecNo(int recNo) { m_row = qBound(0, recNo - 1, RecordCount()); }

    int FieldCount() const { return m_active ? m_set.columnCount() : 0; }
    QString FieldNameAt(int index) const;
    int FindField(const QString &name) const; // case-insensitive; -1 when missing
    TXField FieldByName(const QString &name) const;
    TXField Fields(int index) const;
    // Value of a field in any row, without moving the cursor.
    TXField FieldAt(int row, const QString &name) const;

    qint64 RowsAffected() const { return m_set.affectedRows; }
    qint64 LastInsertId() const { return m_set.insertId; }

    // Text of the failure of the last Open()/ExecSQL().
    QString lastError() const { return m_error; }
    int lastErrorCode() const { return m_errorCode; }

    // The SQL text with the parameters filled in, as it is sent.
    QString preparedSql() const;

private:
    bool run(bool wantRows);

    TRemoteDBDatabase *m_db = nullptr;
    QString m_sql;
    bool m_sqlRefused = false; // setSQL() was given a null text
    QHash<QString, QVariant> m_params;
    rdb::RdbResultSet m_set;
    bool m_active = false;
    int m_row = 0;
    QString m_error;
    int m_errorCode = 0;
};
