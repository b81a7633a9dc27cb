// One QApplication for every suite of the window.
#include <QApplication>

int RunWindowLayoutTests(int argc, char** argv);
int RunComputeTests(int argc, char** argv);
int RunExportTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    int failures = 0;
    failures += RunWindowLayoutTests(argc, argv);
    failures += RunComputeTests(argc, argv);
    failures += RunExportTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
