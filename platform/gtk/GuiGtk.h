// The GTK3 back end of the window layer and the program's entry.
//
// guiMain() starts GTK (without a display it says so on standard error and
// returns 1), installs the back end, calls the program's AppMain(argc, argv)
// and, when that returns 0, runs the event loop until the application quits.
//
// GTK's own callbacks never run program code: they queue events, which an
// idle source of the main loop delivers one handler at a time. The canvas
// pane is an image surface that GTK's draw handler only paints.
#pragma once

// Supplied by the program.
int AppMain(int argc, char** argv);

int guiMain(int argc, char** argv);
