/*
 * Loads Qt's Czech catalogue and installs it into the application.
 */
#include "window/qt/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace trmap::qt {

bool InstallCzechQtTexts(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_cs"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The application would otherwise keep the unloaded translator, as its child, until it
        // ends.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace trmap::qt
