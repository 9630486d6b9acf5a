// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every header of the platform layer (platform/) includes this first. The layers run platform <- common <- circuits
// <- app, and only targets that link this layer are compiled with KELVARO_LAYER_PLATFORM, so an
// include against that direction stops the build here instead of building by convention.
#ifndef KELVARO_LAYER_PLATFORM
// clang-format off
#error "This header belongs to the platform layer (platform/), which the including target does not link: the layers run platform <- common <- circuits <- app."
// clang-format on
#endif
