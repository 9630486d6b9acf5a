#pragma once
// The program's set of windows: created once at start-up in a fixed order, alive until the end,
// and the one place that knows which window belongs to which circuit.
#include <vector>

class Form;

struct WindowEntry
{
    int circuit;          // the selector's circuit index; -1 for the selector itself
    const char *name;     // the global instance's name, also the window's objectName
    Form *(*create)();    // constructs the window, which sets its global instance first
    Form *(*instance)();  // the global instance, or nullptr while it does not exist
    void (*forget)();     // sets the global instance back to nullptr
};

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
