/*
 * Binds each reference by looking up its own name; members and initialisers expand from the same
 * rows, so they stay in step.
 */
#include "window/form/named_controls.h"

namespace trmap::form {

NamedControls::NamedControls(const ControlIndex& controls)
    :
#define CONTROL(Name, Kind, ...) Name(controls.Get<FormClassOf<ControlKind::Kind>>(#Name)),
#define FRAME(...)
#include "window/form/form_controls.def"
#undef CONTROL
#undef FRAME
      Timer1(controls.Get<Timer>(TimerName)) {
}

} // namespace trmap::form
