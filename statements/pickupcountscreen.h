#pragma once

#include "framework/tsuperform.h"
#include "tracking/inquirystatement.h"

#include <QList>
#include <QString>
#include <utility>

class TkcCalEdit;
class TkcGridColAttrs;
class TkcNavigator;
class TkcPanel;
class TktGrid;

// The frame of the simple pickup statements: pickup dates (and a screen's
// own fields) above a list whose first record is the total row, the
// statement's rows numbered from 1 after it. A screen adds its fields to SA,
// then declares its list with declareList.
class PickupCountScreen : public TSuperForm
{
    Q_OBJECT
public:
    PickupCountScreen(const QString &id, const QString &title);

    // The search area emptied, both dates today, the focus on the first.
    void wf_InitForm() override;

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

protected:
    struct List
    {
        QList<std::pair<QString, QString>> columns; // grid column, field of the statement
        QString labelColumn;                        // where the total row says "합   계"
        QString countColumn;                        // summed into the total row; NULL counts 0
    };
    // The list below the search area: the row number, columns, then the count.
    void declareList(const List &list, const TkcGridColAttrs &columns, const QString &countCaption);
    // Runs s into the list. The list is emptied first, so a refused statement
    // leaves no rows of an earlier search; a failure or an empty result is
    // told, the focus then on the first date. The statement's rows, -1 when
    // it failed.
    int showList(const InquiryStatement &s);
    // The first and the last date of the search as bound parameters; the
    // last filled up so that a partly typed date covers its whole period.
    QVariantHash dateParams() const;

private:
    List m_list;
};
