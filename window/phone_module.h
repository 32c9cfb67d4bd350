// SPDX-License-Identifier: MIT
#pragma once
// Finds the phone door's module, the first time it is wanted.

#include <QString>

#include "phones/door.h"

namespace vorlik {

// The module's entry point, loaded from beside the program (a build tree)
// or from the program's library folder; null, with the reason in error, if
// neither loads.
TOpenPhoneDoor PhoneDoorOpener(QString* error);

// Test seam: programs that link the phone door themselves hand over its
// entry point, and no module is looked for.
void SetPhoneDoorOpener(TOpenPhoneDoor open);

}  // namespace vorlik
