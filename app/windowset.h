// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's set of windows: created once at start-up in a fixed order (the selector, then
// the circuit table's windows), alive until the end.
#include "app/circuittable.h"
#include "app/layer.h"
#include <new>
#include <vector>

// The entry of a window whose class is T and whose global instance is *Global.
template <class T, T **Global>
WindowEntry windowEntry(int circuit, const char *name)
{
    return {circuit,
            name,
            []() -> Form * {
                // The global points at the window before its construction runs, so that code
                // running during construction already reaches the window through it.
                void *memory = ::operator new(sizeof(T));
                *Global = static_cast<T *>(memory);
                try {
                    return new (memory) T;
                } catch (...) {
                    *Global = nullptr;
                    ::operator delete(memory);
                    throw;
                }
            },
            []() -> Form * { return *Global; },
            [] { *Global = nullptr; },
            []() -> Form * { return new T; }};
}

// Every window in the order start-up creates it; the selector comes first.
const std::vector<WindowEntry> &windowEntries();

// The window that shows circuit `circuit`, or nullptr when there is none.
Form *circuitWindow(int circuit);

// The application icon, in every size the artwork comes in.
void loadApplicationIcon();

// Creates the windows hidden, in order. An error while one is constructed is reported and the
// next one is created; when the user chooses to end the program there, creation stops and
// false is returned. The destructor deletes the windows and clears their global instances.
class WindowSet
{
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    bool complete() const { return m_complete; }

private:
    bool m_complete = true;
};
