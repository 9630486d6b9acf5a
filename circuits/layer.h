// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every header of the circuit windows (circuits/) includes this first. The layers run platform <- common <- circuits
// <- app, and only targets that link this layer are compiled with KELVARO_LAYER_CIRCUITS, so an
// include against that direction stops the build here instead of building by convention.
#ifndef KELVARO_LAYER_CIRCUITS
// clang-format off
#error "This header belongs to the circuit windows (circuits/), which the including target does not link: the layers run platform <- common <- circuits <- app."
// clang-format on
#endif
