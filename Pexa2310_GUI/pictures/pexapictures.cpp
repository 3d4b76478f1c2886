// Referencing the resource's init function here keeps the linker from
// dropping the compiled pictures out of the static library.
#include "pexapictures.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the init function where it is used: this must
// stay in the global namespace, not in an anonymous one.
static bool registerPictures()
{
    Q_INIT_RESOURCE(pictures);
    return true;
}

void pexaInitPictures()
{
    static const bool registered = registerPictures();
    Q_UNUSED(registered);
}
