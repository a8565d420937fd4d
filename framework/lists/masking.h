#pragma once

#include <QString>

// Personal data in lists: names keep all but their last character, telephone
// numbers all but their last three (or four) characters, each followed by as
// many "*". Two forms: on the client after loading (wf_MaskTail), and in the
// statement itself, so that the unmasked value never leaves the database.

// The first length - n characters followed by n "*"; a text of fewer than n
// characters, also an empty one, becomes n "*".
QString wf_MaskTail(const QString &text, int n);

namespace framework::lists {

// The select expression that masks column (a column of the statement, "A.MEMNME"):
// its value without the last n characters followed by n "*", done by the
// database: "concat(left(A.MEMNME,char_length(A.MEMNME)-1),'*')". A value of
// n characters or fewer, also an empty one, becomes the stars alone; NULL
// stays NULL. The column is code, never a value: a name that is no column is
// a programmer error and gives NULL.
QString maskTailSql(const QString &column, int n);
// A name: the last character masked.
inline QString maskedNameSql(const QString &column)
{
    return maskTailSql(column, 1);
}
// A telephone number: the last three characters masked.
inline QString maskedPhoneSql(const QString &column)
{
    return maskTailSql(column, 3);
}

} // namespace framework::lists
