// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 1x4 demultiplexer window: select switches S1 and S0 and the data switch I, four three-input
// AND gates, outputs Y3..Y0.
#include "circuits/layer.h"
#include "common/circuitwindow.h"
#include <array>

class TfDemult14 : public CircuitWindow
{
    Q_OBJECT
public:
    explicit TfDemult14(QWidget *parent = nullptr);

    void imSwitchClick(int p);
    void imSwitchIClick();
    void mSettingsColoredClick();

    const std::array<bool, 2> &selects() const { return Selects; }
    bool input() const { return Input; }
    const std::array<bool, 4> &outputs() const { return Outputs; }
    int selected() const { return Selected; }
    bool colored() const { return Colored; }

protected:
    void formActivate() override { FormActivate(); }
    void relabel() override;

private:
    void FormCreate();
    void FormActivate();

    std::array<bool, 2> Selects{};
    bool Input = false;
    std::array<bool, 4> Outputs{};
    int Selected = 0;
    std::array<TSwitch, 2> Switches{};
    TSwitch SwitchI;
    std::array<TLed, 2> SelectLeds{};
    TLed InputLed;
    std::array<TLed, 4> OutputLeds{};
    bool Colored = false;
};

extern TfDemult14 *fDemult14;
