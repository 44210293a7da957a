/*
 * Passes the command line to pm_main, whose result becomes the exit status.
 */
#include "portfolio/program.h"

int main(int argc, char** argv) {
    return zqr::portfolio::pm_main({argc, argv});
}
