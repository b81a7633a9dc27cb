// The window program on Windows: one window, "PŘEVOD ZEMĚPISNÝCH SOUŘADNIC", and the message
// loop around it. It takes no arguments.
#include "version/version.h"
#include "window/win32/main_window.h"
#include "window/win32/wide_text.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    trmap::win32::MainWindow Form1(instance);
    // The caption stays the form's own; the version shows on hovering over the form.
    Form1.SetWindowHint(
        trmap::win32::Wide(Form1.Form1->ApplicationTitle + " " + std::string(diru::Version)));
    Form1.ShowCentred(showCommand);
    return Form1.RunMessageLoop();
}
