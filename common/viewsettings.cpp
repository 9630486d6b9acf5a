// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/viewsettings.h"

// Keeps the view switches in one object built at first use, whose setters signal only real
// changes.
ViewSettings &ViewSettings::instance()
{
    static ViewSettings settings;
    return settings;
}

void ViewSettings::setLevelsShown(bool on)
{
    if (m_levels == on)
        return;
    m_levels = on;
    emit changed();
}

void ViewSettings::setRowMarked(bool on)
{
    if (m_row == on)
        return;
    m_row = on;
    emit changed();
}

void ViewSettings::setTraced(bool on)
{
    if (m_trace == on)
        return;
    // Stored before the signal, so a directly connected slot already reads the new value.
    m_trace = on;
    emit changed();
}
