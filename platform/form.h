// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window with design data: caption, position, client size, title-bar buttons and a table of
// components. Shown either as the main window or modally with its own event loop; closing a
// modal showing hides the window, and the same object is shown again next time. A window larger
// than its screen is scaled down as a whole, controls included, until it fits; F10 opens its menus.
#include "platform/design.h"
#include "platform/layer.h"
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <vector>

class QEventLoop;
class Part;
class SceneView;

struct FormProperties
{
    const char *caption = nullptr;
    int left = 0, top = 0;
    int clientWidth = 0, clientHeight = 0; // below the menu bar
    bool minimiseButton = false;
    int fontPx = 17;
};

class Form : public QMainWindow
{
    Q_OBJECT
public:
    Form(const FormProperties &properties, const design::Table &table, QWidget *parent = nullptr);

    QWidget *client() const { return m_client; }

    // A component by name, as the design data names it.
    template <class T>
    T *component(const char *name) const
    {
        return design::find<T>(m_components, name);
    }

    // Shows the window modally; returns when it is closed. Activation runs once, after the
    // window is visible and before the user can click.
    void showModal();
    bool isShownModally() const { return m_loop != nullptr; }

    void setVisible(bool visible) override;

    // The view that shows the window's drawn parts.
    SceneView *view() const { return m_view; }

    // How much the client area is scaled to fit the screen: 1 where the window fits.
    qreal scale() const { return m_scale; }

    // Sets the window's captions again in the present language: its title and every caption of
    // its table, then its own relabelling; the texts and buttons are fitted again. Nothing is
    // bound again and no setting changes. A window does this when the language changes: at
    // once while it is shown, else before its next showing.
    void retranslate();

    // A component whose translated text would not fit the box the table gives it, even as
    // condensed as a translation may be: its box takes free room of its panel beside it.
    struct Widened
    {
        QObject *component = nullptr;
        QRect designed;
        QRect widened;
    };
    const std::vector<Widened> &widened() const { return m_widened; }

    // A push button made after the design: the size of the button `beside`, just left of it and
    // before it in the tab chain, scaled as the window is.
    QPushButton *addButton(const char *name, const char *caption, const char *beside) const;

protected:
    // Runs at each showing; a window resets itself here.
    virtual void formActivate() {}
    // Runs the activation; a window that follows what its activation changed wraps it.
    virtual void activate() { formActivate(); }
    // Rewrites the captions the table gives (subscripts, texts made in code): at creation, and
    // again after the table's captions are set in another language.
    virtual void relabel() {}
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void prepareFirstShowing();
    // Fits every text and button to its box, widening a box where a translation needs it.
    void fitTexts();
    void widenTexts();
    // The room in a line with the box that nothing else takes, inside the box's panel.
    QRect freeRoom(const QRect &box, const QObject *self) const;
    std::vector<Part *> parts() const;
    void fitToScreen();
    void applyScale(qreal scale);
    int menuHeight() const;

    QWidget *m_client = nullptr;
    const char *m_caption;
    const design::Table &m_table;
    QString m_language;           // the language the captions are in
    bool m_captionsStale = false; // the language changed while the window was hidden
    design::Components m_components;
    QSize m_clientSize;
    qreal m_scale = 1;
    SceneView *m_view = nullptr;
    bool m_shownOnce = false;
    std::vector<Widened> m_widened;
    // Buttons made after the design, with their captions as written.
    mutable std::vector<std::pair<QPointer<QPushButton>, const char *>> m_added;
    QEventLoop *m_loop = nullptr;
};
