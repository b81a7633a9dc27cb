#pragma once
// Qt's own texts (the labels and buttons of its dialogs, its questions) in Czech, the language
// of the window. The texts the window sets itself are Czech already and stay as they are.
class QCoreApplication;

namespace trmap::qt {

// Installs the Czech translation of Qt into `application`, which owns it from then on. False
// when the translation is not installed on the machine: Qt's texts then stay English.
bool InstallCzechQtTexts(QCoreApplication& application);

} // namespace trmap::qt
