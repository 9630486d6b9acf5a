// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit selector: descriptions as the user reads them, block diagrams read from img/,
// failures reported without losing the window, the About box and the keyboard order.
#include "app/circuittable.h"
#include "app/kelvo.h"
#include "platform/picture.h"
#include "platform/statictext.h"
#include "support/dialogs.h"
#include "support/parts.h"
#include "support/selectorfixture.h"
#include "support/selectorgrid.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Opens the selector window anew for each test and checks what the user gets from it: layout,
// texts, pictures, error dialogs and keyboard order. The fixture holds the window and the picture
// folder; its select() chooses a circuit and returns the dialogs that came up, so a size of 0
// means the picture question was settled without an error. Many tests replace or remove picture
// files and then choose circuits in a set order, because a file is read when the selection changes
// and not when the chosen button is pressed again. QObject has to stay the first base class for
// moc.
class TestSelector : public QObject, SelectorFixture
{
    Q_OBJECT

private slots:
    // Runs once before all the tests, while init() and cleanup() run around each test and each of
    // its data rows. If the folder can't be entered, Qt Test skips the tests that follow.
    void initTestCase() { QVERIFY(enterFolder()); }
    void cleanupTestCase() { leaveFolder(); }

    void init() { QVERIFY(openSelector()); }

    void cleanup()
    {
        closeSelector();
        // The list of extra folders is shared by the whole program, so entries set by one test
        // would still be searched in the next, after their temporary folder has been deleted.
        DiagramFolders().clear();
    }

    void window()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Combinational circuits"));
        QCOMPARE(m_window->centralWidget()->size(), selectorClient());
        QCOMPARE(m_window->pos(), QPoint(73, 30));
        // The window can be minimised but not maximised, so both hints are looked at, not just
        // one.
        QVERIFY(m_window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(m_window->menuBar()->objectName(), QStringLiteral("mMenu"));
        // Each menu is flattened to "object:text[item/object/shortcut,...]" so that one comparison
        // covers names, texts, shortcuts and order. The slash at the end of "Exit/mFileExit/" is
        // there because the shortcut is empty.
        QStringList menus;
        for (QAction *menu : m_window->menuBar()->actions()) {
            QStringList items;
            for (QAction *item : menu->menu()->actions())
                items << item->text() + '/' + item->objectName() + '/' + item->shortcut().toString();
            menus << menu->menu()->objectName() + ':' + menu->text() + '[' + items.join(',') + ']';
        }
        QCOMPARE(menus, QStringList({"mFile:File[Exit/mFileExit/]", "mHelp:Help[About/mHelpAbout/]"}));
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("StaticText1") << "StaticText1" << QRect(113, 10, 798, 37)
                                     << "Common logic gates based electronics: Combinational circuits.";
        QTest::newRow("Label1") << "Label1" << QRect(10, 64, 169, 23) << "Please, select a circuit:";
        // The blank at the start of the button captions is part of the text and is compared too.
        QTest::newRow("rbCircuit0") << "rbCircuit0" << QRect(10, 104, 144, 27) << " 4-to-2 encoder";
        QTest::newRow("rbCircuit1") << "rbCircuit1" << QRect(415, 104, 144, 27) << " 8-to-3 encoder";
        QTest::newRow("rbCircuit2") << "rbCircuit2" << QRect(820, 104, 203, 27) << " 4-to-2 priority encoder";
        QTest::newRow("rbCircuit3") << "rbCircuit3" << QRect(10, 146, 144, 27) << " 2-to-4 decoder";
        QTest::newRow("rbCircuit4") << "rbCircuit4" << QRect(415, 146, 145, 27) << " 4x1 multiplexer";
        QTest::newRow("rbCircuit5") << "rbCircuit5" << QRect(820, 146, 164, 27) << " 1x4 demultiplexer";
        // QString() is a null string, not merely an empty one; layout() takes it as the sign that
        // there is no fixed caption to compare.
        QTest::newRow("Shape1") << "Shape1" << belowGrid(QRect(8, 200, 560, 255)) << QString();
        QTest::newRow("stDetails") << "stDetails" << belowGrid(QRect(15, 205, 550, 255)) << QString();
        QTest::newRow("imBlockDiagram") << "imBlockDiagram" << belowGrid(QRect(584, 200, 435, 255)) << QString();
        QTest::newRow("btShow") << "btShow" << belowGrid(QRect(925, 472, 94, 31)) << "Show";
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        // Asked for as a plain QObject because the rows name labels, buttons, a shape and a
        // picture; the casts further down find out which one it is.
        QObject *w = m_window->component<QObject>(name.toLatin1().constData());
        const QRect r = partGeometry(m_window.get(), name.toLatin1().constData());
        // Labels too keep their designed boxes once shown.
        QCOMPARE(r, geometry);
        if (caption.isNull()) // no caption of its own, or one written by code
            return;
        if (auto *t = qobject_cast<StaticText *>(w))
            QCOMPARE(t->caption(), caption);
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            QCOMPARE(b->text(), caption);
    }

