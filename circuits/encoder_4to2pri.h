// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 4-to-2 priority encoder window: four switched inputs Y3..Y0, outputs A1 and A0 in which Y2
// wins over Y1, and the validity output V that tells Y0 alone from no input at all.
#include "circuits/layer.h"
#include "common/circuitwindow.h"
#include <array>

class TfEnc42p : public CircuitWindow
{
    Q_OBJECT
public:
    explicit TfEnc42p(QWidget *parent = nullptr);

    void imSwitchClick(int p);

    const std::array<bool, 4> &inputs() const { return Inputs; }
    const std::array<bool, 2> &outputs() const { return Outputs; }
    bool valid() const { return Valid; }

protected:
    void formActivate() override { FormActivate(); }
    void relabel() override;

private:
    void FormCreate();
    void FormActivate();

    std::array<bool, 4> Inputs{};
    std::array<bool, 2> Outputs{};
    bool Valid = false;
    std::array<TSwitch, 4> Switches{};
    std::array<TLed, 4> InputLeds{};
    std::array<TLed, 2> OutputLeds{};
    TLed ValidLed; // V is no element of the output arrays
};

extern TfEnc42p *fEnc42p;
