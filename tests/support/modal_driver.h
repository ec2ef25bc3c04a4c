#pragma once

#include <QApplication>
#include <QTimer>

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

}  // namespace zarvo::testing
