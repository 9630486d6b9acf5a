// screenshots: the README's pictures, taken from the real windows so that they never go stale.
//
//   make screenshots
//
// or, from the repository folder (where ./img is), on an offscreen screen large enough for
// every window:
//
//   QT_QPA_PLATFORM=offscreen:configfile=tools/screenshots/screen.json <build dir>/screenshots docs
//
// Each window of the table is shown as the user sees it, put in its characteristic state by a
// few clicks, and saved with its menu bar as <folder>/screenshot-<name>.png.
#include "app/windowset.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "support/parts.h"
#include <QAction>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

struct Shot
{
    int circuit;                      // as in windowEntries(): -1 is the selector
    const char *name;                 // screenshot-<name>.png
    std::vector<const char *> clicks; // parts and menu items, in order
};

// One line per window.
const Shot kShots[] = {
    {-1, "selector", {}},
    {0, "encoder_4to2", {"mSettingsSwitchesOff", "imSwitch2"}},
    {1, "encoder_8to3", {"mSettingsSwitchesOff", "imSwitch5"}},
    {2, "encoder_4to2pri", {"imSwitch2", "imSwitch1"}},
    {3, "decoder_2to4", {"imSwitchE", "imSwitch1"}},
    // The plain look first: the coloured mode stays chosen for the rest of the run.
    {4, "multiplexer_4x1", {"imSwitch1", "shLedI2", "shLedI0"}},
    {4, "multiplexer_4x1-colored", {"mSettingsColored", "imSwitch1", "shLedI2", "shLedI0"}},
    {5, "demultiplexer_1x4", {"imSwitchI", "imSwitch0"}},
    {5, "demultiplexer_1x4-colored", {"mSettingsColored", "imSwitchI", "imSwitch0"}},
    {2, "encoder_4to2pri-signals", {"mViewSignalLevels", "mViewTruthRow", "imSwitch2", "imSwitch1"}},
};

// A click as the user makes it: a menu item is chosen, any other part is clicked with the mouse.
void click(Form *window, const char *name)
{
    // The items of the drawing's context menu are the window's own actions.
    for (QAction *item : window->actions())
        if (item->objectName() == QLatin1String(name)) {
            item->trigger();
            return;
        }
    if (auto *item = qobject_cast<QAction *>(window->component<QObject>(name)))
        item->trigger();
    else
        clickPart(window, name);
}

Form *windowOf(int circuit)
{
    for (const WindowEntry &entry : windowEntries())
        if (entry.circuit == circuit)
            return entry.instance();
    return nullptr;
}

// Shows the window as the program does (a circuit window modally, so that it resets itself),
// applies the clicks and grabs the whole window. The window is closed whatever the clicks raise.
QImage capture(Form *window, const Shot &shot, QString &failure)
{
    QImage image;
    auto take = [&] {
        try {
            for (const char *name : shot.clicks)
                click(window, name);
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        }
        image = window->grab().toImage();
        window->close();
    };
    if (shot.circuit < 0) {
        window->show();
        QCoreApplication::processEvents();
        take();
    } else {
        QTimer::singleShot(0, window, take);
        window->showModal();
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    Application app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QApplication::setQuitOnLastWindowClosed(false);

    // A dialog would wait for a user who is not there: close it and fail.
    QStringList dialogs;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            dialogs << box->windowTitle() + QStringLiteral(": ") + box->text();
            box->close();
        }
    });
    watch.start(50);

    WindowSet windows;
    int status = windows.complete() ? 0 : 1;
    for (const Shot &shot : kShots) {
        Form *window = windowOf(shot.circuit);
        if (!window) {
            std::fprintf(stderr, "there is no window for circuit %d\n", shot.circuit);
            return 1;
        }
        const QString file = folder.filePath(QStringLiteral("screenshot-%1.png").arg(QLatin1String(shot.name)));
        QString failure;
        const QImage image = capture(window, shot, failure);
        if (failure.isEmpty() && !image.save(file))
            failure = QStringLiteral("cannot be written");
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(failure));
            status = 1;
        } else {
            std::printf("wrote %s\n", qPrintable(file));
        }
    }
    for (const QString &dialog : dialogs)
        std::fprintf(stderr, "a dialog came up: %s\n", qPrintable(dialog));
    return dialogs.isEmpty() ? status : 1;
}
