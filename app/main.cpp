// The window program: one window, "PŘEVOD ZEMĚPISNÝCH SOUŘADNIC", and the event loop around it.
// It takes no arguments of its own; Qt's standard ones (-platform and the like) still apply.
#include "version/version.h"
#include "window/form/control_state.h"
#include "window/form/qt_translation.h"
#include "window/form/tform1.h"

#include <QApplication>
#include <QString>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(
        QString::fromUtf8(diru::Version.data(), static_cast<qsizetype>(diru::Version.size())));
    // Ties the window to its desktop entry, dirudevivuda.desktop (its icon and menu name).
    QApplication::setDesktopFileName(QStringLiteral("dirudevivuda"));
    // Without the translation Qt's dialogs speak English; the window works all the same.
    trmap::form::InstallCzechQtTexts(application);
    trmap::TForm1 Form1;
    // The caption stays the form's own; the version shows on hovering over the form.
    Form1.setToolTip(QStringLiteral("DIRUDEVIVUDA ") + QApplication::applicationVersion());
    trmap::form::ShowCentred(Form1);
    QApplication::exec();
    return 0;
}
