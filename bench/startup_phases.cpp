// Where start-up goes, phase by phase, for the released game and for the start-up floor: the
// QApplication constructor, building the window, then showing the first window (the name prompt,
// or the floor's window) until its first paint has been done. Prints the phases in milliseconds
// and ends at that first paint. Loading before main() is read with LD_DEBUG=statistics.
//
//   startup_phases final|floor
#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

#include "final_window.h"
#include "floor_window.h"
#include "start/desktop_integration.h"
#include "start/qt_services.h"

namespace {

QElapsedTimer clock_;
double mark() { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }

// Notes the first window's show and the end of its first paint, then ends the program.
class FirstPaint final : public QObject {
public:
    double constructed = 0;
    double application = 0;
    double shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow())
            return false;
        if (event->type() == QEvent::Show && shown == 0)
            shown = mark();
        if (event->type() == QEvent::Paint && shown > 0) {
            QTimer::singleShot(0, [this] {
                const double painted = mark();
                std::printf("application %.2f  window %.2f  show %.2f  first paint %.2f  total %.2f ms\n", application,
                    constructed - application, shown - constructed, painted - shown, painted);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    const bool floor = argc > 1 && std::strcmp(argv[1], "floor") == 0;
    clock_.start();
    QApplication application(argc, argv);
    if (!floor)
        zarvo::integrateWithDesktop();
    FirstPaint watch;
    watch.application = mark();
    application.installEventFilter(&watch);
    if (floor) {
        FloorWindow window;
        watch.constructed = mark();
        window.show();
        return QApplication::exec();
    }
    zarvo::QtServices services(QStringLiteral("Zarvo Chess"));
    zarvo::FinalWindow window(services);
    watch.constructed = mark();
    window.open();
    return 0;
}
