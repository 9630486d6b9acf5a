// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/savedialog.h"
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSettings>
#include <QStringList>

namespace {

// The folders the dialog went through in this run.
QStringList &history()
{
    static QStringList folders;
    return folders;
}

// Qt's file dialog reads its history from the user's Qt settings as it opens and writes it back
// as it closes, whatever the program asks. Pointed at a place that can hold no file, those
// settings read as empty and their writing fails quietly. The program keeps no other settings.
void setSettingsAside()
{
    static const bool done = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
        return true;
    }();
    (void)done;
}

} // namespace

QIcon ListingIconProvider::icon(const QFileInfo &info) const
{
    if (info.isRoot())
        return icon(Drive);
    return icon(info.isDir() ? Folder : File);
}

QString ListingIconProvider::type(const QFileInfo &info) const
{
    // Qt's own words for a drive or a folder, which read nothing; a file by its name alone.
    if (!info.isFile())
        return QFileIconProvider::type(info);
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

std::unique_ptr<QFileDialog> makeSaveDialog(QWidget *parent, const QString &caption, const QString &folder)
{
    setSettingsAside();
    static ListingIconProvider provider;
    auto dialog = std::make_unique<QFileDialog>(parent, caption);
    // Before the folder is listed.
    dialog->setIconProvider(&provider);
    dialog->setHistory(history());
    dialog->setDirectory(folder);
    QObject::connect(dialog.get(), &QDialog::finished, dialog.get(), [d = dialog.get()] { history() = d->history(); });
    return dialog;
}
