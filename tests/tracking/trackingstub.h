#pragma once

#include "framework/mainform.h"
#include "framework/trackingscreen.h"
#include "framework/tsuperform.h"

#include <QLineEdit>
#include <QVBoxLayout>

// Stands in for the tracking screen: it keeps the waybill it was opened on.
class TfLI5126 : public TSuperForm, public framework::TrackingScreen
{
    Q_OBJECT
    Q_INTERFACES(framework::TrackingScreen)
public:
    TfLI5126() : TSuperForm(QStringLiteral("LI5126"), QStringLiteral("배송추적 조회"))
    {
        addNavigator(framework::InquiryButtons);
        DUNCDE_SA = new QLineEdit(this);
        body()->addWidget(DUNCDE_SA);
    }
    void displayWaybill(const QString &duncde) override { DUNCDE_SA->setText(duncde); }
    QLineEdit *waybillField() const override { return DUNCDE_SA; }
    QLineEdit *DUNCDE_SA = nullptr;
};
