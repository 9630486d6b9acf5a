#include "app/windowset.h"
#include "app/kelvo.h"
#include "platform/errorreport.h"
#include <QApplication>
#include <QFile>
#include <QIcon>

namespace {

template <class T, T **Global>
WindowEntry window(int circuit)
{
    return {circuit,
            [] () -> Form * {
                try {
                    return new T;
                } catch (...) {
                    // The constructor set the global before it failed; don't leave it dangling.
                    *Global = nullptr;
                    throw;
                }
            },
            [] () -> Form * { return *Global; },
            [] { *Global = nullptr; }};
}

} // namespace

const std::vector<WindowEntry> &windowEntries()
{
    // Adding a circuit window is one line here, in start-up order.
    static const std::vector<WindowEntry> entries = {
        window<TfKelvo, &fKelvo>(-1),
    };
    return entries;
}

Form *circuitWindow(int circuit)
{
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

static void initGates()
{
    // The gate artwork is in the static library too; every circuit window draws from it.
    Q_INIT_RESOURCE(gates);
}

static bool endRequested()
{
    auto *app = qobject_cast<Application *>(QCoreApplication::instance());
    return app && app->endRequested();
}

WindowSet::WindowSet()
{
    initGates();
    initArtwork();
    for (const WindowEntry &entry : windowEntries()) {
        const bool carryOn = runReported([&] { entry.create(); });
        if (!carryOn || endRequested()) {
            m_complete = false;
            return;
        }
    }
}

WindowSet::~WindowSet()
{
    const auto &entries = windowEntries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        delete it->instance();
        it->forget();
    }
}
