// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gate symbols as plain data: size and where the pins are, the centres of the lead ends
// relative to the picture's top-left corner. The program places gates and their wires by it and
// the artwork tool draws the leads by it, so both read this one table. It depends on nothing,
// which is why it is the one header of the platform layer that a tool may read without linking it.
#include <array>
#include <cstddef>

enum class GateKind { Or2, And2, And3, Or4, InverterDown, InverterRight };
enum class GateFunction { Or, And, Not };

struct GatePin
{
    double x, y;
};

struct GatePins
{
    GateKind kind;
    const char *name; // "or2", also the artwork's file name
    GateFunction function;
    int width, height;
    std::size_t inputCount;
    std::array<GatePin, 4> inputs; // from top to bottom (or the one input)
    GatePin output;
};

inline constexpr std::array<GatePins, 6> kGatePins = {{
    {GateKind::Or2, "or2", GateFunction::Or, 120, 80, 2, {{{0, 17}, {0, 62}}}, {120, 40}},
    {GateKind::And2, "and2", GateFunction::And, 120, 80, 2, {{{0, 17}, {0, 62}}}, {120, 40}},
    {GateKind::And3, "and3", GateFunction::And, 120, 100, 3, {{{0, 21.5}, {0, 50.5}, {0, 80.5}}}, {120, 50.5}},
    {GateKind::Or4, "or4", GateFunction::Or, 120, 100, 4, {{{0, 20.5}, {0, 40.5}, {0, 59.5}, {0, 80.5}}}, {120, 49.5}},
    {GateKind::InverterDown, "inverter_down", GateFunction::Not, 45, 55, 1, {{{22.5, 0}}}, {22.5, 55}},
    {GateKind::InverterRight, "inverter_right", GateFunction::Not, 80, 65, 1, {{{0, 32.5}}}, {80, 32.5}},
}};

// The table is indexed by kind.
static_assert(kGatePins[std::size_t(GateKind::InverterRight)].kind == GateKind::InverterRight);
static_assert(kGatePins[std::size_t(GateKind::Or4)].kind == GateKind::Or4);
