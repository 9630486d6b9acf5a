#pragma once
// The gate symbols: their artwork in the resources, their size, and where their pins are.
// Pin positions are the centres of the lead ends, relative to the picture's top-left corner;
// the artwork draws its leads there, and the drawing's wires meet them there.
#include <QPointF>
#include <QSize>
#include <QString>
#include <vector>

enum class GateKind { Or2, And2, And3, Or4, InverterDown, InverterRight };
enum class GateFunction { Or, And, Not };

struct GateSymbol
{
    GateKind kind;
    const char *name;      // "or2", also the artwork's file name
    GateFunction function;
    QSize size;
    std::vector<QPointF> inputs;  // from top to bottom (or the one input)
    QPointF output;
};

const GateSymbol &gateSymbol(GateKind kind);
const GateSymbol *gateSymbolByName(const QString &name);
QString gateResource(GateKind kind);
