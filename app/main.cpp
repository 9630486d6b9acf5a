#include "app/kelvo.h"
#include "app/windowset.h"
#include "platform/errorreport.h"

int main(int argc, char **argv)
{
    Application app(argc, argv);
    loadApplicationIcon();

    WindowSet windows;
    // The user ended the program from an error report during start-up, or there is no selector.
    if (!windows.complete() || !fKelvo)
        return 1;

    fKelvo->show();
    return app.exec();
}
