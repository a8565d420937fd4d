#pragma once

#include "framework/grid/gridarea.h"
#include "framework/tsuperform.h"

#include <QList>
#include <QString>

class QButtonGroup;
class QProgressBar;
class QSpinBox;
class QTabWidget;
class TkcCalEdit;
class TkcNavigator;
class TkcPanel;
class TktGrid;

// The customer shipment status of a month: per customer the parcels of each
// day, with the customer's master data and a row total, a total row last;
// the general tab counts the outgoing pickups by pickup date (one fare class
// or all), the returns tab the return pickups by delivery date.
class TfLI5154 : public TSuperForm
{
    Q_OBJECT
public:
    TfLI5154();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Display();
    void wf_Display2();
    int wf_find_CUSCDE(const QString &code) const;
    int wf_find_CUSCDE2(const QString &code) const;

    // The statement of one day (":DAY" YYYYMMDD), fare item 0..3 of the
    // general tab ("전체", "선불", "착불", "신용").
    static QString dayStatement(bool returns, int fare);

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr; // YYYYMM
    QSpinBox *NUM1 = nullptr;
    QSpinBox *NUM2 = nullptr;
    QButtonGroup *RG2 = nullptr;
    QWidget *Pln = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QTabWidget *pc1 = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    TkcPanel *ddg = nullptr;
    TktGrid *grd2 = nullptr;

private:
    struct Row
    {
        QString code;
        QHash<QString, QString> texts;
        qint64 prices[3] = {0, 0, 0}; // CUSDAN, GIPSUW, BIZSUW
        qint64 days[31] = {};
    };
    // The list of the general or the returned waybills in its area.
    void makeGrid(TkcPanel *&area, TktGrid *&grid, QWidget *parent, framework::grid::GridAreaSpec spec,
                  bool returns);
    // Runs the day statements of the range into grid; false when a statement
    // failed (said, and the grid left empty). found: any row came.
    bool loadMonth(TktGrid *grid, bool returns, bool &found);
    static int findCode(const TktGrid *grid, const QString &code);
};
