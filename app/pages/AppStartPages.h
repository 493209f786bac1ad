// The two fixed pictures of the program: the about page with its version
// block, maker and product lines and world map, and the banner of the task
// selection page. Both are built once, at the start, into canvases that
// exist already; only their texts follow a change of language.
#pragma once

class GRTable;

// The about page's sheet on the named canvas.
void appBuildAboutPage(const char* canvasName);
// "Velomar", "TM", "version <TXT_QUORVEL_VERSION>" and the small picture
// "hlogp01" in a table of four columns without parent, laid out.
GRTable* appMakeVersionBlock();
// The banner's three bitmaps and the text "TXT11" on the named canvas.
void appBuildTaskSelectBanner(const char* canvasName);
