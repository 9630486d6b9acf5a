// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window with design data: caption, position, client size, title-bar buttons and a table of
// components. Shown either as the main window or modally with its own event loop; closing a
// modal showing hides the window, and the same object is shown again next time. A window larger
// than its screen is scaled down as a whole, controls included, until it fits; F10 opens its menus.
#include "platform/design.h"
#include "platform/layer.h"
#include <QMainWindow>

class QEventLoop;
class QPushButton;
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

    // A push button made after the design: the size of the button `beside`, just left of it and
    // before it in the tab chain, scaled as the window is.
    QPushButton *addButton(const char *name, const char *caption, const char *beside) const;

protected:
    // Runs at each showing; a window resets itself here.
    virtual void formActivate() {}
    void closeEvent(QCloseEvent *event) override;

private:
    void prepareFirstShowing();
    void fitToScreen();
    void applyScale(qreal scale);
    int menuHeight() const;

    QWidget *m_client = nullptr;
    design::Components m_components;
    QSize m_clientSize;
    qreal m_scale = 1;
    SceneView *m_view = nullptr;
    bool m_shownOnce = false;
    QEventLoop *m_loop = nullptr;
};
