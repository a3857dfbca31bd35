/*
 * Hands the command line to run(), whose result becomes the exit code.
 */
#include "app/Application.h"

int main(int argc, char **argv)
{
    return yoruka::app::run(argc, argv);
}
