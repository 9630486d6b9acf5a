// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 4x1 multiplexer window: select switches S1 and S0, data lines I3..I0 set by pressing their
// LEDs, four three-input AND gates into a four-input OR gate, output Y.
#include "circuits/layer.h"
#include "common/circuitwindow.h"
#include <array>

class TfMult41 : public CircuitWindow
{
    Q_OBJECT
public:
    explicit TfMult41(QWidget *parent = nullptr);

    void imSwitchClick(int p);
    void shLedIMouseDown(int k);
    void mSettingsColoredClick();

    const std::array<bool, 2> &selects() const { return Selects; }
    const std::array<bool, 4> &inputs() const { return Inputs; }
    const std::array<TLed, 4> &andLeds() const { return AndLeds; }
    bool output() const { return Output; }
    int selected() const { return Selected; }
    bool colored() const { return Colored; }

protected:
    void formActivate() override { FormActivate(); }
    void relabel() override;

private:
    void FormCreate();
    void FormActivate();

    std::array<bool, 2> Selects{};
    std::array<bool, 4> Inputs{};
    bool Output = false;
    int Selected = 0;
    std::array<TSwitch, 2> Switches{};
    std::array<TLed, 2> SelectLeds{};
    std::array<TLed, 4> InputLeds{};
    std::array<TLed, 4> AndLeds{};
    TLed OutputLed;
    bool Colored = false;
};

extern TfMult41 *fMult41;
