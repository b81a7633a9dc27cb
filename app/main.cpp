// The window program: one window, "PŘEVOD ZEMĚPISNÝCH SOUŘADNIC", and the event loop around it.
// It takes no arguments of its own; Qt's standard ones (-platform and the like) still apply.
#include "window/form/control_state.h"
#include "window/form/tform1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    trmap::TForm1 Form1;
    trmap::form::ShowCentred(Form1);
    QApplication::exec();
    return 0;
}
