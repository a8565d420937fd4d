/*
 * Builds the search fields of the inquiry screens and pins them to the session's own agency or
 * customer for restricted logins. Code fields are made by addCodeField() over a lookup source. The
 * hold and hide functions then write session globals into a field that already exists, so they run
 * after it is built, and their answer tells the caller whether the login kind matched.
 */
#include "inquiryfields.h"

#include "framework/areas/searchfields.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/layoutbuilder.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "shell/tfkdm.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace framework::layout;

framework::areas::CodeField addCustomerField(TkcPanel *area, const QString &caption, const QString &level,
                                             const CodeFieldOptions &options)
{
    return addCodeField(area, u"CUSCDE"_s, caption, TfKDM::gm_cuscdeauthority_make(level), u"L003"_s,
                        u"CUSNME"_s, 13, options);
}

framework::areas::CodeField addAgencyField(TkcPanel *area, const QString &caption)
{
    return addCodeField(
        area, u"DAESAB"_s, caption,
        u"select SABUNN[사번], KORNME[사원명] from L101 WHERE (DPTCDE = '601' AND ENDDAT = '') "_s, u"L101"_s,
        u"KORNME"_s, 16);
}

QButtonGroup *addChoice(TkcPanel *area, const QString &name, const QString &caption, const QStringList &items,
                        int checked)
{
    auto *cell = new QWidget(area);
    cell->setObjectName(name);
    // Owned by the cell, so it is deleted with it. Ids equal the position in items, so checkedId()
    // is an index into that list; a checked value outside the list leaves no button checked.
    auto *group = new QButtonGroup(cell);
    QList<Item> row;
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), cell);
        b->setObjectName(u"%1_%2"_s.arg(name).arg(i));
        b->setChecked(i == checked);
        group->addButton(b, i);
        row << b;
    }
    row << Stretch{};
    Group(cell, Row(row).margins(0));
    area->addWidget(cell, caption);
    return group;
}

void hideField(TkcPanel *area, QWidget *field)
{
    field->hide();
    // A field without a caption is hidden alone.
    if (QWidget *caption = captionOf(area, field))
        caption->hide();
}

namespace {

// Either session value is enough to match. For other users the field keeps its contents.
bool ownAgencyIn(const framework::areas::CodeField &field)
{
    if (gUserClass != u"대리점"_s && gAgencyEmployee != u"대리점사원"_s)
        return false;
    field.code->setText(gSABUNN);
    field.name->setText(gKORNME);
    return true;
}

} // namespace

bool holdToOwnAgency(const framework::areas::CodeField &field)
{
    if (!ownAgencyIn(field))
        return false;
    field.code->setEnabled(false);
    field.name->setEnabled(false);
    return true;
}

bool hideOwnAgency(TkcPanel *area, const framework::areas::CodeField &field)
{
    if (!ownAgencyIn(field))
        return false;
    // Takes the code edit and the caption; the name edit is a separate widget and needs its own
    // hide().
    hideField(area, field.code);
    field.name->hide();
    return true;
}

bool holdToOwnCustomer(TkcPanel *area, const framework::areas::CodeField &field)
{
    if (gUserClass != u"거래처"_s)
        return false;
    field.code->setText(gCUSCDE);
    field.name->setText(gCUSNME);
    hideField(area, field.code);
    field.name->hide();
    return true;
}