    void looks()
    {
        auto *title = m_window->component<StaticText>("StaticText1");
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pixelSize(), 20);
        QVERIFY(title->alignment() & Qt::AlignHCenter);
        auto *text = m_window->component<StaticText>("stDetails");
        QCOMPARE(text->font().pixelSize(), 15);
        QVERIFY(text->wordWrap());
        QCOMPARE(text->color(), QColor(0, 0, 255));
        QCOMPARE(m_window->component<StaticText>("Label1")->font().pixelSize(), 17);
        // The first circuit is chosen as soon as the window opens, before the user has pressed
        // anything.
        QVERIFY(radio(0)->isChecked());
    }

    void descriptions_data()
    {
        // The expected texts are compared character by character, double blanks and \r\n line ends
        // included, so they must not be tidied. They hold the finished form, with raised n and
        // lowered digits.
        QTest::addColumn<int>("circuit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("circuit 0")
            << 0
            << QStringLiteral(
                   "An encoder is a combinational circuit that has a maximum of 2ⁿ input lines and n output lines. It will produce a  binary code equivalent to the input, which is active High. Therefore, the encoder encodes 2ⁿ input lines with n bits.\r\n\r\n"
                   "A 4-to-2 encoder has four inputs Y₃, Y₂, Y₁, Y₀ and two outputs A₁, A₀.\r\n\r\n");
        QTest::newRow("circuit 1")
            << 1
            << QStringLiteral(
                   "An encoder is a combinational circuit that has maximum of  2ⁿ input lines and  n output lines. It will produce a binary code equivalent to the input, which is active High. Therefore, the encoder encodes 2ⁿ input lines with n bits.\r\n\r\n"
                   "A 8-to-3 encoder has eight inputs Y₇, Y₆, Y₅, Y₄, Y₃, Y₂, Y₁, Y₀ and three outputs A₂, A₁, A₀. In fact, this circuit is an octal to binary encoder.\r\n\r\n");
        // The numbering "1." and "2." and the "4-to-2" stay in plain digits, because a digit is
        // lowered only after one of the letters A, I, S and Y.
        QTest::newRow("circuit 2")
            << 2
            << QStringLiteral(
                   "Normal encoders have two drawbacks: 1. ambiguity when all outputs are equal to zero  (Y₀ being  active High  OR all inputs being  Low);  2. possible  incorrect code when more than one input is active High.\r\n\r\n"
                   "These  drawbacks may be overcome by using a  priority encoder. The first  issue is solved by a  supplementary  output  V, set to  1 if the  input is valid (not all inputs Low).  To resolve the second one, a priority is assigned to each input in a way that the  output will be the  binary code corresponding to the active High input, which has higher priority.\r\n\r\n"
                   "A 4-to-2 priority encoder has four inputs Y₃, Y₂, Y₁, Y₀ and three outputs A₁, A₀, V.\r\n\r\n");
        QTest::newRow("circuit 3")
            << 3
            << QStringLiteral(
                   "A decoder is a  combinational circuit  that has  n input lines and a  maximum of  2ⁿ output lines. One of these outputs will be active High based on the combination of inputs present,  but this only if the decoder is  enabled (input E is  active High). The outputs of a decoder are nothing but the min terms of n input variables\r\n\r\n"
                   "A 2-to-4 decoder has three inputs A₁, A₀, E and four outputs Y₃, Y₂, Y₁, Y₀.\r\n\r\n");
        QTest::newRow("circuit 4")
            << 4
            << QStringLiteral(
                   "A  multiplexer is a  combinational circuit that has a  maximum of  2ⁿ data inputs,  n selection lines and one single output line. One of the data inputs will be connected to the output, based on the values of the selection lines.\r\n\r\n"
                   "As there are  n selection lines, there will be  2ⁿ possible combinations of  zeros and ones. So, each combination will select exactly one data input.\r\n\r\n"
                   "A 4x1 multiplexer has four data inputs I₃, I₂, I₁, I₀,  two selection lines S₁, S₀ and one output Y.\r\n\r\n");
        QTest::newRow("circuit 5")
            << 5
            << QStringLiteral(
                   "A  demultiplexer is a  combinational circuit, that has one single input,  n selection lines and a  maximum of  2ⁿ outputs.  The input will be connected to one of these outputs, based on the values of the selection lines.\r\n\r\n"
                   "As there are n selection lines,  there will be 2ⁿ possible combinations of zeros and ones. So, each combination will select exactly one output.\r\n\r\n"
                   "A 1x4 demultiplexer has one input I, two selection lines, S₁, S₀ and four outputs Y₃, Y₂, Y₁, Y₀.\r\n\r\n");
    }

    // Each circuit as the user reads it after choosing it, with its own picture.
    void descriptions()
    {
        QFETCH(int, circuit);
        QFETCH(QString, expected);
        // Choosing circuit 0 again would be pressing a button that is already checked, which reads
        // nothing, so for that row the state after opening is examined as it is.
        if (circuit != 0) // circuit 0 is what the window opens with
            QCOMPARE(select(circuit).size(), size_t(0));
        QCOMPARE(m_window->circuit(), circuit);
        QCOMPARE(details(), expected);
        // The names are C strings, and this looks at the first character: an empty name stands for
        // a circuit without a picture, whose diagram must then be empty.
        if (*DiagramNames[size_t(circuit)])
            QCOMPARE(diagram()->image().size(), pictureSize(circuit));
        else
            QVERIFY(diagram()->isEmpty());
        // Checks all the buttons, not just the chosen one, so a second button left checked would
        // be noticed.
        for (int c = 0; c < kCircuitCount; ++c)
            QCOMPARE(radio(c)->isChecked(), c == circuit);
    }

    void transformation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("only the first digit") << "Y10" << QStringLiteral("Y\u20810");
        // Both rules apply to the same 2. The n must be raised first: once the 2 was lowered, the
        // text would no longer contain "2n", and the n would stay plain.
        QTest::newRow("2n before the digit 2") << "Y2n" << QStringLiteral("Y\u2082\u207F");
        QTest::newRow("lower-case letter") << "y3"
                                           << "y3";
        QTest::newRow("other capital") << "E1"
                                       << "E1";
        // Digits after a blank or at the start of the text have no letter before them and are left
        // alone.
        QTest::newRow("numbered list") << "1. and 2. set to 1 if"
                                       << "1. and 2. set to 1 if";
        QTest::newRow("all four letters") << "A9 I8 S7 Y0" << QStringLiteral("A\u2089 I\u2088 S\u2087 Y\u2080");
        // The letter counts even inside a word. The A is followed by Y, not by a digit, so it has
        // no effect here.
        QTest::newRow("inside a word") << "XAY3" << QStringLiteral("XAY\u2083");
        // In "22n" the first 2 stays and the second one takes the raised n; "2n2n" holds two
        // matches side by side and both are changed.
        QTest::newRow("every 2n") << "22n, 2n2n" << QStringLiteral("22\u207F, 2\u207F2\u207F");
        QTest::newRow("A then digits") << "A12, A1" << QStringLiteral("A\u20812, A\u2081");
        // Empty text has to come back empty.
        QTest::newRow("empty") << ""
                               << "";
    }

    void transformation()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(SubscriptDescription(text), expected);
    }

    void priorityEncoderClearsThePicture()
    {
        // Circuit 1 is chosen first so that a picture is really on show; otherwise an empty
        // diagram after circuit 2 would prove little.
        QCOMPARE(select(1).size(), size_t(0));
        QCOMPARE(diagram()->image().size(), pictureSize(1));
        QCOMPARE(select(2).size(), size_t(0));
        // Circuit 2 has no picture of its own, and the one from circuit 1 must not stay beside its
        // text.
        QVERIFY(diagram()->isEmpty());
        QCOMPARE(select(3).size(), size_t(0));
        QCOMPARE(diagram()->image().size(), pictureSize(3));
    }

    // The file is read anew at each selection, so a replaced picture shows next time.
    void replacedPictureShowsNextTime()
    {
        QCOMPARE(select(4).size(), size_t(0));
        QFile::remove(pictureFile(4));
        // 321 by 123 is this test's own size, so the size alone tells whether the new file or the
        // old picture is shown.
        writePicture(pictureFile(4), QSize(321, 123));
        // The detour over circuit 5 is needed, since choosing circuit 4 while it is still checked
        // would not read the file.
        QCOMPARE(select(5).size(), size_t(0));
        QCOMPARE(select(4).size(), size_t(0));
        QCOMPARE(diagram()->image().size(), QSize(321, 123));
    }

    void recheckedButtonReadsNothing()
    {
        QCOMPARE(select(1).size(), size_t(0));
        // Spoil the file: reading it again now would raise an error.
        QFile::remove(pictureFile(1));
        QFile bad(pictureFile(1));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a picture");
        bad.close();
        // The button is already checked, so the spoilt file isn't opened, no dialog comes up and
        // the old picture stays.
        QCOMPARE(select(1).size(), size_t(0));
        QVERIFY(radio(1)->isChecked());
        QCOMPARE(diagram()->image().size(), pictureSize(1));
        // The same file is read when the circuit is chosen afresh.
        QCOMPARE(select(3).size(), size_t(0));
        // The one dialog here proves that the file was indeed unreadable, and so that the earlier
        // press had not touched it.
        QCOMPARE(select(1).size(), size_t(1));
    }

    void failure_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "missing"
                                      << "does not exist";
        // The reason is left empty because the wording for bad contents isn't fixed here. A search
        // for an empty text succeeds, so the length check in failure() has to make sure that some
        // reason is given.
        QTest::newRow("not a JPEG") << "text"
                                    << "";
        QTest::newRow("a folder") << "folder"
                                  << "folder";
    }

    void failure()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // Puts circuit 1's picture on show first, so that the later check for an empty diagram can
        // tell whether it was taken away.
        QCOMPARE(select(1).size(), size_t(0));

        const QString file = pictureFile(3);
        // All three kinds start from the picture being gone: "missing" leaves it so, and the
        // others put something unfit in its place under the same name.
        QVERIFY(QFile::remove(file));
        if (kind == "text") {
            // The file object ends with this block, which closes it and writes out its contents
            // before the selection reads it.
            QFile bad(file);
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write("GIF89a this is not a JPEG");
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(file));
        }

        const auto dialogs = select(3);
        QCOMPARE(dialogs.size(), size_t(1));
        QCOMPARE(dialogs[0].title, QStringLiteral("Error"));
        QVERIFY2(dialogs[0].text.contains(QDir::toNativeSeparators("./img/decoder_2to4.jpg")),
                 qPrintable(dialogs[0].text));
        QVERIFY2(dialogs[0].text.contains(reason), qPrintable(dialogs[0].text));
        // The message must be longer than its fixed opening, so a reason follows whatever the kind
        // of failure. Changing the separators to the platform's own does not alter the length.
        QVERIFY(dialogs[0].text.size() > QStringLiteral("Cannot read the picture \"./img/decoder_2to4.jpg\": ").size());

        // The new circuit is chosen, its text finished, and no other circuit's diagram is left.
        QCOMPARE(m_window->circuit(), 3);
        QVERIFY(radio(3)->isChecked());
        // The lowered digits and the missing plain "2n" show that the text was fully converted
        // although the picture failed.
        QVERIFY(details().contains(QStringLiteral("A\u2081, A\u2080, E and four outputs Y\u2083")));
        QVERIFY(!details().contains(QStringLiteral("2n")));
        QVERIFY(diagram()->isEmpty());

        // The window goes on: the next good selection loads.
        QCOMPARE(select(4).size(), size_t(0));
        // An error must leave nothing behind that blocks the next circuit: its picture and its
        // text both arrive.
        QCOMPARE(diagram()->image().size(), pictureSize(4));
        QVERIFY(details().startsWith(QStringLiteral("A  multiplexer")));
    }

    // Circuit 0's own design-time diagram stays when its file can't be read at creation.
    void failureAtCreation()
    {
        // The window that init() made is closed first, because the failure has to happen while a
        // new one is being constructed.
        m_window.reset();
        QVERIFY(QFile::remove(pictureFile(0)));
        // The constructor itself reads the picture, so it runs inside closingDialogs, which
        // records the message and closes it.
        const auto dialogs = closingDialogs([&] { m_window = std::make_unique<TfKelvo>(); });
        QCOMPARE(dialogs.size(), size_t(1));
        QVERIFY2(dialogs[0].text.contains(QDir::toNativeSeparators("./img/encoder_4to2.jpg")),
                 qPrintable(dialogs[0].text));
        QCOMPARE(m_window->circuit(), 0);
        QVERIFY(
            details().contains(QStringLiteral("Y\u2083, Y\u2082, Y\u2081, Y\u2080 and two outputs A\u2081, A\u2080")));
        // Makes sure the design-time diagram is there to be loaded; without the file, the size
        // check after it would fail for a reason that has nothing to do with the selector.
        QVERIFY(QFile::exists(QString::fromLatin1(kDesignDiagram)));
        QCOMPARE(diagram()->image().size(), QSize(401, 233));
        // Circuit 0's picture arrives later and is read at the next selection of it.
        writePicture(pictureFile(0), pictureSize(0));
        // The window was only constructed above and is shown here before circuits are chosen in
        // it.
        m_window->show();
        // Circuit 0 is already chosen, so the test has to go to another circuit and back before
        // the new file is read.
        QCOMPARE(select(3).size(), size_t(0));
        QCOMPARE(select(0).size(), size_t(0));
        QCOMPARE(diagram()->image().size(), pictureSize(0));
    }

    // A picture that is not in ./img is looked for beside the program; ./img wins when it has one.
    void otherFolders()
    {
        QTemporaryDir beside;
        QVERIFY(beside.isValid());
        // The first folder doesn't exist, so the search has to pass over it and go on to the
        // second.
        DiagramFolders() = {QStringLiteral("%1/missing").arg(beside.path()), beside.path()};
        // 150 by 60 marks the copy beside the program, so the size shows which folder the picture
        // came from.
        writePicture(beside.filePath(QStringLiteral("decoder_2to4.jpg")), QSize(150, 60));
        QVERIFY(QFile::remove(pictureFile(3)));
        QCOMPARE(select(3).size(), size_t(0));
        QCOMPARE(diagram()->image().size(), QSize(150, 60));

        writePicture(pictureFile(3), pictureSize(3));
        // Moves away from circuit 3 so that choosing it again reads afresh, now with a picture in
        // both places.
        QCOMPARE(select(4).size(), size_t(0));
        QCOMPARE(select(3).size(), size_t(0));
        QCOMPARE(diagram()->image().size(), pictureSize(3));
    }

    // The first folder with an entry decides: a broken entry in ./img is reported, naming what
    // it is and where it leads, and the good copy beside the program is not shown in its place.
    void brokenEntryDecides_data()
    {
        // The kind decides what brokenEntryDecides() puts in the picture's place; the reason is
        // the exact end of the message expected for it.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // with %1 for the link's target, absolute
        QTest::newRow("dangling link") << "dangling"
                                       << "it is a broken link (%1 does not exist), not a file.";
        QTest::newRow("link to itself") << "self"
                                        << "it is a link that loops (%1), not a file.";
        QTest::newRow("two links in a loop") << "loop"
                                             << "it is a link that loops (%1), not a file.";
        QTest::newRow("link to a folder") << "folder"
                                          << "it is a link to a folder (%1), not a file.";
    }

    void brokenEntryDecides()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
