#pragma once

#include "waybillcollectdialog.h"

// The waybill collection of the scan information screen: typed numbers and
// the first column of a workbook.
class TfLE5113 : public waybills::WaybillCollectDialog
{
    Q_OBJECT
public:
    explicit TfLE5113(QWidget *owner = nullptr);

    void wf_InitForm() override;
    void wf_addBarCode() override;
};
