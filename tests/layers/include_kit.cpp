// SPDX-License-Identifier: GPL-3.0-or-later
// Code that includes a header of the kit. Built from a target that links only the platform
// layer it must not compile; built from one that links the kit it must.
#include "common/switchled.h"

int kitSwitchTravel() { return kSwitchTravel; }
