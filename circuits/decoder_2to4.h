// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 2-to-4 decoder window: switched address inputs A1 and A0 and an enable switch E, four
// three-input AND gates, two of them fed through inverters, outputs Y3..Y0.
#include "circuits/layer.h"
#include "common/circuitwindow.h"
#include <array>

class TfDec24 : public CircuitWindow
{
    Q_OBJECT
public:
    explicit TfDec24(QWidget *parent = nullptr);

    void imSwitchClick(int p);
    void imSwitchEClick();

    bool enable() const { return Enable; }
    const std::array<bool, 2> &inputs() const { return Inputs; }
    const std::array<bool, 4> &outputs() const { return Outputs; }

protected:
    void formActivate() override { FormActivate(); }
    void relabel() override;

private:
    void FormCreate();
    void FormActivate();

    // E is no input of SetInput: its switch, LED and level stand outside the address arrays.
    bool Enable = false;
    std::array<bool, 2> Inputs{};
    std::array<bool, 4> Outputs{};
    TSwitch SwitchE;
    std::array<TSwitch, 2> Switches{};
    TLed LedE;
    std::array<TLed, 2> InputLeds{};
    std::array<TLed, 4> OutputLeds{};
};

extern TfDec24 *fDec24;
