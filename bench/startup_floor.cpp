// The start-up floor: the bare window, shown.
#include "floor_window.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    FloorWindow window;
    window.show();
    return QApplication::exec();
}
