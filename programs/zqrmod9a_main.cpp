/*
 * Wraps the arguments in a CommandLine for opt_data_main and returns its result.
 */
#include "optdata/program.h"

int main(int argc, char** argv) {
    return zqr::optdata::opt_data_main(zqr::CommandLine(argc, argv));
}
