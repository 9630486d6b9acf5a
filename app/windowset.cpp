#include "app/windowset.h"
#include "app/kelvo.h"
#include "circuits/encoder_4to2.h"
#include "circuits/encoder_8to3.h"
#include "circuits/encoder_4to2pri.h"
#include "circuits/decoder_2to4.h"
#include "circuits/multiplexer_4x1.h"
#include "circuits/demultiplexer_1x4.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <new>

namespace {

template <class T, T **Global>
WindowEntry window(int circuit, const char *name)
{
    return {circuit, name,
            [] () -> Form * {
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
            [] () -> Form * { return *Global; },
            [] { *Global = nullptr; }};
}

} // namespace

const std::vector<WindowEntry> &windowEntries()
{
    // Adding a circuit window is one line here, in start-up order.
    static const std::vector<WindowEntry> entries = {
        window<TfKelvo, &fKelvo>(-1, "fKelvo"),
        window<TfEnc42, &fEnc42>(0, "fEnc42"),
        window<TfEnc83, &fEnc83>(1, "fEnc83"),
        window<TfEnc42p, &fEnc42p>(2, "fEnc42p"),
        window<TfDec24, &fDec24>(3, "fDec24"),
        window<TfMult41, &fMult41>(4, "fMult41"),
        window<TfDemult14, &fDemult14>(5, "fDemult14"),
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
    if (fKelvo)
        fKelvo->setCircuitWindows(&circuitWindow);
}

WindowSet::~WindowSet()
{
    const auto &entries = windowEntries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        delete it->instance();
        it->forget();
    }
}
