// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file dialog in which a picture is named, kept to what the program may do: it lists a
// folder from the names and kinds of its entries alone, never opening one (a file that never
// ends, or one whose reading waits, would hold the whole program), and it remembers its folders
// for the run only, writing no settings of its own.
#include "common/layer.h"
#include <QFileIconProvider>
#include <QString>
#include <memory>

class QFileDialog;
class QWidget;

// Icons and type names from an entry's kind and name: a drive, a folder or a file of its suffix.
class ListingIconProvider : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
};

// A save dialog with that listing, opening in `folder`, with the folders visited earlier in
// this run as its history.
std::unique_ptr<QFileDialog> makeSaveDialog(QWidget *parent, const QString &caption, const QString &folder);
