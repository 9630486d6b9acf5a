// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/part.h"

void Part::setGeometry(const QRect &r)
{
    if (r.size() != m_size) {
        // Must come before m_size changes, because boundingRect() is computed from it.
        prepareGeometryChange();
        m_size = r.size();
    }
    setPos(r.topLeft());
}
