/*
 * Registers the tests' classes, then runs the packer's command line.
 */
#include "pack/CommandLine.h"
#include "support/TestClasses.h"

int main(int argc, char** argv)
{
    lk::RegisterTestClasses();
    return lk::pack::RunCommandLine(argc, argv);
}
