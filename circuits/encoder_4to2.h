// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 4-to-2 encoder window: four switched inputs Y3..Y0, two OR gates, outputs A1 and A0.
#include "circuits/layer.h"
#include "common/circuitwindow.h"
#include <array>

// Keeps the state of a four-input encoder window in one object: input and output levels, the
// switch and LED handles that go with them, and two settings. Other code changes an input through
// imSwitchClick and reads the results through const accessors.
class TfEnc42 : public CircuitWindow
{
    Q_OBJECT
public:
    explicit TfEnc42(QWidget *parent = nullptr);

    void imSwitchClick(int p);

    // Refers to the live member, so copy it to compare levels across a click.
    const std::array<bool, 4> &inputs() const { return Inputs; }
    const std::array<bool, 2> &outputs() const { return Outputs; }
    bool switchesOff() const { return SwitchesOff; }
    bool noWarnings() const { return NoWarnings; }

protected:
    void formActivate() override { FormActivate(); }
    void relabel() override;

private:
    void FormCreate();
    void FormActivate();

    std::array<bool, 4> Inputs{};
    std::array<bool, 2> Outputs{};
    std::array<TSwitch, 4> Switches{};
    std::array<TLed, 4> InputLeds{};
    std::array<TLed, 2> OutputLeds{};
    bool SwitchesOff = false;
    bool NoWarnings = false;
};

extern TfEnc42 *fEnc42;
