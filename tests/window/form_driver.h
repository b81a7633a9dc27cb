#pragma once
// Drives the window as a user does: types into fields, clicks, presses Enter.
#include "window/qt/main_window.h"

#include <QMetaType>
#include <QString>

#include <functional>
#include <vector>

class QFileDialog;
class QWidget;

// Shows the window and waits until it is the active one, as it is for a user typing into it.
bool ShowActive(QWidget& window);

// Replaces the text of a field by typing, as a user who selects all and types over it.
void TypeInto(QWidget& field, const QString& text);
void Click(QWidget& control);
void PressEnter(QWidget& control);

// The user's hand on the next modal window to open (a dialog or a question), which blocks the
// handler that opened it: call it before the action that opens the window. Gives up when no
// new modal window opens within a few seconds.
void WhenModalOpens(std::function<void(QWidget& modal)> action);

// Puts a name into Qt's save dialog's name field, as a paste does, and clicks its accept button
// ("Uložit").
void EnterFileName(QFileDialog& dialog, const QString& name);

// A point typed into the window: the format, the system and the texts of the fields it reads.
struct TypedPoint {
    enum Format { Dms, Decimal } AngleFormat;
    enum System { Wgs84, Sjtsk, S42, Etrs89 } InputSystem;
    QString Longitude; // "d m s" for Dms, a number for Decimal
    QString Latitude;
    QString Height; // typed only for Wgs84 and Etrs89
};
Q_DECLARE_METATYPE(TypedPoint)

// The radio button of an input system.
QRadioButton& SystemButton(trmap::qt::MainWindow& form, TypedPoint::System system);

// Chooses the format and the system with the mouse, types the point and presses "VÝPOČET".
void Compute(trmap::qt::MainWindow& form, const TypedPoint& point);

QStringList Lines(const trmap::qt::LineList& list);
