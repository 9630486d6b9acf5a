// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowset.h"
#include "app/kelvo.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include <QApplication>
#include <QFile>
#include <QIcon>

// Creates, finds and deletes the program's windows from one list, the selector first and then the
// table's circuits. WindowSet runs the create functions in that order and, at the end, gives the
// selector circuitWindow() for its Show button; the destructor goes through the list backwards.
// The global instances are the shared state: a null one means that its window does not exist.
const std::vector<WindowEntry> &windowEntries()
{
    // The selector first, then the circuits' windows in the circuit table's order.
    static const std::vector<WindowEntry> entries = [] {
        std::vector<WindowEntry> e = {windowEntry<TfKelvo, &fKelvo>(-1, "fKelvo")};
        for (const CircuitEntry &c : circuitTable())
            e.push_back(c.window);
        return e;
    }();
    return entries;
}

Form *circuitWindow(int circuit)
{
    // The test for >= 0 keeps the selector's -1 from ever matching.
    for (const WindowEntry &entry : windowEntries())
        if (entry.circuit >= 0 && entry.circuit == circuit)
            return entry.instance();
    return nullptr;
}

void loadApplicationIcon()
{
    initArtwork();
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/kelvaro-%1.png").arg(size);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
}

static bool endRequested()
{
    auto *app = qobject_cast<Application *>(QCoreApplication::instance());
    return app && app->endRequested();
}

WindowSet::WindowSet()
{
    initArtwork();
    for (const WindowEntry &entry : windowEntries()) {
        const bool carryOn = runReported([&] { entry.create()->setObjectName(QLatin1String(entry.name)); });
        if (!carryOn || endRequested()) {
            m_complete = false;
            break;
        }
    }
    // Null when the selector's own construction failed.
    if (fKelvo)
        fKelvo->setCircuitWindows(&circuitWindow);
}

WindowSet::~WindowSet()
{
    const auto &entries = windowEntries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        // Null for a window that was never made, which delete accepts.
        delete it->instance();
        it->forget();
    }
}
