// The window program: one window, "PŘEVOD ZEMĚPISNÝCH SOUŘADNIC", and the event loop around it.
// It takes no arguments of its own; Qt's standard ones (-platform and the like) still apply.
#include "window/form/control_state.h"
#include "window/form/qt_translation.h"
#include "window/form/tform1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Without the translation Qt's dialogs speak English; the window works all the same.
    trmap::form::InstallCzechQtTexts(application);
    trmap::TForm1 Form1;
    trmap::form::ShowCentred(Form1);
    QApplication::exec();
    return 0;
}
