// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gate symbols: their artwork in the resources, their size and their pins, as Qt types.
#include "platform/gatepins.h"
#include "platform/layer.h"
#include <QPointF>
#include <QSize>
#include <QString>
#include <vector>

struct GateSymbol
{
    GateKind kind;
    const char *name; // "or2", also the artwork's file name
    GateFunction function;
    QSize size;
    std::vector<QPointF> inputs; // from top to bottom (or the one input)
    QPointF output;
};

const GateSymbol &gateSymbol(GateKind kind);
const GateSymbol *gateSymbolByName(const QString &name);
QString gateResource(GateKind kind);
