// The baseline of the start-up figures: a bare Qt window of the fare panel's
// size, built by the same CMake as the program. Prints "painted" once shown.
#include "PaintedProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(668, 335);
    window.show();
    PaintedProbe probe({&window});
    return app.exec();
}
