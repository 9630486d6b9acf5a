// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing the digits of signal names as subscripts.
#include "common/layer.h"
#include <QString>

// The first occurrence of the digit becomes its subscript ("\r\nY3" -> "\r\nY₃").
QString subscriptFirst(const QString &caption, int digit);

// Every occurrence of the letter followed by the digit gets the digit as a subscript
// ("Y2 → 10" -> "Y₂ → 10"); other digits stay plain.
QString subscriptAfter(const QString &text, QChar letter, int digit);

// Every occurrence of the digit becomes its subscript.
QString subscriptAll(const QString &text, int digit);
