// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The circuits the program offers, one row each, in the selector's order: the row joins a
// circuit's index to its radio button (name, caption, width), its description, its block diagram
// and that diagram's text alternative, its window and the screenshots taken of it. A seventh
// circuit is one more row here; the selector's grid, every test and script that walks the
// windows read this table, and the rest a test needs is read from the window's own design.
#include "app/layer.h"
#include <array>
#include <vector>

class Form;

struct WindowEntry
{
    int circuit;         // the selector's circuit index; -1 for the selector itself
    const char *name;    // the global instance's name, also the window's objectName
    Form *(*create)();   // constructs the window, which sets its global instance first
    Form *(*instance)(); // the global instance, or nullptr while it does not exist
    void (*forget)();    // sets the global instance back to nullptr
    Form *(*make)();     // a window of the class apart from the global instance, for tests and tools
};

// A screenshot of a window: screenshot-<name>.png, taken after the clicks (parts and menu
// items, in order).
struct CircuitShot
{
    const char *name;
    std::vector<const char *> clicks;
};

struct CircuitEntry
{
    const char *radio;   // its radio button in the selector ("rbCircuit0")
    const char *caption; // the button's caption, with its leading blank
    int radioWidth;      // the button's width; the grid gives its place
    // Three paragraphs, plain ASCII ("Y3", "2n"); an empty paragraph is left out.
    std::array<const char *, 3> description;
    const char *diagram;     // the block diagram's base name in img/; empty: no picture
    const char *diagramText; // what its block diagram shows, in words, for those who cannot see it
    WindowEntry window;
    std::vector<CircuitShot> shots;
    bool keyboardLast = false; // its button comes last in the selector's keyboard chain
};

inline constexpr int kCircuitCount = 6;
using CircuitTable = std::array<CircuitEntry, kCircuitCount>;

// Row i is circuit i.
const CircuitTable &circuitTable();
