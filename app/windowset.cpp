#include "app/windowset.h"
#include "app/kelvo.h"
#include "circuits/encoder_4to2.h"
#include "circuits/encoder_8to3.h"
#include "circuits/multiplexer_4x1.h"
#include "circuits/demultiplexer_1x4.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "platform/lazyicon.h"
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QTimer>
#include <new>

namespace {

template <class T, T **Global>
WindowEntry window(int circuit)
{
    return {circuit,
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

// Time the first frame is given to reach the screen before the preparing starts.
constexpr int kPrepareDelayMs = 50;

// Prepares the next circuit window that needs it, then hands the turn back to the event loop.
class Preparer : public QObject
{
public:
    explicit Preparer(QWidget *selector) { selector->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(kPrepareDelayMs, this, [this] { prepareNext(); });
        }
        return false;
    }

private:
    void prepareNext()
    {
        for (const WindowEntry &entry : windowEntries()) {
            Form *window = entry.circuit >= 0 ? entry.instance() : nullptr;
            if (window && !window->isPrepared()) {
                window->prepareForShowing();
                QTimer::singleShot(0, this, [this] { prepareNext(); });
                return;
            }
        }
    }
};

} // namespace

const std::vector<WindowEntry> &windowEntries()
{
    // Adding a circuit window is one line here, in start-up order.
    static const std::vector<WindowEntry> entries = {
        window<TfKelvo, &fKelvo>(-1),
        window<TfEnc42, &fEnc42>(0),
        window<TfEnc83, &fEnc83>(1),
        window<TfMult41, &fMult41>(4),
        window<TfDemult14, &fDemult14>(5),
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
    QList<std::pair<QString, QSize>> files;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/kelvaro-%1.png").arg(size);
        if (QFile::exists(file))
            files.append({file, QSize(size, size)});
    }
    QApplication::setWindowIcon(lazyFileIcon(files));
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
        const bool carryOn = runReported([&] { entry.create(); });
        if (!carryOn || endRequested()) {
            m_complete = false;
            return;
        }
    }
    // Qt polishes every new widget at the next turn of the event loop, shown or not. A window is
    // polished anyway as it is first shown, and polishing measures texts, which loads their
    // fonts: the circuit windows would load theirs before the selector's first frame.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
}

void WindowSet::prepareAfterFirstFrame(QWidget *selector)
{
    m_preparer = std::make_unique<Preparer>(selector);
}

bool WindowSet::prepared() const
{
    for (const WindowEntry &entry : windowEntries())
        if (entry.circuit >= 0 && entry.instance() && !entry.instance()->isPrepared())
            return false;
    return true;
}

WindowSet::~WindowSet()
{
    m_preparer.reset();
    const auto &entries = windowEntries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        delete it->instance();
        it->forget();
    }
}
