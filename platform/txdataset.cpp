/*
 * Runs SQL text through a TRemoteDBDatabase and reads the rows that come back as typed values.
 * Open() and ExecSQL() both drop the old result and go through run(), which fills in the
 * parameters with preparedSql() and has the connection fill m_set. The field getters hand out a
 * TXField, which is a pointer to that m_set with a row and a column, and its conversions parse the
 * stored bytes at each call. A field must therefore not outlive its dataset, and it is no
 * snapshot: a later Open(), ExecSQL() or Close() changes what it reads.
 */
#include "txdataset.h"

#include "logging.h"
#include "sqlquote.h"
#include "sqlscanner.h"
#include "tremotedbdatabase.h"

using namespace Qt::StringLiterals;
using rdb::RdbFieldType;

QByteArrayView TXField::raw() const
{
    // The row is tested as well as the column, because Next() can leave the cursor one past the
    // last row; a field taken there gives an empty view.
    if (!isValid() || m_row < 0 || m_row >= m_set->rowCount())
        return {};
    return m_set->bytes(m_row, m_col);
}

QString TXField::FieldName() const
{
    return isValid() ? m_set->names.value(m_col) : QString();
}

RdbFieldType TXField::DataType() const
{
    return isValid() ? m_set->columns[std::size_t(m_col)].type : RdbFieldType::String;
}

bool TXField::IsNull() const
{
    if (!isValid() || m_row < 0 || m_row >= m_set->rowCount())
        return true;
    return m_set->cell(m_row, m_col).null;
}

QString TXField::AsString() const
{
    const QByteArrayView v = raw();
    return v.isEmpty() ? QString() : QString::fromUtf8(v);
}

qint64 TXField::AsInteger() const
{
    bool ok = false;
    const QByteArrayView v = raw();
    // Parsed as an integer first, so that large values do not lose digits in a double. "12.75"
    // fails here, parses as a double below and is cut to 12; "-3.9" gives -3.
    qint64 n = QByteArray::fromRawData(v.data(), v.size()).trimmed().toLongLong(&ok);
    if (ok)
        return n;
    // Decimal and float columns read as their integer part.
    const double d = QByteArray::fromRawData(v.data(), v.size()).trimmed().toDouble(&ok);
    return ok ? qint64(d) : 0;
}

double TXField::AsFloat() const
{
    const QByteArrayView v = raw();
    bool ok = false;
    const double d = QByteArray::fromRawData(v.data(), v.size()).trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

QDateTime TXField::AsDateTime() const
{
    const QString s = AsString().trimmed();
    if (s.isEmpty())
        return {};
    // Taking 19 characters drops fractions of a second. A date alone becomes midnight, a time
    // alone is placed on 1899-12-30, and "0000-00-00" fits none of the three formats, so the
    // result stays invalid.
    QDateTime dt = QDateTime::fromString(s.left(19), u"yyyy-MM-dd HH:mm:ss"_s);
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(s.left(10), u"yyyy-MM-dd"_s);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    if (!dt.isValid()) {
        const QTime t = QTime::fromString(s.left(8), u"HH:mm:ss"_s);
        if (t.isValid())
            dt = QDateTime(QDate(1899, 12, 30), t);
    }
    return dt;
}

QByteArray TXField::AsBytes() const
{
    const QByteArrayView v = raw();
    return QByteArray(v.data(), v.size());
}

QVariant TXField::Value() const
{
    // Tested before the type, since the conversions below would turn a NULL into 0 or empty text.
    if (IsNull())
        return {};
    switch (DataType()) {
    case RdbFieldType::Integer:
        return AsInteger();
    case RdbFieldType::Float:
    case RdbFieldType::Decimal:
        return AsFloat();
    case RdbFieldType::Date:
    case RdbFieldType::DateTime:
        return AsDateTime();
    case RdbFieldType::Blob:
        return AsBytes();
    default:
        return AsString();
    }
}

TXDataset::TXDataset(TRemoteDBDatabase *database) : m_db(database) {}

TXDataset::~TXDataset() = default;

void TXDataset::setSQL(const QString &sql)
{
    m_sql = sql;
    m_sqlRefused = sql.isNull();
}

void TXDataset::setParam(const QString &name, const QVariant &value)
{
    // Names are kept in upper case, so "id" and "ID" are one parameter and the later value wins.
    // setSQL() leaves the values in place for the next text.
    m_params.insert(name.toUpper(), value);
}

void TXDataset::setParams(const QVariantHash &params)
{
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        setParam(it.key(), it.value());
}

void TXDataset::Close()
{
    m_active = false;
    m_set.clear();
    m_row = 0;
}

bool TXDataset::Open()
{
    Close();
    if (!run(true))
        return false;
    m_active = true;
    m_row = 0;
    return true;
}

bool TXDataset::ExecSQL()
{
    // m_active stays false after this, so no rows can be read, while RowsAffected() and
    // LastInsertId() take their numbers straight from m_set.
    Close();
    return run(false);
}

bool TXDataset::run(bool wantRows)
{
    m_error.clear();
    m_errorCode = 0;
    if (m_sqlRefused) {
        m_error = u"SQL 문을 만들지 못해 실행하지 않았습니다(값과 자리 표시자의 개수가 다릅니다)."_s;
        return false;
    }
    if (!m_db) {
        m_error = u"데이터베이스가 지정되지 않았습니다."_s;
        qCWarning(lcRdb) << "statement not run: no database";
        return false;
    }
    const QString sql = preparedSql();
    if (sql.trimmed().isEmpty()) {
        m_error = u"실행할 SQL 문이 없습니다."_s;
        qCWarning(lcRdb) << "statement not run: no SQL text";
        return false;
    }
    if (!m_db->run(sql, wantRows, m_set)) {
        // Copied at once, because the connection holds a single last error for everything that
        // runs on it. Refusals before this point leave the code at 0.
        m_error = m_db->lastErrorText();
        m_errorCode = m_db->lastError().code;
        m_set.clear();
        return false;
    }
    return true;
}

static QString paramLiteral(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return u"NULL"_s;
    switch (v.metaType().id()) {
    case QMetaType::QDateTime:
        return sqlQuote(v.toDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s));
    case QMetaType::QDate:
        return sqlQuote(v.toDate().toString(u"yyyy-MM-dd"_s));
    case QMetaType::QTime:
        return sqlQuote(v.toTime().toString(u"HH:mm:ss"_s));
    case QMetaType::Bool:
        return v.toBool() ? u"1"_s : u"0"_s;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(v.toLongLong());
    case QMetaType::Double:
        // 17 significant digits are enough for a double to be read back unchanged.
        return QString::number(v.toDouble(), 'g', 17);
    default:
        return sqlQuote(v.toString());
    }
}

