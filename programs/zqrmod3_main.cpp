/*
 * Hands the command line to rpt_main and returns its result as exit status.
 */
#include "reports/program.h"

int main(int argc, char** argv) {
    return zqr::reports::rpt_main({argc, argv});
}
