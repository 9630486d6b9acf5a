#pragma once
// A small circuit window for the schematic checker's own tests: two switched lines B and A
// into one OR gate, output Q, with its truth table. It can be told to compute AND instead,
// so that the drawing and the logic part.
#include "common/circuitwindow.h"
#include <array>

class OrWindow : public CircuitWindow
{
    Q_OBJECT
public:
    explicit OrWindow(bool computesAnd = false);

protected:
    void formActivate() override;

private:
    void click(int p);

    bool m_and;
    std::array<bool, 2> Inputs{};
    std::array<TSwitch, 2> Switches{};
    std::array<TLed, 2> InputLeds{};
    TLed OutputLed;
};
