// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the exercises draw over a window's drawing: the covers over output LEDs, the marks of a
// Check, and the outline of a revealed fault. Each is a part of its own that takes no clicks.
#include "common/layer.h"
#include "platform/colors.h"
#include "platform/part.h"
#include <QPainterPath>
#include <QRectF>
#include <vector>

class Shape;

// The cover's neutral look: neither lit nor dark.
inline constexpr TColor kCoverColor = 0xD3D3D3;
// The outline of a revealed fault: a colour no wire, LED or level highlight is drawn in.
inline constexpr TColor kOutlineColor = 0x1F3FD0;

// What lies over an output LED during an exercise: a neutral disc with "?" or the predicted
// digit, or the LED's own look at the level the faulty circuit gives.
class Cover : public Part
{
public:
    explicit Cover(const Shape *led);
    // -1: "?"; 0 or 1: a prediction.
    void setPrediction(int p);
    void setLevel(bool high);
    bool showsLevel() const { return m_level; }
    bool high() const { return m_high; }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    const Shape *m_led;
    int m_pen;
    int m_prediction = -1;
    bool m_level = false, m_high = false;
};

// A mark of an answer: a tick in a solid ring when right, a cross in a dashed ring when wrong,
// drawn as lines so that shape tells it, not colour alone.
class Mark : public Part
{
public:
    // The badge sits at the ring's upper right, or its upper left (`badgeLeft`) where the right
    // would leave the drawing, as beside a table's last column.
    Mark(const QRect &around, bool right, const Part *of, bool badgeLeft = false);
    bool right() const { return m_right; }
    const Part *of() const { return m_of; }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    static constexpr int kBadge = 9;
    bool m_right, m_badgeLeft;
    const Part *m_of;
    QRectF m_ring;
};

// The faulty net shown: a dashed line around each of its wires, dots and contacts.
class NetOutline : public Part
{
public:
    explicit NetOutline(const std::vector<QRectF> &pieces);
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    QPainterPath m_path;
};
