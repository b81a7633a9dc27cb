// The window program: one window, "PŘEVOD ZEMĚPISNÝCH SOUŘADNIC", and the event loop around it.
// It takes no arguments of its own; Qt's standard ones (-platform and the like) still apply.
#include "version/version.h"
#include "window/qt/control_state.h"
#include "window/qt/main_window.h"
#include "window/qt/qt_translation.h"

#include <QApplication>
#include <QString>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(
        QString::fromUtf8(diru::Version.data(), static_cast<qsizetype>(diru::Version.size())));
    // Ties the window to its desktop entry, dirudevivuda.desktop (its icon and menu name).
    QApplication::setDesktopFileName(QStringLiteral("dirudevivuda"));
    // Without the translation Qt's dialogs speak English; the window works all the same.
    trmap::qt::InstallCzechQtTexts(application);
    trmap::qt::MainWindow Form1;
    // The caption stays the form's own; the version shows on hovering over the form.
    Form1.setToolTip(QString::fromStdString(Form1.Form1.ApplicationTitle) + QLatin1Char(' ') +
                     QApplication::applicationVersion());
    trmap::qt::ShowCentred(Form1);
    QApplication::exec();
    return 0;
}
