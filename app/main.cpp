// Program entry. The main window and the pages are not built yet; until
// then the entry says so plainly instead of pretending to start.
#include <cstdio>

int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    std::printf("Velomar: the calculation core is built; the main window is not built yet.\n");
    return 0;
}
