#pragma once

#include "popupwindow.h"

#include <memory>

class TkcPanel;
class TktGrid;
class TXDataset;

// The code lookup of the C/S grid: the processing types its caller found by
// the beginning of a name, code and name per row; a double click chooses one.
class Tfpocxgrid : public tracking::PopupWindow
{
    Q_OBJECT
public:
    explicit Tfpocxgrid(QWidget *parent = nullptr);
    ~Tfpocxgrid() override;

    // The caller's statement (CDEKEY, CDENME), opened when the window shows.
    std::unique_ptr<TXDataset> qry;
    // CDEKEY and CDENME of the chosen row.
    QString chosenCode() const;
    QString chosenName() const;

    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

protected:
    void FormShow(QObject *Sender) override;

private:
    QString chosen(const QString &field) const;
};
