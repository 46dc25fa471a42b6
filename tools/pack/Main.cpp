/*
 * Passes the arguments on and returns the packer's exit code.
 */
#include "pack/CommandLine.h"

int main(int argc, char** argv)
{
    return lk::pack::RunCommandLine(argc, argv);
}
