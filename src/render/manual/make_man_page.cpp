// Writes the manual page of ondix-render from the text of its --help, at build time, so that the two say the
// same. Usage: make_man_page OUTPUT VERSION DATE

#include "render/manual/ManPage.h"
#include "render/RenderOptions.h"

#include <fstream>
#include <iostream>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::cerr << "usage: make_man_page OUTPUT VERSION DATE\n";
        return 2;
    }
    const ondix::render::ManPageHeader header {
        .program = "ondix-render",
        .summary = "draw a Fraunhofer diffraction pattern from the command line",
        .source = std::string("Ondix ") + argv[2],
        .date = argv[3],
        .seeAlso = "ondix(1)",
    };
    std::ofstream page(argv[1], std::ios::binary | std::ios::trunc);
    page << ondix::render::ManPageFromUsage(ondix::render::RenderUsage(), header);
    page.close();
    if (!page) {
        std::cerr << "make_man_page: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