#ifdef _WIN32
        // The reader's own test makes Windows' symbolic links; a shortcut, which is a file, is no link.
        QSKIP("QFile::link makes a shortcut on Windows, not a link");
#endif
        QTemporaryDir beside;
        QVERIFY(beside.isValid());
        DiagramFolders() = {beside.path()};
        // A good picture lies ready beside the program. It would load if the search went on past
        // the broken entry, and the test would then see no dialog.
        writePicture(beside.filePath(QStringLiteral("decoder_2to4.jpg")), QSize(150, 60));
        const QString file = pictureFile(3);
        // The path has to be free before the link is made, because QFile::link does not replace an
        // existing entry.
        removeLeftover(file);
        // The target depends on the kind: a name that is not created, the link's own path, a
        // second link, or a folder. It is made absolute because the message quotes it in full.
        const QString target = QDir::current().absoluteFilePath(kind == "dangling" ? QStringLiteral("img/gone.jpg")
                                                                : kind == "self"   ? file
                                                                : kind == "loop"   ? QStringLiteral("img/other.jpg")
                                                                                   : QStringLiteral("img/folder"));
        // The second link points back at the first, which closes the loop: decoder_2to4.jpg leads
        // to other.jpg and that leads back again.
        if (kind == "loop")
            QVERIFY(QFile::link(QDir::current().absoluteFilePath(file), target));
        if (kind == "folder")
            QVERIFY(QDir().mkpath(target));
        // NOLINTNEXTLINE(readability-suspicious-call-argument): the link named `file` points at `target`.
        QVERIFY(QFile::link(target, file));

        const auto dialogs = select(3);
        // The clearing up comes before the comparisons because a failed QCOMPARE leaves the
        // function at once, and the links would then still lie in the folder for the tests that
        // follow.
        QFile::remove(file);
        QFile::remove(QStringLiteral("img/other.jpg"));
        QDir(QStringLiteral("img/folder")).removeRecursively();
        writePicture(file, pictureSize(3));
        QCOMPARE(dialogs.size(), size_t(1));
        // The target goes into the reason first. The two-argument arg() then fills both places in
        // one pass, so a percent sign in a path is not taken for another placeholder.
        const QString expected = QStringLiteral("Cannot read the picture \"%1\": %2")
                                     .arg(QDir::toNativeSeparators(QStringLiteral("./") + file), reason.arg(target));
        QCOMPARE(dialogs[0].text, expected);
        QVERIFY(diagram()->isEmpty());
    }

    void about()
    {
        // Starts as NoIcon, so the last comparison fails if the box was not found while it was
        // open.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        const auto dialogs =
            closingDialogs([&] { m_window->component<QAction>("mHelpAbout")->trigger(); },
                           [&](const SeenDialog &) {
                               // The icon has to be read in the callback, while the box is still
                               // the active modal widget; after closingDialogs returns it is
                               // closed.
                               if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                                   icon = box->icon();
                           });
        QCOMPARE(dialogs.size(), size_t(1));
        QCOMPARE(dialogs[0].title, QStringLiteral("About \"Kelvaro\""));
        QCOMPARE(dialogs[0].text, QStringLiteral("Electronics simulation.\r\n"
                                                 "Common logic gates based electronics: Combinational circuits.\r\n"
                                                 "\r\n"
                                                 "Version 1.0, September 2020."));
        QCOMPARE(icon, QMessageBox::Information);
    }

    void exitClosesTheWindow()
    {
        // The window must be visible beforehand, or finding it hidden after Exit would say
        // nothing.
        QVERIFY(m_window->isVisible());
        m_window->component<QAction>("mFileExit")->trigger();
        QVERIFY(!m_window->isVisible());
    }

    // With no window for the chosen circuit, Show does nothing.
    void showWithoutWindow()
    {
        QCOMPARE(select(2).size(), size_t(0));
        // Clicked inside closingDialogs so that an unexpected dialog would be counted and closed
        // instead of holding up the test.
        const auto dialogs = closingDialogs([&] { m_window->component<QPushButton>("btShow")->click(); });
        QCOMPARE(dialogs.size(), size_t(0));
        QVERIFY(m_window->isVisible());
    }

    void tabOrder()
    {
        // The view stands for the description, a stop of the drawing's own chain. The buttons
        // follow the table, those it marks last after the others: the six as
        // rbCircuit0, 1, 3, 4, 5, 2.
        QStringList focusable = {"view", "btShow"}, expected;
        // Two passes over the table: first the circuits not marked keyboardLast, then the marked
        // ones, each group in table order. Of the six, circuit 2 is marked and so moves behind 5.
        for (bool last : {false, true})
            for (const CircuitEntry &c : circuitTable())
                if (c.keyboardLast == last)
                    expected << QString::fromLatin1(c.radio);
        // This list says which names count when the chain is walked; the expected list, completed
        // just after, says in what order they must come.
        focusable << expected;
        expected << "view"
                 << "btShow";
        const QStringList six = {"rbCircuit0", "rbCircuit1", "rbCircuit3", "rbCircuit4", "rbCircuit5", "rbCircuit2"};
        QStringList sixInChain;
        for (const QString &name : expected)
            if (six.contains(name))
                sixInChain << name;
        // The expected order is derived from the table, so a wrong mark in the table would shift
        // both sides alike. Pinning the six by name catches that.
        QCOMPARE(sixInChain, six);
        QStringList order;
        QWidget *first = radio(0);
        QWidget *w = first;
        // The focus chain is a ring that also holds widgets that are no keyboard stops, so only
        // the listed names are noted. The walk ends on return to the first button. It also stops
        // at 40 noted names, so the expected list may not grow beyond that.
        do {
            if (focusable.contains(w->objectName()))
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != first && order.size() < 40);
        QCOMPARE(order, expected);
    }
};

QTEST_MAIN(TestSelector)
#include "test_selector.moc"
