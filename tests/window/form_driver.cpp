/*
 * Sends mouse clicks and key presses to the window's own widgets through QTest, so the handlers
 * run as they do for a user. Compute is built from the smaller steps: it picks the format and
 * system buttons, types into the fields that belong to them and clicks Button1. WhenModalOpens
 * arms a timer and returns at once; the timer fires inside the modal window's event loop while the
 * click that opened it is still blocked.
 */
#include "form_driver.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

bool ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

void TypeInto(QWidget& field, const QString& text) {
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Delete);
    QTest::keyClicks(&field, text);
}

// Near the left edge, where a radio button's mark is: a radio button takes clicks only on its
// mark and caption, not over its whole width.
void Click(QWidget& control) {
    // At most 8 pixels in, and the middle of a narrow control: a width of 100 gives 8, a width of
    // 10 gives 5.
    const QPoint near(std::min(8, control.width() / 2), control.height() / 2);
    QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, near);
}

void PressEnter(QWidget& control) {
    QTest::keyClick(&control, Qt::Key_Return);
}

void WhenModalOpens(std::function<void(QWidget& modal)> action) {
    constexpr int PollMilliseconds = 10;
    constexpr int Polls = 500;
    // A modal window may be open already; only a different one counts as opened.
    QWidget* const before = QApplication::activeModalWidget();
    auto* poll = new QTimer(qApp);
    auto remaining = std::make_shared<int>(Polls);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, before, remaining, action] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool opened = modal != nullptr && modal != before && modal->isVisible();
        // The modal window open when the hand was offered closed without opening another.
        const bool passed = before != nullptr && modal == nullptr;
        // 500 polls of 10 ms give about 5 seconds before the timer gives up without running the
        // action.
        if (!opened && !passed && --*remaining > 0) {
            return;
        }
        // Stopped before the action runs: the action may process events itself, and a timer still
        // running would call it again.
        poll->stop();
        poll->deleteLater();
        if (opened) {
            action(*modal);
        }
    });
    poll->start(PollMilliseconds);
}

// Not typed: typing opens the field's completion list, which takes the keys that follow.
void EnterFileName(QFileDialog& dialog, const QString& name) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(field != nullptr && buttons != nullptr);
    field->setText(name);
    for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL("the save dialog has no accept button");
}

namespace {

QRadioButton& FormatButton(trmap::qt::MainWindow& form, TypedPoint::Format format) {
    return format == TypedPoint::Dms ? *form.RadioButton7 : *form.RadioButton6;
}

void TypeDms(QWidget& degrees, QWidget& minutes, QWidget& seconds, const QString& dms) {
    // A missing part comes back as an empty string, so its field is only cleared.
    const QStringList parts = dms.split(QLatin1Char(' '));
    TypeInto(degrees, parts.value(0));
    TypeInto(minutes, parts.value(1));
    TypeInto(seconds, parts.value(2));
}

} // namespace

QRadioButton& SystemButton(trmap::qt::MainWindow& form, TypedPoint::System system) {
    switch (system) {
    case TypedPoint::Sjtsk:
        return *form.RadioButton4;
    case TypedPoint::S42:
        return *form.RadioButton5;
    case TypedPoint::Etrs89:
        return *form.RadioButton8;
    default:
        return *form.RadioButton3;
    }
}

void Compute(trmap::qt::MainWindow& form, const TypedPoint& point) {
    Click(FormatButton(form, point.AngleFormat));
    Click(SystemButton(form, point.InputSystem));
    if (point.AngleFormat == TypedPoint::Dms) {
        TypeDms(*form.Edit1, *form.Edit2, *form.Edit3, point.Longitude);
        TypeDms(*form.Edit8, *form.Edit9, *form.Edit10, point.Latitude);
    } else {
        TypeInto(*form.Edit11, point.Longitude);
        TypeInto(*form.Edit12, point.Latitude);
    }
    // The other systems leave Edit13 as it is, and point.Height is ignored.
    if (point.InputSystem == TypedPoint::Wgs84 || point.InputSystem == TypedPoint::Etrs89) {
        TypeInto(*form.Edit13, point.Height);
    }
    Click(*form.Button1);
}

QStringList Lines(const trmap::qt::LineList& list) {
    QStringList lines;
    for (int i = 0; i < list.LineCount(); ++i) {
        lines << list.Line(i);
    }
    return lines;
}
