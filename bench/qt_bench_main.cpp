// Runs the Google Benchmark programs that build windows inside a QApplication, offscreen unless
// QT_QPA_PLATFORM names a platform, with the set-up every program makes once.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "start/desktop_integration.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    zarvo::integrateWithDesktop();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
