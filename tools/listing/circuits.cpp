// SPDX-License-Identifier: GPL-3.0-or-later
// circuit_listing: the selector as the scripts that drive it from outside need it, written by
// the build from the circuit table and the selector it makes, so that no script keeps its own
// copy of the grid. One record a line, fields apart by tabs:
//
//   selector  <client width>  <client height>
//   diagram   <x>  <y>  <width>  <height>      (the block diagram's area)
//   circuit   <index>  <radio button>  <x>  <y>  <width>  <height>  <caption>  <window>  <description's first
//   paragraph>
//
// The places are the buttons' designed ones in the selector's client area; the caption is the
// button's without its leading blank, as a screen reader speaks it. Run from the repository
// folder (where ./img is):  QT_QPA_PLATFORM=offscreen <build dir>/circuit_listing > circuits.txt
#include "app/circuittable.h"
#include "app/kelvo.h"
#include "platform/sceneview.h"
#include "platform/statictext.h"
#include "support/parts.h"
#include <QApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // A dialog raised while the selector is made (a picture it cannot read) would wait for a
    // click no build gives: it ends the listing with its text instead.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            const auto *box = qobject_cast<QMessageBox *>(dialog);
            std::fprintf(stderr, "circuit_listing: %s: %s\n", dialog->windowTitle().toUtf8().constData(),
                         box ? box->text().toUtf8().constData() : "");
            std::exit(1);
        }
    });
    watch.start(100);
    TfKelvo selector;
    const QSize client = selector.view()->sceneRect().size().toSize();
    std::printf("selector\t%d\t%d\n", client.width(), client.height());
    const QRect diagram = partGeometry(&selector, "imBlockDiagram");
    std::printf("diagram\t%d\t%d\t%d\t%d\n", diagram.x(), diagram.y(), diagram.width(), diagram.height());
    for (int i = 0; i < kCircuitCount; ++i) {
        const CircuitEntry &c = circuitTable()[size_t(i)];
        const auto *radio = selector.component<QRadioButton>(c.radio);
        const QRect at = partGeometry(&selector, c.radio);
        ShowDescription(i);
        const QString details = selector.component<StaticText>("stDetails")->caption();
        const QString opening = details.left(details.indexOf(QLatin1Char('\r')));
        std::printf("circuit\t%d\t%s\t%d\t%d\t%d\t%d\t%s\t%s\t%s\n", i, c.radio, at.x(), at.y(), at.width(),
                    at.height(), radio->text().trimmed().toUtf8().constData(), c.window.name,
                    opening.toUtf8().constData());
    }
    return 0;
}
