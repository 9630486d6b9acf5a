// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a drawn part tells in words and whether it shows "on", asked of whoever knows what the
// parts of a drawing mean. The view asks it for screen readers and tooltips; without one, a
// part reads as its own text and shows no tooltip.
#include "platform/layer.h"
#include <QString>

class Part;

class PartReader
{
public:
    virtual ~PartReader() = default;
    // What a screen reader calls the part.
    virtual QString name(const Part *part) const = 0;
    // What hovering over the part shows; empty for a part that shows nothing.
    virtual QString toolTip(const Part *part) const = 0;
    // A switch closed, an LED lit.
    virtual bool isOn(const Part *part) const = 0;
    // The row of the drawing's table that the present inputs select, from the top; -1 for none.
    virtual int presentRow() const { return -1; }
};
