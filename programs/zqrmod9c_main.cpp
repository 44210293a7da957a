/*
 * Gives ana_main the command line and ends with the status it returns.
 */
#include "analysis/program.h"

int main(int argc, char** argv) {
    return zqr::analysis::ana_main({argc, argv});
}
