#pragma once

// What the main form and the waybill lists need of the delivery tracking
// screen. The tracking screen registers its class under TrackingClassName
// (framework/formclasses.h) and implements this interface; the main form's
// openTracking() creates it by that name and hands it the waybill.

#include <QStringView>
#include <QtPlugin>

class QLineEdit;
class QString;

namespace framework {

inline constexpr QStringView TrackingClassName = u"TfLI5126";
inline constexpr QStringView TrackingProgramId = u"LI5126";

class TrackingScreen
{
public:
    virtual ~TrackingScreen() = default;
    // Puts the number into the waybill field DUNCDE_SA and shows that waybill
    // (wf_Display), which adds it to the main form's search history.
    virtual void displayWaybill(const QString &duncde) = 0;
    // The waybill field DUNCDE_SA; the quick search focuses it, text selected.
    virtual QLineEdit *waybillField() const = 0;
};

} // namespace framework

Q_DECLARE_INTERFACE(framework::TrackingScreen, "parvex.framework.TrackingScreen")
