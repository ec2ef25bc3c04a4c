#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace zarvo::testing {

// Acts on the next modal dialog once it is on the screen, as a person would; the action must
// close it.
inline void whenDialogOpens(std::function<void(QWidget&)> act)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(*dialog);
    });
    poll->start();
}

// While it lives, a box that opens over `expected` fails the test at once, naming both, and is
// closed: a box opened inside another would wait for an answer that never comes, and the test
// would hang until its runner gave up.
class NoBoxInside {
public:
    explicit NoBoxInside(QWidget& expected)
    {
        QObject::connect(&poll_, &QTimer::timeout, [&expected] {
            auto* inside = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!inside || inside == &expected)
                return;
            ADD_FAILURE() << "a box opened inside \"" << expected.windowTitle().toStdString() << "\": \""
                          << inside->windowTitle().toStdString() << "\"";
            inside->reject();
        });
        poll_.start(10);
    }

private:
    QTimer poll_;
};

// Types into the open input dialog and presses OK.
inline void typeAndAccept(QWidget& dialog, const QString& text)
{
    QTest::keyClicks(dialog.findChild<QLineEdit*>(), text);
    qobject_cast<QDialog*>(&dialog)->accept();
}

// Runs a window's start-up with the name typed into the real prompt, then shows it.
template <class Window>
void openWithName(Window& window, const QString& name)
{
    whenDialogOpens([name](QWidget& dialog) { typeAndAccept(dialog, name); });
    window.open();
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
}

// A preview started through the real name prompt: the name typed, the option button and then the
// start button clicked.
template <class Window>
void startPreview(Window& window, const char* option)
{
    openWithName(window, QStringLiteral("Ann"));
    QTest::mouseClick(window.template control<QAbstractButton>(option), Qt::LeftButton);
    QTest::mouseClick(window.template control<QAbstractButton>("cmdStartgame"), Qt::LeftButton);
}

}  // namespace zarvo::testing
