/*
 * Runs the data program on the standard output and error streams.
 */
#include <iostream>

#include "standins/data/program.h"

int main(int argc, char** argv) {
    return zqr::standins::dat_main(zqr::CommandLine(argc, argv), std::cout, std::cerr);
}
