// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The circuit selector, the program's main window: pick a circuit, read what it does beside its
// block diagram, and open its own window with "Show".
#include "app/circuittable.h"
#include "app/layer.h"
#include "common/export.h"
#include "platform/form.h"
#include <QString>
#include <QStringList>
#include <array>

class QMenu;

class TfKelvo : public Form
{
    Q_OBJECT
public:
    explicit TfKelvo(QWidget *parent = nullptr);

    // The selected circuit, a row of the circuit table.
    int circuit() const { return Circuit; }

    void FormCreate();
    void rbCircuitChange(int Number); // rbCircuit0Change to rbCircuit5Change
    void btShowClick();
    void mFileExitClick();
    void mHelpAboutClick();

    // How "Show" finds the window of a circuit (nullptr: none). The window set, which knows
    // every window, tells the selector once it has made them all.
    using CircuitWindowLookup = Form *(*)(int circuit);
    void setCircuitWindows(CircuitWindowLookup lookup) { m_circuitWindows = lookup; }

    // The block diagram with the circuit's description below it, as Copy, Save and Print give
    // it out; the description alone for a circuit without a diagram.
    ExportPicture diagramPicture() const;
    ExportItems *exportItems() const { return m_export; }
    // The diagram's context menu (right click on it, Shift+F10, the context-menu key), made at
    // its first opening; nullptr before.
    QMenu *diagramMenu() const { return m_diagramMenu; }
    void openDiagramMenu(QPoint globalPos);

protected:
    // Enter on a radio button shows its circuit, as "Show" does.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void relabel() override;

private:
    // Help > Language: one item per language, the present one checked.
    void addLanguageMenu();
    void markLanguage();

    int Circuit = 0;
    QMenu *m_languageMenu = nullptr;
    CircuitWindowLookup m_circuitWindows = nullptr;
    ExportItems *m_export = nullptr;
    QMenu *m_diagramMenu = nullptr;
};

extern TfKelvo *fKelvo;

// The selector's radio buttons lie in rows of this many; a row more for each three circuits more.
inline constexpr int kGridColumns = 3;

// Three paragraphs per circuit, plain ASCII ("Y3", "2n"); an empty paragraph is left out.
extern const std::array<std::array<const char *, 3>, kCircuitCount> Descriptions;

// The base names of the block-diagram pictures in img/, one per circuit; empty: no picture.
extern const std::array<const char *, kCircuitCount> DiagramNames;

// The design-time block diagram that the window carries as its own: circuit 0's.
inline constexpr const char *kDesignDiagram = ":/design/encoder_4to2.jpg";

// Writes the digit after each signal letter A, I, S, Y as a subscript and "2n" as "2ⁿ".
QString SubscriptDescription(QString text);

// Folders searched, in order, for a picture that is not in ./img: the img folder beside the
// program and the installed data folder as seen from the program (../share/kelvaro/img).
QStringList &DiagramFolders();

// The file a block diagram is read from: ./img/<name>.jpg when that entry is there, else the
// first of DiagramFolders() that has an entry of the name, else the ./img path (whose failure is
// the one reported). An entry that is a broken link, a loop or a folder still decides.
QString DiagramPath(const QString &name);

// Makes the design-time picture and the icons available.
void initArtwork();

// Fills the description of fKelvo for circuit Index, in the present language, and gives the
// block diagram on show its text alternative. Reads no picture.
void ShowDescription(int Index);

// Fills the description and the block diagram of fKelvo for circuit Index. A picture that
// cannot be read leaves the area empty (circuit 0 falls back to its design-time diagram), the
// description is finished all the same, and then the error is raised.
void ShowCircuitInfo(int Index);
