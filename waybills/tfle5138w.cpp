/*
 * Shows the rows of a look-up in a grid and hands back one chosen receiver. The owner passes the
 * dataset to wf_display(); 확인 or a double click then copies the current row into m_chosen and
 * closes with mrOk. chosen() therefore means something only after mrOk, since 취소 closes without
 * copying.
 */
#include "tfle5138w.h"

#include "framework/areas/rownumbercolumns.h"
#include "framework/areas/tkcgridcolattrs.h"
#include "framework/areas/tkcpanel.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "platform/txdataset.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;

TfLE5138W::TfLE5138W(QWidget *owner) : TSuperForm(u"LE5138W"_s, u"전화번호 검색"_s, owner)
{
    setWindowFlag(Qt::Tool);
    TkcGridColAttrs cols;
    cols.add(framework::areas::autoRowNumberColumn(30));
    const std::pair<QString, int> columns[] = {{u"MODTEL"_s, 100}, {u"MEMNME"_s, 80}, {u"OWNAD1"_s, 200},
                                               {u"OWNAD2"_s, 150}, {u"OWNZIP"_s, 60}, {u"OWNTEL"_s, 100},
                                               {u"ADDDAT"_s, 70},  {u"DUNCDE"_s, 100}};
    const QStringList titles{u"핸드폰"_s,   u"수취인"_s,   u"주소1"_s,    u"주소2"_s,
                             u"우편번호"_s, u"전화번호"_s, u"접수일자"_s, u"송장번호"_s};
    // titles and columns pair up by index, so a new field needs an entry in both and a higher loop
    // bound.
    for (int i = 0; i < 8; ++i)
        cols.add({.Title = titles.at(i), .Width = columns[i].second, .FieldName = columns[i].first});
    framework::grid::addGridArea(DG, grd, this, {.grid = {.GridType = gtListBox, .EntryType = etInARec}},
                                 cols);
    body()->addWidget(DG, 1);
    body()->addWidget(new QLabel(u"* 최근 한달 이내에 거래처코드와 모바일 전화번호로 검색된 결과임"_s, this));
    RbButton1 = new QPushButton(u"확인"_s, this);
    RbButton1->setObjectName(u"RbButton1"_s);
    RbButton2 = new QPushButton(u"취소"_s, this);
    RbButton2->setObjectName(u"RbButton2"_s);
    body()->addLayout(Row{Stretch{}, RbButton1, RbButton2}.create());
    resize(760, 300);
    connect(RbButton1, &QPushButton::clicked, this, [this] {
        if (grd->RecordCount() <= 0)
            return;
        wf_Return_Row();
        setModalResult(mrOk);
    });
    connect(RbButton2, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    // A double click presses 확인 instead of copying the row itself, so it passes the same check for
    // an empty list.
    connect(grd, &QAbstractItemView::doubleClicked, RbButton1, &QPushButton::click);
    RbButton1->setDefault(true);
    RbButton1->setFocus();
}

void TfLE5138W::wf_display(TXDataset *qry)
{
    grd->SelectFromDB2(qry);
}

void TfLE5138W::wf_Return_Row()
{
    // CurrentDataRow() counts from 1 and the cell array from 0: the first row, 1, is read at index
    // 0. An empty list has no row to read, which is why the 확인 handler looks at RecordCount()
    // first.
    const int row = grd->CurrentDataRow() - 1;
    const auto cell = [&](const QString &field) {
        return grd->GetCellOfTextArray(grd->FindCi(field), row).toString();
    };
    m_chosen = {cell(u"MODTEL"_s), cell(u"MEMNME"_s), cell(u"OWNAD1"_s),
                cell(u"OWNAD2"_s), cell(u"OWNZIP"_s), cell(u"OWNTEL"_s)};
}
