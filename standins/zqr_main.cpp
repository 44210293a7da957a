/*
 * Hands the command line to the menu and returns its exit status.
 */
#include "standins/menu.h"

int main(int argc, char** argv) {
    return zqr::standins::menu_main({argc, argv});
}
