#pragma once

#include "areafield.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace framework::areas {

// Texts of the area's checks before a save (the field's title comes first).
inline const QString kInvalidText = QStringLiteral(" 이(가) 유효하지 않습니다.\r재입력 하십시요");
inline const QString kInvalidCaption = QStringLiteral("유효성에러");
inline const QString kRequiredText = QStringLiteral(" 은(는) 필수 입력항목입니다.\r재입력 하십시요");
inline const QString kRequiredCaption = QStringLiteral("필수입력에러");
inline const QString kDuplicateKeyText = QStringLiteral(" 의 키가 중복되었습니다.\r재입력 하십시요");
inline const QString kDuplicateKeyCaption = QStringLiteral("키중복에러");
// The insert's own duplicate message.
inline const QString kDuplicateRowText = QStringLiteral("이미 입력된 데이타가 존재합니다...");
inline const QString kDuplicateRowCaption = QStringLiteral("중복체크");

// Marks the key edit that validation checks for a duplicate before an insert.
inline constexpr int kDuplicateCheckTag = 9999;

struct ValidationFailure
{
    int field = -1; // index into the fields checked
    QString text;
    QString caption;
};

// Three passes in field order, the first failure ends the check:
// 1. code and date edits that are validated: isValid(i) must answer true;
// 2. keys and required fields must not be empty (numeric edits: not 0);
// 3. outside edit state, when a key field carries kDuplicateCheckTag and
//    duplicateFound() answers true, that key is reported.
// isValid runs only for the fields of pass 1, duplicateFound at most once.
std::optional<ValidationFailure> checkFields(const QList<AreaField> &fields, bool editState,
                                             const std::function<bool(int)> &isValid,
                                             const std::function<bool()> &duplicateFound);

// Empty in the sense of the required check.
bool isBlank(const AreaField &field);

} // namespace framework::areas
