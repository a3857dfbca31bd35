#include "app/Application.h"

#include <QApplication>

namespace yoruka::app {

int run(int argc, char **argv)
{
    QApplication app(argc, argv);
    return app.exec();
}

} // namespace yoruka::app
