#include "tfbb5102w.h"

#include "framework/areas/tkcpanel.h"
#include "framework/filedialog.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "logging.h"
#include "platform/workbook/workbookwriter.h"
#include "resultgridstore.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfBB5102W>(u"TfBB5102W"_s);

namespace {

struct Column
{
    QString name, caption;
    int width;
};

const QList<Column> kColumns{{u"MEMNME"_s, u"이름"_s, 60},
                             {u"OWNTEL"_s, u"전화번호"_s, 90},
                             {u"ORDCDE"_s, u"주문번호"_s, 100},
                             {u"OWNADD"_s, u"주소"_s, 300},
                             {u"ERRMSG"_s, u"오류내역"_s, 250}};

QLabel *note(QWidget *parent, const QString &text)
{
    auto *memo = new QLabel(text, parent);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    memo->setFrameShape(QFrame::StyledPanel);
    memo->setStyleSheet(u"QLabel { background: white; padding: 2px; }"_s);
    return memo;
}

QLineEdit *countEdit(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(70);
    return edit;
}

} // namespace

TfBB5102W::TfBB5102W(QWidget *owner) : QDialog(owner)
{
    setObjectName(u"fBB5102W"_s);
    setWindowTitle(u"주소 API 오류내역-[BB5102W]"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFixedSize(799, 376);
    setModal(true);

    finda = new QPushButton(u"확인"_s, this);
    finda->setObjectName(u"finda"_s);
    finda->setFixedWidth(116);
    QLabel *topNote =
        note(this, u"\n 확인을 누르시면  오류난 건을 제외한  배송정보 자료가 생성됩니다.\n"
                   u" 오류난 내역은 자동으로 생성된 업로드용 엑셀 파일의 송장번호 열을 참조해  주세요.."_s);

    gridPanel = new TkcPanel(this);
    cxGrid1TableView1 = new TktGrid(gridPanel);
    cxGrid1TableView1->setObjectName(u"cxGrid1TableView1"_s);
    TkcGridColAttrs cols;
    for (const Column &c : kColumns)
        cols.add(
            {.Title = c.caption, .Width = c.width, .Align = alLeft, .ReadOnly = true, .FieldName = c.name});
    cxGrid1TableView1->init({.ParentArea = gridPanel, .GridType = gtInquiry, .EntryType = etNone}, cols);

    auto *missingCaption = new QLabel(u"미등록 개수 :"_s, this);
    NumTotCount = countEdit(this, u"NumTotCount"_s);
    auto *doneCaption = new QLabel(u"등록 개수 :"_s, this);
    NumTotCount2 = countEdit(this, u"NumTotCount2"_s);
    QLabel *unitNote = note(this, u"개수는 송장번호가 생성되는 단위 기준입니다."_s);
    cxButton1 = new QPushButton(u"오류내역엑셀저장"_s, this);
    cxButton1->setObjectName(u"cxButton1"_s);
    // The grid fills its area by itself (TktGrid::init).
    namespace layout = framework::layout;
    layout::Column{layout::Row{finda, topNote}, layout::stretch(1, gridPanel),
                   layout::Row{missingCaption, NumTotCount, doneCaption, NumTotCount2,
                               layout::stretch(1, unitNote), cxButton1}}
        .attachTo(this);

    connect(finda, &QPushButton::clicked, this, [this] {
        m_closing = true;
        accept();
    });
    connect(cxButton1, &QPushButton::clicked, this, &TfBB5102W::cxButton1Click);
}

void TfBB5102W::setErrors(const QStringList &records, int registered)
{
    generation::ResultGridStore store(cxGrid1TableView1);
    store.reset(int(records.size()));
    for (int i = 0; i < records.size(); ++i) {
        const QStringList fields = records.at(i).split(u'|');
        for (int k = 0; k < kColumns.size(); ++k)
            store.setText(k, i, fields.value(k));
    }
    NumTotCount->setText(QString::number(records.size()));
    NumTotCount2->setText(QString::number(registered));
}

int TfBB5102W::grdcol(const QString &acol) const
{
    for (int k = 0; k < kColumns.size(); ++k)
        if (kColumns.at(k).name == acol)
            return k;
    return -1;
}

void TfBB5102W::wf_close_ca()
{
    m_closing = true;
    close();
}

std::function<void(const QString &)> &TfBB5102W::fileOpener()
{
    static std::function<void(const QString &)> opener = [](const QString &path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return opener;
}

void TfBB5102W::cxButton1Click()
{
    const QString path = framework::askFileName({.save = true,
                                                 .caption = u"Save Excel File"_s,
                                                 .filter = u"Excel Files (*.xlsx)"_s,
                                                 .defaultSuffix = u"xlsx"_s,
                                                 .owner = this});
    if (path.isEmpty())
        return;
    workbook::WorkbookWriter writer(path);
    const int sheet = writer.addSheet(u"오류내역"_s);
    QStringList header;
    for (int k = 0; k < kColumns.size(); ++k) {
        header << kColumns.at(k).caption;
        writer.setColumnWidth(sheet, k + 1, kColumns.at(k).width / 7.0);
    }
    writer.writeRow(sheet, 1, header, true);
    const int rows = cxGrid1TableView1->RecordCount();
    for (int r = 0; r < rows; ++r) {
        QStringList texts;
        for (int k = 0; k < kColumns.size(); ++k)
            texts << cxGrid1TableView1->GetCellOfTextArray(k, r).toString();
        writer.writeRow(sheet, r + 2, texts);
    }
    // A failed export leaves the list on screen without a message.
    if (!writer.save()) {
        qCWarning(lcGeneration).noquote() << "address error list:" << writer.errorText();
        return;
    }
    fileOpener()(path);
    ShowMessageDlg(u"완료 되었습니다. "_s, dkInformation, {dlgOK}, this, windowTitle());
}

void TfBB5102W::keyPressEvent(QKeyEvent *event)
{
    // Escape does not close the list.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfBB5102W::closeEvent(QCloseEvent *event)
{
    if (!m_closing)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
