/*
 * Checks an area's fields before a save and reports the first failure with the field's index, so
 * the caller can tell which edit it concerns. The callbacks supply what the field values alone
 * cannot tell.
 */
#include "areavalidation.h"

namespace framework::areas {

bool isBlank(const AreaField &field)
{
    // A numeric key or required field holding 0 therefore counts as missing.
    if (field.kind == EditKind::Num)
        return field.value == 0;
    return field.text.trimmed().isEmpty();
}

std::optional<ValidationFailure> checkFields(const QList<AreaField> &fields, bool editState,
                                             const std::function<bool(int)> &isValid,
                                             const std::function<bool()> &duplicateFound)
{
    for (int i = 0; i < fields.size(); ++i) {
        const AreaField &f = fields.at(i);
        const bool checked = (f.kind == EditKind::Pop || f.kind == EditKind::Cal) && f.validated;
        // Without an isValid callback this pass lets every field through.
        if (checked && isValid && !isValid(i))
            return ValidationFailure{i, f.title + kInvalidText, kInvalidCaption};
    }
    for (int i = 0; i < fields.size(); ++i) {
        const AreaField &f = fields.at(i);
        if ((f.fieldType == ftPrimaryKey || f.required) && isBlank(f))
            return ValidationFailure{i, f.title + kRequiredText, kRequiredCaption};
    }
    if (editState)
        return std::nullopt;
    for (int i = 0; i < fields.size(); ++i) {
        const AreaField &f = fields.at(i);
        if (f.fieldType != ftPrimaryKey || f.tag != kDuplicateCheckTag)
            continue;
        if (duplicateFound && duplicateFound())
            return ValidationFailure{i, f.title + kDuplicateKeyText, kDuplicateKeyCaption};
        // The first tagged primary key settles it, so duplicateFound is not asked again for
        // further tagged keys.
        break;
    }
    return std::nullopt;
}

} // namespace framework::areas
