// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The selector over a temporary current directory whose img folder holds a good picture for
// every circuit that has one. Each picture has a size of its own, so the picture shown tells
// which file was read. Only ./img is searched while the fixture is in use.
#include "app/kelvo.h"
#include "support/dialogs.h"
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

class Picture;
class QRadioButton;

class SelectorFixture
{
public:
    static QSize pictureSize(int circuit);
    static QString pictureFile(int circuit); // "img/<name>.jpg", relative to the current directory
    static void writePicture(const QString &path, QSize size);
    // Removes whatever a test left at the path: a folder, an unreadable or broken file.
    static void removeLeftover(const QString &path);

    // Makes the temporary directory current, with an empty img folder. False on failure.
    bool enterFolder();
    void leaveFolder();

    // Writes every circuit's good picture again, in place of whatever a test left there.
    void writeAllPictures();

    // Writes the pictures, makes a new selector and shows it; false when that raised a dialog
    // or the window did not come up.
    bool openSelector();
    void closeSelector();

    QRadioButton *radio(int circuit) const;
    QString details() const;
    Picture *diagram() const;
    // Clicks a radio button as the user does; returns the dialogs it raised.
    std::vector<SeenDialog> select(int circuit) const;

    std::unique_ptr<TfKelvo> m_window;

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};
