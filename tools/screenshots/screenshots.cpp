// SPDX-License-Identifier: GPL-3.0-or-later
// screenshots: the README's pictures, taken from the real windows so that they never go stale.
//
//   make screenshots
//
// or, from the repository folder (where ./img is), on an offscreen screen large enough for
// every window:
//
//   QT_QPA_PLATFORM=offscreen:configfile=tools/screenshots/screen.json <build dir>/screenshots [--lang CODE] docs
//
// Each window of the table is shown as the user sees it, put in its characteristic state by a
// few clicks, and saved with its menu bar as <folder>/screenshot-<name>.png; in another
// language than English (--lang de, `make screenshots SHOT_LANG=de`), as
// <folder>/screenshot-<name>-<code>.png.
#include "app/windowset.h"
#include "common/circuitwindow.h"
#include "common/propagationview.h"
#include "common/signalview.h"
#include "common/timingdiagram.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "platform/language.h"
#include "support/parts.h"
#include <QAction>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

// The selector as it opens, then each circuit's shots from the circuit table.
struct WindowShot
{
    Form *window;
    const CircuitShot *shot;
    bool modal; // a circuit window, shown modally as the program shows it
};

std::vector<WindowShot> shots()
{
    static const CircuitShot selector{"selector", {}};
    std::vector<WindowShot> all;
    for (const WindowEntry &entry : windowEntries())
        if (entry.circuit < 0)
            all.push_back({entry.instance(), &selector, false});
    for (const CircuitEntry &c : circuitTable())
        for (const CircuitShot &shot : c.shots)
            all.push_back({c.window.instance(), &shot, true});
    return all;
}

// A click as the user makes it: a menu item is chosen, any other part is clicked with the mouse.
void click(Form *window, const char *name)
{
    // The items of the drawing's context menu are the window's own actions.
    for (QAction *item : window->actions())
        if (item->objectName() == QLatin1String(name)) {
            item->trigger();
            return;
        }
    // The exercise items are made with the drawing's menu.
    if (auto *circuit = qobject_cast<CircuitWindow *>(window); circuit && qstrncmp(name, "mExercise", 9) == 0)
        circuit->makeExercise();
    if (auto *item = window->findChild<QAction *>(QLatin1String(name))) {
        item->trigger();
        return;
    }
    if (auto *item = qobject_cast<QAction *>(window->component<QObject>(name)))
        item->trigger();
    else
        clickPart(window, name);
}

// Shows the window as the program does (a circuit window modally, so that it resets itself),
// applies the clicks and grabs the whole window. The window is closed whatever the clicks raise.
QImage capture(Form *window, const CircuitShot &shot, bool modal, QString &failure)
{
    QImage image;
    auto take = [&] {
        // Each picture starts from the items off, which every window shares.
        ViewSettings &items = ViewSettings::instance();
        items.setLevelsShown(false);
        items.setRowMarked(false);
        items.setTraced(false);
        try {
            for (const char *name : shot.clicks)
                click(window, name);
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        }
        image = window->grab().toImage();
        // A stepped propagation is shown with its timing diagram beside the window, as on screen.
        if (auto *circuit = qobject_cast<CircuitWindow *>(window); circuit && circuit->propagationView()->on()) {
            const QImage diagram = circuit->propagationView()->diagram()->grab().toImage();
            constexpr int gap = 8;
            QImage both(image.width() + gap + diagram.width(), std::max(image.height(), diagram.height()),
                        QImage::Format_ARGB32_Premultiplied);
            both.setDevicePixelRatio(image.devicePixelRatio());
            both.fill(Qt::white);
            QPainter painter(&both);
            painter.drawImage(0, 0, image);
            painter.drawImage(int(image.width() / image.devicePixelRatio()) + gap, 0, diagram);
            painter.end();
            image = both;
            circuit->propagationView()->setOn(false);
        }
        window->close();
    };
    if (!modal) {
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
    const QStringList arguments = QCoreApplication::arguments();
    const bool language = arguments.size() == 4 && arguments.at(1) == QLatin1String("--lang");
    if (arguments.size() != 2 && !language) {
        std::fprintf(stderr, "usage: %s [--lang CODE] <folder>\n", argv[0]);
        return 2;
    }
    QString suffix;
    if (language) {
        const QString code = matchLanguage(arguments.at(2));
        if (code.isEmpty()) {
            std::fprintf(stderr, "there is no language \"%s\"\n", qPrintable(arguments.at(2)));
            return 2;
        }
        setLanguage(code);
        if (isTranslated())
            suffix = QLatin1Char('-') + code;
    }
    const QDir folder(arguments.last());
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
    for (const auto &[window, shot, modal] : shots()) {
        if (!window) {
            std::fprintf(stderr, "there is no window for %s\n", shot->name);
            return 1;
        }
        const QString file =
            folder.filePath(QStringLiteral("screenshot-%1%2.png").arg(QLatin1String(shot->name), suffix));
        QString failure;
        const QImage image = capture(window, *shot, modal, failure);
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
