#pragma once

// What the tracking screen's accident hand-off needs of the accident
// reception screen, which lives in a higher library: the tracking screen
// creates it by AccidentClassName (framework/formclasses.h) and drives it
// through this interface.

#include <QStringView>
#include <QtPlugin>

class QString;

namespace tracking {

inline constexpr QStringView AccidentClassName = u"TfGE3330";

class AccidentReception
{
public:
    virtual ~AccidentReception() = default;
    // Puts the number into the screen's waybill field DUNCDE_SA.
    virtual void setWaybill(const QString &duncde) = 0;
    // Checks the waybill and the user's right to it and creates its reception
    // row when it has none; false, after the screen's message, otherwise.
    virtual bool wf_save_chk(const QString &aDuncde) = 0;
    // Shows the reception and puts the command bar into edit state.
    virtual void showForEdit() = 0;
};

} // namespace tracking

Q_DECLARE_INTERFACE(tracking::AccidentReception, "parvex.tracking.AccidentReception")
