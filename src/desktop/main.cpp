// florbin: the game on the desktop.
#include "desktop/program.h"

int main(int argc, char** argv) { return desktop::runDesktop(argc, argv); }