QString TXDataset::preparedSql() const
{
    if (m_params.isEmpty())
        return m_sql;
    QString out;
    out.reserve(m_sql.size() + 32 * m_params.size());
    const auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    // Quoted text, comments and the like are copied whole. Values go into out, which is not
    // scanned again, so a ":NAME" inside a value stays plain text.
    for (const sql::Piece &piece : sql::scan(m_sql)) {
        if (piece.kind != sql::PieceKind::Code) {
            out += QStringView(m_sql).mid(piece.begin, piece.length);
            continue;
        }
        for (qsizetype i = piece.begin; i < piece.end(); ++i) {
            const QChar c = m_sql.at(i);
            // ":NAME", but not "a:NAME" or "::NAME".
            if (c == u':' && i + 1 < piece.end() && isNameChar(m_sql.at(i + 1)) &&
                !(i > 0 && (isNameChar(m_sql.at(i - 1)) || m_sql.at(i - 1) == u':'))) {
                qsizetype j = i + 1;
                while (j < piece.end() && isNameChar(m_sql.at(j)))
                    ++j;
                // The whole run of name characters counts: ":id2" looks up ID2, never ID. A name
                // without a value is copied through as it stands.
                const auto it = m_params.constFind(m_sql.mid(i + 1, j - i - 1).toUpper());
                if (it != m_params.constEnd()) {
                    out += paramLiteral(it.value());
                    // Stops on the last character of the name, as the loop's own ++i then moves
                    // past it.
                    i = j - 1;
                    continue;
                }
            }
            out += c;
        }
    }
    return out;
}

QString TXDataset::FieldNameAt(int index) const
{
    return m_active ? m_set.names.value(index) : QString();
}

int TXDataset::FindField(const QString &name) const
{
    return m_active ? m_set.find(name) : -1;
}

TXField TXDataset::FieldByName(const QString &name) const
{
    return TXField(&m_set, m_row, FindField(name));
}

TXField TXDataset::Fields(int index) const
{
    // Column -1 makes the field invalid, so a wrong index reads as NULL.
    return TXField(&m_set, m_row, (m_active && index >= 0 && index < m_set.columnCount()) ? index : -1);
}

TXField TXDataset::FieldAt(int row, const QString &name) const
{
    return TXField(&m_set, row, FindField(name));
}
