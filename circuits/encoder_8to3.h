// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 8-to-3 encoder window: eight switched inputs Y7..Y0, three four-input OR gates, outputs A2..A0.
#include "circuits/layer.h"
#include "common/circuitwindow.h"
#include <array>

// Holds the levels, handles and settings of the 8-to-3 encoder window and gives read-only access
// to them. A click enters through imSwitchClick, which changes Inputs first and then has Outputs
// worked out from them.
class TfEnc83 : public CircuitWindow
{
    Q_OBJECT
public:
    explicit TfEnc83(QWidget *parent = nullptr);

    void imSwitchClick(int p);

    const std::array<bool, 8> &inputs() const { return Inputs; }
    const std::array<bool, 3> &outputs() const { return Outputs; }
    bool switchesOff() const { return SwitchesOff; }
    bool noWarnings() const { return NoWarnings; }

protected:
    void formActivate() override { FormActivate(); }
    void relabel() override;

private:
    void FormCreate();
    void FormActivate();

    // The index is the digit in the line's name, so Inputs[7] is Y7.
    std::array<bool, 8> Inputs{};
    std::array<bool, 3> Outputs{};
    std::array<TSwitch, 8> Switches{};
    std::array<TLed, 8> InputLeds{};
    std::array<TLed, 3> OutputLeds{};
    bool SwitchesOff = false;
    bool NoWarnings = false;
};

extern TfEnc83 *fEnc83;
