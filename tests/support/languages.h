// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tests that run once per language the program speaks.

// Adds the column "language" (a QString code) and one row per language, English first unless
// `withEnglish` is false.
void addLanguageRows(bool withEnglish = true);
