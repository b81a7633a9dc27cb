// One QApplication for every suite of the window, with Qt's texts in Czech as the program has
// them.
#include "window/qt/qt_translation.h"

#include <QApplication>

int RunWindowLayoutTests(int argc, char** argv);
int RunComputeTests(int argc, char** argv);
int RunExportTests(int argc, char** argv);
int RunFileConversionTests(int argc, char** argv);
int RunFileModeTests(int argc, char** argv);
int RunPointEntryTests(int argc, char** argv);
int RunSheetPictureTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // A missing translation fails the test of the save dialog's texts, not every suite.
    trmap::qt::InstallCzechQtTexts(application);
    int failures = 0;
    failures += RunWindowLayoutTests(argc, argv);
    failures += RunComputeTests(argc, argv);
    failures += RunExportTests(argc, argv);
    failures += RunFileConversionTests(argc, argv);
    failures += RunFileModeTests(argc, argv);
    failures += RunPointEntryTests(argc, argv);
    failures += RunSheetPictureTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
