// The idle floor: the bare window and two labels that a one-second timer rewrites with the date
// and the time, as little as a ticking clock can be.
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

#include "floor_window.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    FloorWindow window;
    auto* date = new QLabel(&window);
    auto* time = new QLabel(&window);
    window.statusBar()->addWidget(date);
    window.statusBar()->addWidget(time);
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] {
        date->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        time->setText(QLocale().toString(QTime::currentTime(), QLocale::LongFormat));
    });
    clock.start(1000);
    window.show();
    return QApplication::exec();
}
