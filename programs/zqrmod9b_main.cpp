/*
 * Starts crit_main with the command line and exits with its result.
 */
#include "criteria/program.h"

int main(int argc, char** argv) {
    return zqr::criteria::crit_main({argc, argv});
}
