// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"
#include "app/kelvo.h"
#include "app/windowset.h"
#include "platform/errorreport.h"
#include "platform/fonts.h"
#include "platform/language.h"
#include "platform/lastwords.h"
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

void returnLargeBlocksWhenFreed()
{
#ifdef __GLIBC__
    // Allocations of a megabyte or more (a window's backing store) get a mapping of their own,
    // which goes back to the system when freed. By default the C library raises that threshold
    // after the first such block is freed, and later backing stores stay in the heap for good
    // once their windows close.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

int runProgram(int &argc, char **argv, const std::function<void(QWidget *selector)> &beforeShow)
{
    returnLargeBlocksWhenFreed();
    prepareLastWords();
    Application app(argc, argv);
    startupMessagesDone();
    // Before any window or dialog, so that all of them draw with the carried face.
    runReported(useCarriedFonts);
    loadApplicationIcon();
    // Before any window, so that each is made in the language it shows.
    QString complaint;
    setLanguage(startupLanguage(QCoreApplication::arguments(), &complaint));
    if (!complaint.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(complaint));

    WindowSet windows;
    // The user ended the program from an error report during start-up, or there is no selector.
    if (!windows.complete() || !fKelvo)
        return 1;

    if (beforeShow)
        beforeShow(fKelvo);
    fKelvo->show();
    return Application::exec();
}
